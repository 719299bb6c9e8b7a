/*
 * Draws one cell of a colour-keyed sheet by copying only its drawn pixels, a horizontal run at a
 * time. BlitKeyedCell first asks CopiesExactly whether plain byte copies give SDL's result; if so,
 * RunsOf hands it the cell's runs, and if not, SDL_BlitSurface does the work. Runs are kept in one
 * shared list, filled by FindRuns on a sheet's first use and again when Matches sees a difference.
 */
#include "assets/keyed_cells.h"

#include <string.h>

#include <vector>

#include "assets/surface_pixel.h"

namespace {

#ifndef __EMSCRIPTEN__

// One row's stretch of drawn (not keyed) pixels in a cell, in pixels from
// the cell's top left.
struct Run {
    // Sixteen bits are enough, since cell sizes come from an SDL_Rect, whose width and height are
    // Uint16.
    Uint16 row;
    Uint16 left;
    Uint16 length;
};

// The runs of every cell of one sheet cut into cells of one size, and what
// the sheet looked like when they were found: a sheet whose memory, size or
// key differs is looked at again.
struct SheetRuns {
    SDL_Surface *sheet;
    const void *pixels;
    int width, height, pitch;
    Uint32 key;
    int cellWidth, cellHeight, columns;
    // Cell c owns the runs from firstRun[c] up to, but not including, firstRun[c + 1]; a wholly
    // transparent cell has two equal entries. The extra entry closes the last cell.
    std::vector<Uint32> firstRun;  // cell by cell, row by row; one more at the end
    std::vector<Run> runs;
};

std::vector<SheetRuns> known;

bool Matches(const SheetRuns &runs, const SDL_Surface *sheet, int cellWidth, int cellHeight)
{
    // Only the description is compared, not the pixels, so a sheet redrawn in place still matches
    // until ForgetKeyedCells is called.
    return runs.sheet == sheet && runs.pixels == sheet->pixels && runs.width == sheet->w &&
           runs.height == sheet->h && runs.pitch == sheet->pitch && runs.key == sheet->format->colorkey &&
           runs.cellWidth == cellWidth && runs.cellHeight == cellHeight;
}

void FindRuns(SheetRuns &found)
{
    const SDL_Surface *sheet = found.sheet;
    // Division drops partial cells: a sheet 100 pixels wide with cells of 24 has 4 columns.
    // CopiesExactly refuses cells reaching past the edge, so the dropped strip is never looked up.
    const int columns = sheet->w / found.cellWidth, rows = sheet->h / found.cellHeight;
    found.columns = columns;
    found.firstRun.clear();
    found.runs.clear();
    for (int cellRow = 0; cellRow < rows; cellRow++) {
        for (int column = 0; column < columns; column++) {
            found.firstRun.push_back((Uint32)found.runs.size());
            const int left = column * found.cellWidth, top = cellRow * found.cellHeight;
            for (int y = 0; y < found.cellHeight; y++) {
                int x = 0;
                while (x < found.cellWidth) {
                    while (x < found.cellWidth && SurfacePixel(sheet, left + x, top + y) == found.key)
                        x++;
                    const int start = x;
                    while (x < found.cellWidth && SurfacePixel(sheet, left + x, top + y) != found.key)
                        x++;
                    // When the row ends in key pixels, both scans stop at the cell's edge with x
                    // equal to start, and no empty run is stored.
                    if (x > start)
                        found.runs.push_back({(Uint16)y, (Uint16)start, (Uint16)(x - start)});
                }
            }
        }
    }
    found.firstRun.push_back((Uint32)found.runs.size());
}

// The sheet as it is now, its runs not yet found.
SheetRuns Describe(SDL_Surface *sheet, int cellWidth, int cellHeight)
{
    return {sheet, sheet->pixels, sheet->w, sheet->h, sheet->pitch, sheet->format->colorkey, cellWidth, cellHeight,
            0, {}, {}};
}

// The reference points into `known`, so it holds only until the next call that adds a sheet or
// clears the list.
const SheetRuns &RunsOf(SDL_Surface *sheet, int cellWidth, int cellHeight)
{
    for (SheetRuns &runs : known) {
        if (runs.sheet != sheet || runs.cellWidth != cellWidth || runs.cellHeight != cellHeight)
            continue;
        if (!Matches(runs, sheet, cellWidth, cellHeight)) {
            runs = Describe(sheet, cellWidth, cellHeight);
            FindRuns(runs);
        }
        return runs;
    }
    known.push_back(Describe(sheet, cellWidth, cellHeight));
    FindRuns(known.back());
    return known.back();
}

bool SameFormat(const SDL_PixelFormat *a, const SDL_PixelFormat *b)
{
    // Equal masks let the bytes be copied without converting colours.
    return a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask && a->Amask == 0 && b->Amask == 0;
}

// Whether the cell can be copied run by run with exactly SDL's result.
bool CopiesExactly(const SDL_Surface *sheet, const SDL_Rect &from, const SDL_Surface *target, int x, int y)
{
    if ((sheet->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL)) != SDL_SRCCOLORKEY)
        return false;
    if (SDL_MUSTLOCK(sheet) || SDL_MUSTLOCK(target) || !sheet->pixels || !target->pixels)
        return false;
    if (sheet->format->BytesPerPixel < 2 || !SameFormat(sheet->format, target->format))
        return false;
    // The zero tests must come before the remainders, which would otherwise divide by zero.
    if (from.w == 0 || from.h == 0 || from.x < 0 || from.y < 0 || from.x % from.w != 0 || from.y % from.h != 0 ||
        from.x + from.w > sheet->w || from.y + from.h > sheet->h)
        return false;
    const SDL_Rect &clip = target->clip_rect;
    // memcpy does no clipping, so the whole cell has to lie inside the clip rectangle.
    return x >= clip.x && y >= clip.y && x + from.w <= clip.x + clip.w && y + from.h <= clip.y + clip.h;
}

#endif

}  // namespace

void BlitKeyedCell(SDL_Surface *sheet, SDL_Rect from, SDL_Surface *target, int x, int y)
{
    if (!sheet || !target)
        return;
#ifndef __EMSCRIPTEN__
    if (CopiesExactly(sheet, from, target, x, y)) {
        const SheetRuns &runs = RunsOf(sheet, from.w, from.h);
        // Cells are numbered as FindRuns visits them: with 24 x 24 cells in 10 columns, (48, 24)
        // is cell 1 * 10 + 2 = 12.
        const int cell = (from.y / from.h) * runs.columns + from.x / from.w;
        const int bytes = sheet->format->BytesPerPixel;
        const Uint8 *source = (const Uint8 *)sheet->pixels + from.y * sheet->pitch + from.x * bytes;
        Uint8 *destination = (Uint8 *)target->pixels + y * target->pitch + x * bytes;
        for (Uint32 i = runs.firstRun[cell]; i < runs.firstRun[cell + 1]; i++) {
            const Run &run = runs.runs[i];
            memcpy(destination + run.row * target->pitch + run.left * bytes,
                   source + run.row * sheet->pitch + run.left * bytes, (size_t)run.length * bytes);
        }
        return;
    }
#endif
    // SDL reads only the position here and takes the size from `from`.
    SDL_Rect to = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(sheet, &from, target, &to);
}

void ForgetKeyedCells()
{
#ifndef __EMSCRIPTEN__
    known.clear();
#endif
}
