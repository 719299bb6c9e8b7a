// What the board shows, cell by cell, for whoever draws it: the game through
// SDL (assets/board_drawing.cpp) and the level tool through cairo put the
// same sheet cells on the same board cells. Each `put(column, row, x, y)`
// is one TileWidth x TileHeight cell (column, row) of a sheet copied to
// board cell (x, y); cells never overlap, so their order does not matter.
#pragma once
#include "puzzle/board.h"
#include "puzzle/board_cells.h"

// Columns of the arrow sheet; row 0 holds the highlighted arrows, row 1 the
// normal ones.
enum ArrowColumn { ARROW_LEFT = 0, ARROW_BELOW = 1, ARROW_RIGHT = 2, ARROW_ABOVE = 3 };

// The dry tiles of the play area, from the dry tube sheet. Empty cells put
// nothing: the background shows through.
template <class Put>
void ForEachDryTile(const Board &board, Put put)
{
    for (int y = board.minY; y <= board.maxY; y++) {
        for (int x = board.minX; x <= board.maxX; x++) {
            if (!InsideGrid(x, y))
                continue;
            const TileFacts &tile = TileOf(board.tiles[x][y]);
            if (tile.sheetColumn >= 0)
                put(tile.sheetColumn, tile.sheetRow, x, y);
        }
    }
}

// The tiles the latest Flow() watered, from the water sheet. A source cell
// left empty by its level file is watered and shows nothing.
template <class Put>
void ForEachWateredTile(const Board &board, Put put)
{
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++) {
            if (!board.watered[x][y])
                continue;
            const TileFacts &tile = TileOf(board.tiles[x][y]);
            if (tile.sheetColumn >= 0)
                put(tile.sheetColumn, tile.sheetRow, x, y);
        }
    }
}

// The slide arrows around the play area, the one at (cursorX, cursorY)
// highlighted. No arrow for the source's column and row, which cannot
// slide, nor on a side of the play area that touches the edge of the grid.
template <class Put>
void ForEachSlideArrow(const Board &board, int cursorX, int cursorY, Put put)
{
    if (!HasPlayArea(board))
        return;
    auto arrow = [&](int column, int x, int y) { put(column, cursorX == x && cursorY == y ? 0 : 1, x, y); };
    if (board.minY > 0) {
        for (int x = board.minX; x <= board.maxX; x++)
            if (x != board.sourceX)
                arrow(ARROW_ABOVE, x, board.minY - 1);
    }
    if (board.maxY < BOARD_SIZE - 1) {
        for (int x = board.minX; x <= board.maxX; x++)
            if (x != board.sourceX)
                arrow(ARROW_BELOW, x, board.maxY + 1);
    }
    if (board.minX > 0) {
        for (int y = board.minY; y <= board.maxY; y++)
            if (y != board.sourceY)
                arrow(ARROW_LEFT, board.minX - 1, y);
    }
    if (board.maxX < BOARD_SIZE - 1) {
        for (int y = board.minY; y <= board.maxY; y++)
            if (y != board.sourceY)
                arrow(ARROW_RIGHT, board.maxX + 1, y);
    }
}
