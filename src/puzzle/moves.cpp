// The player's moves: turning one tile, sliding a row or column of the play area.
#include "puzzle/board.h"
#include "puzzle/board_cells.h"

namespace {

// The family of tile t: the numbers that turn into each other. Families of
// four are listed in clockwise-opening order so that a counter-clockwise
// turn is the next number; 25 and 26 are families of one.
void FamilyOf(int t, int *first, int *size)
{
    static const int kFamilies[][2] = {
        {1, 4}, {5, 2}, {7, 4}, {11, 4}, {15, 2}, {17, 4}, {21, 4}, {25, 1}, {26, 1},
    };
    for (const auto &family : kFamilies) {
        if (t >= family[0] && t < family[0] + family[1]) {
            *first = family[0];
            *size = family[1];
            return;
        }
    }
    *first = t;
    *size = 1;
}

// Turns the tile at (x, y) by `steps` places within its family: -1 is a
// clockwise quarter turn, +1 a counter-clockwise one.
bool Turn(Board &board, int x, int y, int steps)
{
    if (!InsideGrid(x, y))
        return false;
    const int t = board.tiles[x][y];
    if (t < 1 || t >= TILE_KINDS)
        return false;
    int first, size;
    FamilyOf(t, &first, &size);
    board.tiles[x][y] = first + (t - first + size + steps) % size;
    return true;
}

}  // namespace

bool Board::RotateClockwise(int x, int y)
{
    return Turn(*this, x, y, -1);
}

bool Board::RotateCounterClockwise(int x, int y)
{
    return Turn(*this, x, y, +1);
}

bool Board::Slide(int x, int y)
{
    // The source's column and row never move, so the source keeps its cell.
    if (x == sourceX || y == sourceY)
        return false;
    if (!HasPlayArea(*this))
        return false;

    const bool inColumns = x >= minX && x <= maxX;
    const bool inRows = y >= minY && y <= maxY;
    if (y == minY - 1 && inColumns) {  // arrow above: the column goes up
        const int top = tiles[x][minY];
        for (int r = minY; r < maxY; r++)
            tiles[x][r] = tiles[x][r + 1];
        tiles[x][maxY] = top;
        return true;
    }
    if (y == maxY + 1 && inColumns) {  // arrow below: the column goes down
        const int bottom = tiles[x][maxY];
        for (int r = maxY - 1; r >= minY; r--)
            tiles[x][r + 1] = tiles[x][r];
        tiles[x][minY] = bottom;
        return true;
    }
    if (x == minX - 1 && inRows) {  // arrow on the left: the row goes left
        const int leftmost = tiles[minX][y];
        for (int c = minX; c < maxX; c++)
            tiles[c][y] = tiles[c + 1][y];
        tiles[maxX][y] = leftmost;
        return true;
    }
    if (x == maxX + 1 && inRows) {  // arrow on the right: the row goes right
        const int rightmost = tiles[maxX][y];
        for (int c = maxX - 1; c >= minX; c--)
            tiles[c + 1][y] = tiles[c][y];
        tiles[minX][y] = rightmost;
        return true;
    }
    return false;
}
