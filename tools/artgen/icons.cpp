#include "icons.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "canvas.h"
#include "tiles.h"

const int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};
const int ICON_SIZE_COUNT = sizeof ICON_SIZES / sizeof ICON_SIZES[0];

// Below 48 pixels the frame's outline would fade to a fraction of a pixel,
// so it keeps at least one pixel's width there and the tile fills a little
// more of the square.
void DrawIconAt(cairo_t *cr, const Theme &theme, double size)
{
    const double unit = size / 128.0;
    const bool small = size < 48;
    const double outline = small ? 1.0 / unit : 4.0;
    const double inset = small ? outline / 2 : 2.0;
    cairo_save(cr);
    cairo_scale(cr, unit, unit);
    RoundedRect(cr, inset, inset, 128 - 2 * inset, 128 - 2 * inset, small ? 18 : 22);
    cairo_path_t *square = cairo_copy_path(cr);
    SetColor(cr, theme.bgCell);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, square);
    cairo_clip(cr);
    if (small) {
        // the tube's ends reach the frame, as on the large icon
        cairo_translate(cr, 64, 64);
        cairo_scale(cr, 1.08, 1.08);
        cairo_translate(cr, -64, -64);
    }
    cairo_scale(cr, 128.0 / CELL, 128.0 / CELL);
    DrawTile(cr, theme, 1, true);
    cairo_restore(cr);
    cairo_append_path(cr, square);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
    cairo_path_destroy(square);
    cairo_restore(cr);
}

namespace {

bool WritePngIcon(const Theme &theme, int size, const std::string &path)
{
    cairo_surface_t *layer = NewLayer(size, size);
    cairo_t *cr = cairo_create(layer);
    DrawIconAt(cr, theme, size);
    cairo_destroy(cr);
    cairo_surface_t *picture = FinishLayer(layer, Finish::Alpha, theme.outline);
    cairo_surface_destroy(layer);
    bool ok = WritePng(picture, path);
    cairo_surface_destroy(picture);
    return ok;
}

bool WriteSvgIcon(const Theme &theme, const std::string &path)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    cairo_surface_t *svg = cairo_svg_surface_create(path.c_str(), 128, 128);
    // No "pt" units, so that the picture is 128 pixels square as the theme expects.
    cairo_svg_surface_set_document_unit(svg, CAIRO_SVG_UNIT_PX);
    cairo_t *cr = cairo_create(svg);
    DrawIconAt(cr, theme, 128);
    cairo_destroy(cr);
    cairo_surface_finish(svg);
    bool ok = cairo_surface_status(svg) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(svg);
    if (!ok)
        fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

bool WriteIcons(const Theme &theme, const std::string &dir)
{
    bool ok = true;
    for (int i = 0; i < ICON_SIZE_COUNT; i++) {
        const int n = ICON_SIZES[i];
        ok &= WritePngIcon(theme, n, dir + "/hicolor/" + std::to_string(n) + "x" + std::to_string(n) + "/apps/plumbix.png");
    }
    ok &= WriteSvgIcon(theme, dir + "/hicolor/scalable/apps/plumbix.svg");
    return ok;
}
