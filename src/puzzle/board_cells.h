// Checked access to the board's cells for the puzzle operations: nothing
// here reads outside the 10x10 grid or past the tile catalogue, whatever a
// level file or a caller put on the board.
#pragma once
#include "puzzle/board.h"

inline bool InsideGrid(int x, int y)
{
    return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE;
}

inline bool IsTileNumber(int t)
{
    return t >= 0 && t < TILE_KINDS;
}

// True when the play area is a real rectangle inside the grid (a board with
// no play area has the bounds 10, 10, -1, -1 and fails this).
inline bool HasPlayArea(const Board &board)
{
    return board.minX >= 0 && board.minX <= board.maxX && board.maxX < BOARD_SIZE &&
           board.minY >= 0 && board.minY <= board.maxY && board.maxY < BOARD_SIZE;
}

// The openings of the tile at (x, y); cells off the grid and numbers outside
// the catalogue open nowhere, like an empty cell.
inline const TileType &OpeningsAt(const Board &board, int x, int y)
{
    if (!InsideGrid(x, y) || !IsTileNumber(board.tiles[x][y]))
        return board.tileTypes[0];
    return board.tileTypes[board.tiles[x][y]];
}
