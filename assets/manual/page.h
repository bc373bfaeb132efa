// The manual's text and layout: one HTML page with its style sheet and pictures inside.
#pragma once

#include <string>

#include "pictures.h"

namespace manual {

struct Section {
  const char* id;  // the anchor the contents link to
  const char* title;
};

// The sections in reading order.
inline constexpr Section kSections[] = {
    {"game", "The game"},
    {"aiming", "Aiming and shooting"},
    {"turns", "Turns and scoring"},
    {"results", "The result screen"},
    {"zones", "The six zones"},
    {"levels", "Choosing a level"},
    {"difficulty", "Difficulty"},
    {"menus", "Menus and keys"},
    {"keys", "Playing with the keyboard or a controller"},
    {"progress", "Your progress"},
};

std::string Page(const Pictures& pictures);

}  // namespace manual
