// The board's pictures: dry tubes, water-filled tubes and the slide arrows,
// each a TileWidth x TileHeight cell copied from its sprite sheet.
#include <SDL.h>

#include "display/display.h"
#include "assets/images.h"
#include "puzzle/board.h"
#include "puzzle/board_cells.h"
#include "puzzle/board_drawing.h"

void BlitSheetCell(SDL_Surface *sheet, int column, int row, SDL_Surface *target, int cellX, int cellY)
{
    if (!sheet || !target)
        return;
    SDL_Rect from;
    from.x = (Sint16)(column * TileWidth);
    from.y = (Sint16)(row * TileHeight);
    from.w = (Uint16)TileWidth;
    from.h = (Uint16)TileHeight;
    SDL_Rect to;
    to.x = (Sint16)(cellX * TileWidth);
    to.y = (Sint16)(cellY * TileHeight);
    to.w = 0;
    to.h = 0;
    SDL_BlitSurface(sheet, &from, target, &to);
}

void BlitTile(SDL_Surface *sheet, int tile, SDL_Surface *target, int cellX, int cellY)
{
    if (tile < 1 || tile >= TILE_KINDS)
        return;
    BlitSheetCell(sheet, (tile - 1) % 4, (tile - 1) / 4, target, cellX, cellY);
}

void Board::FlowFromSource(SDL_Surface *surface)
{
    Flow();
    // Cells never overlap, so the order they are drawn in does not matter.
    // A source cell left empty by its level file is watered and shows nothing.
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++) {
            if (watered[x][y])
                BlitTile(ImgTubesConnected, tiles[x][y], surface, x, y);
        }
    }
}

void Board::DrawTiles(SDL_Surface *surface)
{
    // Empty cells let the screen's background show through.
    for (int y = minY; y <= maxY; y++) {
        for (int x = minX; x <= maxX; x++) {
            if (InsideGrid(x, y))
                BlitTile(ImgTubes, tiles[x][y], surface, x, y);
        }
    }
}

namespace {

// Columns of the arrow sheet; row 0 holds the highlighted arrows, row 1 the
// normal ones.
enum ArrowColumn { ARROW_LEFT = 0, ARROW_BELOW = 1, ARROW_RIGHT = 2, ARROW_ABOVE = 3 };

void DrawArrow(SDL_Surface *surface, int column, bool highlighted, int cellX, int cellY)
{
    BlitSheetCell(ImgArrows, column, highlighted ? 0 : 1, surface, cellX, cellY);
}

}  // namespace

void Board::DrawArrows(SDL_Surface *surface, int cursorX, int cursorY)
{
    if (!HasPlayArea(*this))
        return;
    // No arrow for the source's column and row, which cannot slide, nor on a
    // side of the play area that touches the edge of the grid.
    if (minY > 0) {
        for (int x = minX; x <= maxX; x++) {
            if (x != sourceX)
                DrawArrow(surface, ARROW_ABOVE, cursorX == x && cursorY == minY - 1, x, minY - 1);
        }
    }
    if (maxY < BOARD_SIZE - 1) {
        for (int x = minX; x <= maxX; x++) {
            if (x != sourceX)
                DrawArrow(surface, ARROW_BELOW, cursorX == x && cursorY == maxY + 1, x, maxY + 1);
        }
    }
    if (minX > 0) {
        for (int y = minY; y <= maxY; y++) {
            if (y != sourceY)
                DrawArrow(surface, ARROW_LEFT, cursorY == y && cursorX == minX - 1, minX - 1, y);
        }
    }
    if (maxX < BOARD_SIZE - 1) {
        for (int y = minY; y <= maxY; y++) {
            if (y != sourceY)
                DrawArrow(surface, ARROW_RIGHT, cursorY == y && cursorX == maxX + 1, maxX + 1, y);
        }
    }
}
