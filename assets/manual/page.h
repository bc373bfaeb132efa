// The manual's text and layout: one HTML page with its style sheet and pictures inside.
#pragma once

#include <string>

#include "pictures.h"
#include "platform/translate.h"

namespace manual {

struct Section {
  const char* id;  // the anchor the contents link to
  const char* title;
};

// The sections in reading order.
// The titles are translated where they are shown (context "Manual").
inline constexpr Section kSections[] = {
    {"game", TR_TEXT("Manual", "The game")},
    {"aiming", TR_TEXT("Manual", "Aiming and shooting")},
    {"turns", TR_TEXT("Manual", "Turns and scoring")},
    {"results", TR_TEXT("Manual", "The result screen")},
    {"zones", TR_TEXT("Manual", "The six zones")},
    {"levels", TR_TEXT("Manual", "Choosing a level")},
    {"difficulty", TR_TEXT("Manual", "Difficulty")},
    {"menus", TR_TEXT("Manual", "Menus and keys")},
    {"keys", TR_TEXT("Manual", "Playing with the keyboard or a controller")},
    {"more", TR_TEXT("Manual", "More ways to play")},
    {"progress", TR_TEXT("Manual", "Your progress")},
};

// The page in the language of the translation installed in the generator; `language` is its code
// ("en", "de"), which the page declares.
std::string Page(const Pictures& pictures, const std::string& language);

}  // namespace manual
