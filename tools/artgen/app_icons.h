// The icons of the installed web page: square, full-bleed pictures at the
// sizes a phone's home screen asks for.
#pragma once
#include <cairo.h>

#include <string>

#include "theme.h"

// `size` x `size`, opaque: a water-filled source tile on the board's colour,
// filling the square to its edges, the tile inside the middle 80 % so that
// a launcher that cuts the icon into a circle keeps all of it.
cairo_surface_t *DrawAppIcon(const Theme &theme, int size);

// Writes DIR/icon-192.png and DIR/icon-512.png.
bool WriteAppIcons(const Theme &theme, const std::string &dir);
