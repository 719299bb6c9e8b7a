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

struct PictureGroup {
    std::string title;
    const Theme *theme;
    std::vector<Picture> *pictures;
};
// The default set, then the skins, then screen mock-ups built from the
// default set at the positions the game uses.
cairo_surface_t *DrawContactSheet(const std::vector<PictureGroup> &groups);
