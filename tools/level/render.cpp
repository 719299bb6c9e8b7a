/*
 * Draws a board into a PNG by copying cells from the tile sheets onto the background picture.
 * RenderLevel loads the pictures through LoadPicture, which brings them to one pixel format, so
 * that CopyCell can read and write pixels directly through Pixel. The board model's ForEach
 * functions supply the sheet cell and board cell for each copy.
 */
#include "render.h"

#include <cairo.h>
#include <stdint.h>

#include "puzzle/board_picture.h"

namespace {

// The sheets' cells are 24 pixels square, as the game's at scale 1.
const int CELL = 24;

// A picture as plain 0xRRGGBB pixels (cairo's RGB24), whatever the file's
// own format: what the game's loading makes of it, alpha left out.
cairo_surface_t *LoadPicture(const std::string &path, std::string *error)
{
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked for and the surface destroyed all the same.
    cairo_surface_t *loaded = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        *error = path + ": cannot be loaded: " + cairo_status_to_string(cairo_surface_status(loaded));
        cairo_surface_destroy(loaded);
        return nullptr;
    }
    const int w = cairo_image_surface_get_width(loaded), h = cairo_image_surface_get_height(loaded);
    cairo_surface_t *plain = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t *cr = cairo_create(plain);
    // The source operator replaces the pixels of the new surface; the default one would blend a
    // picture with alpha over its black.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, loaded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    // Cairo requires a flush before the pixel data is accessed directly, as Pixel does.
    cairo_surface_flush(plain);
    return plain;
}

uint32_t *Pixel(cairo_surface_t *s, int x, int y)
{
    // The stride is in bytes, so the row offset is added to the byte pointer before the cast;
    // after it, x counts whole 32-bit pixels.
    return (uint32_t *)(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s)) + x;
}

// Copies sheet cell (column, row) onto board cell (x, y) of `picture`,
// magenta transparent, as the game's colour-keyed sheets are.
void CopyCell(cairo_surface_t *sheet, int column, int row, cairo_surface_t *picture, int x, int y)
{
    const int sheetW = cairo_image_surface_get_width(sheet), sheetH = cairo_image_surface_get_height(sheet);
    const int picW = cairo_image_surface_get_width(picture), picH = cairo_image_surface_get_height(picture);
    for (int dy = 0; dy < CELL; dy++) {
        for (int dx = 0; dx < CELL; dx++) {
            const int fx = column * CELL + dx, fy = row * CELL + dy, tx = x * CELL + dx, ty = y * CELL + dy;
            // Cells that run over the right or bottom edge of either picture are clipped. Only the
            // upper limits are tested, so columns, rows and board cells must not be negative.
            if (fx >= sheetW || fy >= sheetH || tx >= picW || ty >= picH)
                continue;
            // The top byte of an RGB24 pixel is undefined; it is masked off so that it cannot
            // upset the comparison with magenta.
            const uint32_t p = *Pixel(sheet, fx, fy) & 0x00FFFFFFu;
            if (p != 0xFF00FFu)
                *Pixel(picture, tx, ty) = 0xFF000000u | p;
        }
    }
}

}  // namespace

bool RenderLevel(Board *board, bool arrows, const std::string &graphicsDir, const std::string &outPng,
                 std::string *error)
{
    cairo_surface_t *picture = LoadPicture(graphicsDir + "/back.png", error);
    // Each load is tried only if the one before it succeeded, so `error` holds the first failure
    // and later pointers stay null.
    cairo_surface_t *tubes = picture ? LoadPicture(graphicsDir + "/tubes.png", error) : nullptr;
    cairo_surface_t *water = tubes ? LoadPicture(graphicsDir + "/tubesconnected.png", error) : nullptr;
    cairo_surface_t *arrowSheet = water && arrows ? LoadPicture(graphicsDir + "/arrows.png", error) : nullptr;
    // A null arrow sheet counts as a failure only when arrows were asked for.
    bool ok = water && (!arrows || arrowSheet);
    if (ok) {
        // The flow is worked out on the caller's own board, ahead of the passes that split its
        // tiles into dry and watered.
        board->Flow();
        ForEachDryTile(*board, [&](int c, int r, int x, int y) { CopyCell(tubes, c, r, picture, x, y); });
        ForEachWateredTile(*board, [&](int c, int r, int x, int y) { CopyCell(water, c, r, picture, x, y); });
        if (arrows)
            ForEachSlideArrow(*board, -1, -1, [&](int c, int r, int x, int y) { CopyCell(arrowSheet, c, r, picture, x, y); });
        // The pixels were changed behind cairo's back; it has to be told before it uses the
        // surface again.
        cairo_surface_mark_dirty(picture);
        const cairo_status_t status = cairo_surface_write_to_png(picture, outPng.c_str());
        if (status != CAIRO_STATUS_SUCCESS) {
            *error = outPng + ": cannot be written: " + cairo_status_to_string(status);
            ok = false;
        }
    }
    // Reached on success and failure alike; the null entries are pictures that failed to load or
    // were not tried.
    for (cairo_surface_t *s : {picture, tubes, water, arrowSheet})
        if (s)
            cairo_surface_destroy(s);
    return ok;
}
