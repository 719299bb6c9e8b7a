// The player's moves: turning one tile, sliding a row or column of the play area.
#include "puzzle/board.h"
#include "puzzle/board_cells.h"

namespace {

// Turns the tile at (x, y) a quarter turn within its family (TILE_FACTS).
bool Turn(Board &board, int x, int y, bool clockwise)
{
    if (!InsideGrid(x, y))
        return false;
    const int t = board.tiles[x][y];
    if (t < 1 || t >= TILE_KINDS)
        return false;
    board.tiles[x][y] = clockwise ? TileOf(t).clockwise : TileOf(t).counterClockwise;
    return true;
}

}  // namespace

bool Board::RotateClockwise(int x, int y)
{
    return Turn(*this, x, y, true);
}

bool Board::RotateCounterClockwise(int x, int y)
{
    return Turn(*this, x, y, false);
}

namespace {

// Shifts one line of a per-cell grid by one place, the cell pushed off one
// end coming back in at the other: the tiles and their locks move alike.
template <class Grid>
bool ShiftLine(Grid &grid, const Board &board, int x, int y)
{
    const bool inColumns = x >= board.minX && x <= board.maxX;
    const bool inRows = y >= board.minY && y <= board.maxY;
    if (y == board.minY - 1 && inColumns) {  // arrow above: the column goes up
        const auto top = grid[x][board.minY];
        for (int r = board.minY; r < board.maxY; r++)
            grid[x][r] = grid[x][r + 1];
        grid[x][board.maxY] = top;
        return true;
    }
    if (y == board.maxY + 1 && inColumns) {  // arrow below: the column goes down
        const auto bottom = grid[x][board.maxY];
        for (int r = board.maxY - 1; r >= board.minY; r--)
            grid[x][r + 1] = grid[x][r];
        grid[x][board.minY] = bottom;
        return true;
    }
    if (x == board.minX - 1 && inRows) {  // arrow on the left: the row goes left
        const auto leftmost = grid[board.minX][y];
        for (int c = board.minX; c < board.maxX; c++)
            grid[c][y] = grid[c + 1][y];
        grid[board.maxX][y] = leftmost;
        return true;
    }
    if (x == board.maxX + 1 && inRows) {  // arrow on the right: the row goes right
        const auto rightmost = grid[board.maxX][y];
        for (int c = board.maxX - 1; c >= board.minX; c--)
            grid[c + 1][y] = grid[c][y];
        grid[board.minX][y] = rightmost;
        return true;
    }
    return false;
}

}  // namespace

bool Board::Slide(int x, int y)
{
    // The source's column and row never move, so the source keeps its cell.
    // A board without a source (-1, -1) has no such line: an arrow off the
    // grid's edge, which only undo presses, still slides its line.
    if ((sourceX >= 0 && x == sourceX) || (sourceY >= 0 && y == sourceY))
        return false;
    if (!HasPlayArea(*this))
        return false;
    if (!ShiftLine(tiles, *this, x, y))
        return false;
    ShiftLine(locked, *this, x, y);
    return true;
}
