// The menu icon at every size a desktop looks for, in the hicolor theme's
// layout: hicolor/<N>x<N>/apps/plumbix.png and hicolor/scalable/apps/plumbix.svg.
#pragma once
#include <cairo.h>

#include <string>

#include "theme.h"

// The sizes of the PNG icons, smallest first.
extern const int ICON_SIZES[];
extern const int ICON_SIZE_COUNT;

// The icon, `size` pixels square from the current origin: a water-filled
// source tile (a T with the tap) on a rounded board cell. Every icon the game
// ships (window, menus, web page) is this one drawing.
void DrawIconAt(cairo_t *cr, const Theme &theme, double size);

// Writes every size and the SVG under `dir`; false (and a message on stderr)
// when a file cannot be written.
bool WriteIcons(const Theme &theme, const std::string &dir);
