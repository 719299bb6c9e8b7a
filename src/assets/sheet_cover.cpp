#include "assets/sheet_cover.h"

#include <vector>

#include "assets/images.h"
#include "assets/surface_pixel.h"
#include "display/display.h"

namespace {

// The sheets the table was made for: pictures put in their place without a
// skin loading (as the tests do) are never taken for measured ones.
SDL_Surface *measuredWet = nullptr;
SDL_Surface *measuredDry = nullptr;
int measuredColumns = 0;
std::vector<bool> covers;  // row by row, measuredColumns cells each

#ifndef __EMSCRIPTEN__
bool Keyed(const SDL_Surface *s)
{
    return (s->flags & SDL_SRCCOLORKEY) != 0;
}

bool CellCoversLocked(SDL_Surface *wet, SDL_Surface *dry, int column, int row)
{
    const int left = column * TileWidth, top = row * TileHeight;
    for (int y = top; y < top + TileHeight; y++) {
        for (int x = left; x < left + TileWidth; x++) {
            const bool dryShows = !Keyed(dry) || SurfacePixel(dry, x, y) != dry->format->colorkey;
            const bool wetSolid = !Keyed(wet) || SurfacePixel(wet, x, y) != wet->format->colorkey;
            if (dryShows && !wetSolid)
                return false;
        }
    }
    return true;
}
#endif

}  // namespace

bool CellCovers(SDL_Surface *wet, SDL_Surface *dry, int column, int row)
{
#ifdef __EMSCRIPTEN__
    // In a page the sheets are canvases: their colour key is kept by the
    // page's SDL layer, not in the surface, and reading their pixels back
    // from the browser is what the page avoids. The dry tubes are drawn
    // under the water there, as before.
    (void)wet, (void)dry, (void)column, (void)row;
    return false;
#else
    if (!wet || !dry || column < 0 || row < 0 || TileWidth <= 0 || TileHeight <= 0)
        return false;
    // A blended wet picture lets whatever lies under it through.
    if ((wet->flags & SDL_SRCALPHA) || (dry->flags & SDL_SRCALPHA))
        return false;
    if ((column + 1) * TileWidth > wet->w || (row + 1) * TileHeight > wet->h ||
        (column + 1) * TileWidth > dry->w || (row + 1) * TileHeight > dry->h)
        return false;
    if (SDL_LockSurface(wet) != 0)
        return false;
    bool result = false;
    if (SDL_LockSurface(dry) == 0) {
        result = CellCoversLocked(wet, dry, column, row);
        SDL_UnlockSurface(dry);
    }
    SDL_UnlockSurface(wet);
    return result;
#endif
}

void MeasureSheetCover()
{
    measuredWet = ImgTubesConnected;
    measuredDry = ImgTubes;
    measuredColumns = 0;
    covers.clear();
    if (!measuredWet || !measuredDry || TileWidth <= 0 || TileHeight <= 0)
        return;
    measuredColumns = measuredDry->w / TileWidth;
    const int rows = measuredDry->h / TileHeight;
    covers.assign((size_t)measuredColumns * rows, false);
    for (int row = 0; row < rows; row++)
        for (int column = 0; column < measuredColumns; column++)
            covers[(size_t)row * measuredColumns + column] = CellCovers(measuredWet, measuredDry, column, row);
}

bool WetCoversDry(int column, int row)
{
    if (ImgTubesConnected != measuredWet || ImgTubes != measuredDry || !measuredWet || column < 0 || row < 0 ||
        column >= measuredColumns)
        return false;
    const size_t at = (size_t)row * measuredColumns + column;
    return at < covers.size() && covers[at];
}
