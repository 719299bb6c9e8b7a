/*
 * Paints a source tile centred on the board colour and saves it as a PNG at two sizes. Each
 * picture is drawn on a transparent layer, then flattened by FinishLayer into a new surface that
 * the caller must destroy.
 */
#include "app_icons.h"

#include "canvas.h"
#include "icons.h"

cairo_surface_t *DrawAppIcon(const Theme &theme, int size)
{
    cairo_surface_t *layer = NewLayer(size, size);
    cairo_t *cr = cairo_create(layer);
    // The board's deep colour behind a cell, as the tile sits on the board.
    SetColor(cr, theme.bgDeep);
    cairo_paint(cr);
    // At size 192 the cell is 122.88 wide and starts at 34.56.
    const double cell = size * 0.64;
    const double at = (size - cell) / 2;
    cairo_translate(cr, at, at);
    DrawIconAt(cr, theme, cell);
    cairo_destroy(cr);
    cairo_surface_t *finished = FinishLayer(layer, Finish::Opaque, theme.outline);
    cairo_surface_destroy(layer);
    return finished;
}

bool WriteAppIcons(const Theme &theme, const std::string &dir)
{
    bool ok = true;
    for (int size : {192, 512}) {
        cairo_surface_t *icon = DrawAppIcon(theme, size);
        // A failed write does not stop the other size, but the result stays false.
        ok &= WritePng(icon, dir + "/icon-" + std::to_string(size) + ".png");
        cairo_surface_destroy(icon);
    }
    return ok;
}
