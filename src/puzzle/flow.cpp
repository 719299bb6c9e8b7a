// Water: the flood fill from the source, and the test that the level is
// done. Both read the board alone; the drawing (screens/board_drawing.cpp)
// shows the `watered` they leave and floods nothing itself.
#include <string.h>

#include "puzzle/board.h"
#include "puzzle/board_cells.h"

void Board::FlowFrom(int x, int y)
{
    // Water never leaves the play area. A board without a source calls us
    // with (-1, -1), which stops here too.
    if (x < minX || x > maxX || y < minY || y > maxY || !InsideGrid(x, y))
        return;
    if (watered[x][y])
        return;
    watered[x][y] = 1;

    const TileType &open = OpeningsAt(*this, x, y);

    if (open.left && x - 1 >= 0 && !watered[x - 1][y] && OpeningsAt(*this, x - 1, y).right)
        FlowFrom(x - 1, y);
    if (open.right && x + 1 < BOARD_SIZE && !watered[x + 1][y] && OpeningsAt(*this, x + 1, y).left)
        FlowFrom(x + 1, y);
    if (open.up && y - 1 >= 0 && !watered[x][y - 1] && OpeningsAt(*this, x, y - 1).down)
        FlowFrom(x, y - 1);
    if (open.down && y + 1 < BOARD_SIZE && !watered[x][y + 1] && OpeningsAt(*this, x, y + 1).up)
        FlowFrom(x, y + 1);
}

void Board::Flow()
{
    memset(watered, 0, sizeof watered);
    FlowFrom(sourceX, sourceY);
}

namespace {

// No tube may end open: not against a closed or empty neighbour, and not at
// the edge of the play area.
bool AllJointsClosed(const Board &b)
{
    for (int y = b.minY; y <= b.maxY; y++) {
        for (int x = b.minX; x <= b.maxX; x++) {
            const TileType &open = OpeningsAt(b, x, y);
            if (x == b.minX && open.left)
                return false;
            if (x == b.maxX && open.right)
                return false;
            if (y == b.minY && open.up)
                return false;
            if (y == b.maxY && open.down)
                return false;
            if (x < b.maxX && open.right != OpeningsAt(b, x + 1, y).left)
                return false;
            if (y < b.maxY && open.down != OpeningsAt(b, x, y + 1).up)
                return false;
        }
    }
    return true;
}

// Every pair of neighbouring rows is joined somewhere across the width, so an
// empty row cannot split the network.
bool RowsLinked(const Board &b)
{
    for (int y = b.minY; y < b.maxY; y++) {
        bool linked = false;
        for (int x = b.minX; x <= b.maxX && !linked; x++)
            linked = OpeningsAt(b, x, y).down || OpeningsAt(b, x, y + 1).up;
        if (!linked)
            return false;
    }
    return true;
}

bool ColumnsLinked(const Board &b)
{
    for (int x = b.minX; x < b.maxX; x++) {
        bool linked = false;
        for (int y = b.minY; y <= b.maxY && !linked; y++)
            linked = OpeningsAt(b, x, y).right || OpeningsAt(b, x + 1, y).left;
        if (!linked)
            return false;
    }
    return true;
}

bool AllTilesWatered(const Board &b)
{
    for (int y = b.minY; y <= b.maxY; y++) {
        for (int x = b.minX; x <= b.maxX; x++) {
            if (!InsideGrid(x, y))
                continue;  // off the grid there is no tile to fill
            if (b.tiles[x][y] > 0 && !b.watered[x][y])
                return false;
        }
    }
    return true;
}

}  // namespace

bool Board::IsSolved()
{
    // The water of this very board, never that of an earlier one.
    Flow();
    return IsSolvedAsWatered();
}

bool Board::IsSolvedAsWatered() const
{
    const bool joints = AllJointsClosed(*this);
    const bool rows = RowsLinked(*this);
    const bool columns = ColumnsLinked(*this);
    const bool filled = AllTilesWatered(*this);
    return joints && rows && columns && filled;
}
