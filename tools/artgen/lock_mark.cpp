#include "lock_mark.h"

#include <cmath>

#include "canvas.h"
#include "tiles.h"

namespace {

void Box(cairo_t *cr, const Rgb &colour, int x, int y, int w, int h)
{
    SetColor(cr, colour);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

}  // namespace

// A light padlock on a dark plate in the cell's lower right quarter. The
// tubes meet the cell's edges in the middle of each edge and the cursor
// holds the corners, so the quarter between them is where the mark hides
// least of the tile; drawn pixel by pixel, it stays sharp at 320x240. The
// plate is the set's darkest colour and the padlock its text colour, which
// stand apart on the tubes of every skin, on water and on empty cells.
cairo_surface_t *DrawLockMark(const Theme &theme)
{
    cairo_surface_t *layer = NewLayer(CELL, CELL);
    cairo_t *cr = cairo_create(layer);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const int left = 13, top = 11;  // the plate: 10x11 pixels
    Box(cr, theme.outline, left, top, 10, 11);
    // the shackle: an arch over the body
    Box(cr, theme.textDim, left + 3, top + 1, 4, 1);
    Box(cr, theme.textDim, left + 2, top + 2, 1, 3);
    Box(cr, theme.textDim, left + 7, top + 2, 1, 3);
    // the body, lit along its top, with its keyhole
    Box(cr, theme.text, left + 1, top + 5, 8, 5);
    Box(cr, theme.textDim, left + 1, top + 9, 8, 1);
    Box(cr, theme.outline, left + 4, top + 6, 2, 3);
    cairo_destroy(cr);
    return layer;
}

cairo_surface_t *DrawHelpButton(const Theme &theme)
{
    const int size = 22;
    cairo_surface_t *layer = NewLayer(size, size);
    cairo_t *cr = cairo_create(layer);
    cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 1.5, 0, 2 * M_PI);
    SetColor(cr, theme.accent);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    UseFont(cr, Face::SansBold, 15);
    DrawText(cr, "?", size / 2.0, 16.5, 0.5, theme.outline, theme.outline, 0);
    cairo_destroy(cr);
    return layer;
}
