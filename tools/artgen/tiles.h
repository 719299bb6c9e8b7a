// Tubes: the tile pictures of both sheets, the slide arrows and the cursor,
// and the tube stroke that the title pictures reuse for their decoration.
#pragma once
#include <cairo.h>

#include "theme.h"

const int CELL = 24;  // one board cell, in pixels

struct Openings {
    bool up, left, down, right;
};
// Openings of tile numbers 0 to 26, in the board's catalogue order.
Openings TileOpenings(int tile);
// Tiles 1 to 10 and 26 hold the water source.
bool IsSourceTile(int tile);

// Strokes the current path as a tube `width` pixels thick, dry or filled
// with water; the path is consumed.
void StrokeTube(cairo_t *cr, const Theme &theme, bool wet, double width);
// The handwheel that marks the water source, centred at (x, y); its hub
// shows the water when the tubes are filled.
void DrawValve(cairo_t *cr, const Theme &theme, double x, double y, double radius, bool wet);

// One tile picture in the 24x24 square at the origin of the current
// transformation (tile 1 to 26).
void DrawTile(cairo_t *cr, const Theme &theme, int tile, bool wet);

// The layers (ARGB, transparent where nothing is drawn) of the sheets.
cairo_surface_t *DrawTubeSheet(const Theme &theme, bool wet);  // 96x168
cairo_surface_t *DrawArrowSheet(const Theme &theme);           // 96x48
// The cursor: brackets in the four corners, each CURSOR_ARM pixels along
// the cell's edges, leaving the middle of every edge to the tile under it.
const int CURSOR_ARM = 4;
cairo_surface_t *DrawCursor(const Theme &theme);               // 24x24
