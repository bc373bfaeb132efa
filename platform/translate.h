// The player's language for texts that the game's own folders hand to the window or draw at run
// time. The texts are written in English in the code, marked with TR_TEXT where they are defined so
// that the translation tools (lupdate) find them, and looked up with Translate where they are shown.
// Without a translation for the player's language every text stays as written.
#pragma once

#include <initializer_list>
#include <string>

// Marks an English text for the translation tools, in a context that groups it with its
// neighbours (lupdate reads TR_TEXT as QT_TRANSLATE_NOOP); the text itself is unchanged.
#define TR_TEXT(context, text) text

namespace platform {

// The text in the player's language (UTF-8), or the text itself when it has no translation.
std::string Translate(const char* context, const char* text);

// The text with %1, %2, ... replaced by the values in order, as a translation may move them.
std::string FillIn(std::string text, std::initializer_list<std::string> values);

}  // namespace platform
