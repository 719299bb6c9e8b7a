#include "screens/board_drawing.h"

#include <SDL.h>

#include "display/display.h"
#include "assets/images.h"
#include "assets/keyed_cells.h"
#include "assets/sheet_cover.h"
#include "puzzle/board.h"
#include "puzzle/board_picture.h"
#include "screens/board_view.h"
#include "screens/screen_common.h"

void BlitSheetCell(SDL_Surface *sheet, int column, int row, SDL_Surface *target, int cellX, int cellY)
{
    const SDL_Rect from = {(Sint16)(column * TileWidth), (Sint16)(row * TileHeight), (Uint16)TileWidth,
                           (Uint16)TileHeight};
    BlitKeyedCell(sheet, from, target, cellX * TileWidth, cellY * TileHeight);
}

void DrawTiles(SDL_Surface *surface, const Board &board)
{
    // A watered tile whose water picture hides the dry one entirely is left
    // to DrawWater: drawing it twice would give the same pixels at twice the cost.
    ForEachDryTile(board, [surface, &board](int column, int row, int x, int y) {
        if (board.watered[x][y] && WetCoversDry(column, row))
            return;
        BlitSheetCell(ImgTubes, column, row, surface, x, y);
    });
}

void DrawWater(SDL_Surface *surface, const Board &board)
{
    ForEachWateredTile(board, [surface](int column, int row, int x, int y) {
        BlitSheetCell(ImgTubesConnected, column, row, surface, x, y);
    });
}

void DrawLocks(SDL_Surface *surface, const Board &board)
{
    for (int x = 0; x < BOARD_SIZE; x++) {
        for (int y = 0; y < BOARD_SIZE; y++) {
            if (!board.IsLocked(x, y))
                continue;
            DrawPicture(surface, ImgLock, x * CELL_PIXELS, y * CELL_PIXELS);
            // The source's valve wheel may sit where the padlock goes (a
            // bent source's wheel is in a corner): the source is put back
            // over its padlock, so the wheel stays whole and the padlock
            // shows around it.
            if (x == board.sourceX && y == board.sourceY) {
                const TileFacts &tile = TileOf(board.tiles[x][y]);
                if (tile.sheetColumn < 0)
                    continue;
                BlitSheetCell(ImgTubes, tile.sheetColumn, tile.sheetRow, surface, x, y);
                if (board.watered[x][y])
                    BlitSheetCell(ImgTubesConnected, tile.sheetColumn, tile.sheetRow, surface, x, y);
            }
        }
    }
}

namespace {

// One arrow of the sheet (row 0 lit, row 1 plain) at unscaled pixel (x, y).
void DrawStepArrow(SDL_Surface *surface, int column, bool lit, int x, int y)
{
    if (!ImgArrows || !surface)
        return;
    SDL_Rect from = {(Sint16)(column * CELL_PIXELS * Scale), (Sint16)((lit ? 0 : CELL_PIXELS) * Scale),
                     (Uint16)(CELL_PIXELS * Scale), (Uint16)(CELL_PIXELS * Scale)};
    SDL_Rect to = {(Sint16)(x * Scale), (Sint16)(y * Scale), 0, 0};
    SDL_BlitSurface(ImgArrows, &from, surface, &to);
}

}  // namespace

void DrawStepArrows(SDL_Surface *surface, bool previousLit, bool nextLit, int y)
{
    DrawStepArrow(surface, ARROW_LEFT, previousLit, PREVIOUS_ARROW_X, y);
    DrawStepArrow(surface, ARROW_RIGHT, nextLit, NEXT_ARROW_X, y);
}

void DrawArrows(SDL_Surface *surface, const Board &board, int cursorX, int cursorY)
{
    ForEachSlideArrow(board, cursorX, cursorY, [surface](int column, int row, int x, int y) {
        BlitSheetCell(ImgArrows, column, row, surface, x, y);
    });
}

void DrawHintMark(SDL_Surface *surface, int cellX, int cellY)
{
    if (!surface || cellX < 0 || cellY < 0 || cellX >= BOARD_SIZE || cellY >= BOARD_SIZE)
        return;
    const int cell = CELL_PIXELS * Scale, thick = 2 * Scale;
    const Sint16 x = (Sint16)(cellX * cell), y = (Sint16)(cellY * cell);
    const Uint32 colour = SDL_MapRGB(surface->format, TextColor.r, TextColor.g, TextColor.b);
    SDL_Rect sides[4] = {
        {x, y, (Uint16)cell, (Uint16)thick},                                  // top
        {x, (Sint16)(y + cell - thick), (Uint16)cell, (Uint16)thick},         // bottom
        {x, y, (Uint16)thick, (Uint16)cell},                                  // left
        {(Sint16)(x + cell - thick), y, (Uint16)thick, (Uint16)cell},         // right
    };
    for (SDL_Rect &side : sides)
        SDL_FillRect(surface, &side, colour);
}
