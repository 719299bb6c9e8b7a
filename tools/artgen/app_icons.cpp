#include "app_icons.h"

#include "canvas.h"
#include "tiles.h"

cairo_surface_t *DrawAppIcon(const Theme &theme, int size)
{
    cairo_surface_t *layer = NewLayer(size, size);
    cairo_t *cr = cairo_create(layer);
    // The board's deep colour behind a cell, as the tile sits on the board.
    SetColor(cr, theme.bgDeep);
    cairo_paint(cr);
    const double cell = size * 0.64;
    const double at = (size - cell) / 2;
    RoundedRect(cr, at, at, cell, cell, cell * 0.12);
    cairo_path_t *square = cairo_copy_path(cr);
    SetColor(cr, theme.bgCell);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, square);
    cairo_clip(cr);
    cairo_translate(cr, at, at);
    cairo_scale(cr, cell / CELL, cell / CELL);
    DrawTile(cr, theme, 1, true);
    cairo_restore(cr);
    cairo_append_path(cr, square);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, size / 64.0);
    cairo_stroke(cr);
    cairo_path_destroy(square);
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
        ok &= WritePng(icon, dir + "/icon-" + std::to_string(size) + ".png");
        cairo_surface_destroy(icon);
    }
    return ok;
}
