// Pictures for people rather than for the game: the desktop icon and the
// contact sheet that shows every picture of every set with its name.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "pictureset.h"
#include "theme.h"

// 128x128, ARGB: a water-filled source tile (a T with the tap) on a board cell.
cairo_surface_t *DrawIcon(const Theme &theme);

// Which screen mock-ups a group gets: none, every screen, or only the board
// screens (for a skin that replaces only the tubes and the cursor).
enum class Mocks { None, All, Board };

struct PictureGroup {
    std::string title;
    const Theme *theme;
    std::vector<Picture> *pictures;
    Mocks mocks;
};
// Every group's pictures with their names, then the screen mock-ups: each
// set at the positions the game draws it, a partial skin falling back to the
// first group's pictures as the game falls back to ./graphics/.
cairo_surface_t *DrawContactSheet(const std::vector<PictureGroup> &groups);
