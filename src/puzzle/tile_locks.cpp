// The player's marks on tiles known to be right. A lock is no move: it
// changes no tile and counts nothing, and the slides carry it along
// (moves.cpp) so that it stays on its tile.
#include <string.h>

#include "puzzle/board.h"
#include "puzzle/board_cells.h"

bool Board::ToggleLock(int x, int y)
{
    if (!InsideGrid(x, y) || tiles[x][y] <= 0 || !IsTileNumber(tiles[x][y]))
        return false;
    locked[x][y] = !locked[x][y];
    return true;
}

bool Board::IsLocked(int x, int y) const
{
    return InsideGrid(x, y) && locked[x][y] != 0;
}

void Board::ForgetLocks()
{
    memset(locked, 0, sizeof locked);
}
