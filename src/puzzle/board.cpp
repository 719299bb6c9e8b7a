#include "puzzle/board.h"

#include <string.h>

namespace {

// One row per tile number, in number order: openings (up, left, down,
// right), rotation family (first number, size), the numbers a clockwise and
// a counter-clockwise quarter turn make of it, source, twin, and its cell
// (column, row) in the tube sheets, four tiles to a sheet row.
// 1-10 and 26 hold the water source; 11-20 are the same shapes without it;
// 21-24 are dead ends and 25 the cross. Families of four are listed in
// clockwise-opening order, so a counter-clockwise turn is the next number.
constexpr TileFacts TILE_FACTS[TILE_KINDS] = {
    {0, 0, 0, 0,  0, 1,  0,  0, false,  0, -1, -1},  //  0 empty
    {1, 0, 1, 1,  1, 4,  4,  2, true,  11,  0,  0},  //  1 source T-junction
    {1, 1, 0, 1,  1, 4,  1,  3, true,  12,  1,  0},  //  2 source T-junction
    {1, 1, 1, 0,  1, 4,  2,  4, true,  13,  2,  0},  //  3 source T-junction
    {0, 1, 1, 1,  1, 4,  3,  1, true,  14,  3,  0},  //  4 source T-junction
    {1, 0, 1, 0,  5, 2,  6,  6, true,  15,  0,  1},  //  5 source straight
    {0, 1, 0, 1,  5, 2,  5,  5, true,  16,  1,  1},  //  6 source straight
    {0, 0, 1, 1,  7, 4, 10,  8, true,  17,  2,  1},  //  7 source corner
    {1, 0, 0, 1,  7, 4,  7,  9, true,  18,  3,  1},  //  8 source corner
    {1, 1, 0, 0,  7, 4,  8, 10, true,  19,  0,  2},  //  9 source corner
    {0, 1, 1, 0,  7, 4,  9,  7, true,  20,  1,  2},  // 10 source corner
    {1, 0, 1, 1, 11, 4, 14, 12, false,  1,  2,  2},  // 11 T-junction
    {1, 1, 0, 1, 11, 4, 11, 13, false,  2,  3,  2},  // 12 T-junction
    {1, 1, 1, 0, 11, 4, 12, 14, false,  3,  0,  3},  // 13 T-junction
    {0, 1, 1, 1, 11, 4, 13, 11, false,  4,  1,  3},  // 14 T-junction
    {1, 0, 1, 0, 15, 2, 16, 16, false,  5,  2,  3},  // 15 straight
    {0, 1, 0, 1, 15, 2, 15, 15, false,  6,  3,  3},  // 16 straight
    {0, 0, 1, 1, 17, 4, 20, 18, false,  7,  0,  4},  // 17 corner
    {1, 0, 0, 1, 17, 4, 17, 19, false,  8,  1,  4},  // 18 corner
    {1, 1, 0, 0, 17, 4, 18, 20, false,  9,  2,  4},  // 19 corner
    {0, 1, 1, 0, 17, 4, 19, 17, false, 10,  3,  4},  // 20 corner
    {0, 0, 0, 1, 21, 4, 24, 22, false,  0,  0,  5},  // 21 dead end
    {1, 0, 0, 0, 21, 4, 21, 23, false,  0,  1,  5},  // 22 dead end
    {0, 1, 0, 0, 21, 4, 22, 24, false,  0,  2,  5},  // 23 dead end
    {0, 0, 1, 0, 21, 4, 23, 21, false,  0,  3,  5},  // 24 dead end
    {1, 1, 1, 1, 25, 1, 25, 25, false, 26,  0,  6},  // 25 cross
    {1, 1, 1, 1, 26, 1, 26, 26, true,  25,  1,  6},  // 26 source cross
};

// The rows agree with each other: a turn one way and back is no turn, and a
// twin's twin is the tile itself.
constexpr bool TurnsAndTwinsAgree()
{
    for (int t = 0; t < TILE_KINDS; t++) {
        const TileFacts &f = TILE_FACTS[t];
        if (TILE_FACTS[f.clockwise].counterClockwise != t || TILE_FACTS[f.counterClockwise].clockwise != t)
            return false;
        if (f.twin && (TILE_FACTS[f.twin].twin != t || TILE_FACTS[f.twin].source == f.source))
            return false;
        if (t < f.firstOfFamily || t >= f.firstOfFamily + f.familySize)
            return false;
    }
    return true;
}
static_assert(TurnsAndTwinsAgree(), "every tile's turns and twin lead back to it");

}  // namespace

const TileFacts &TileOf(int t)
{
    return TILE_FACTS[t >= 0 && t < TILE_KINDS ? t : 0];
}

Board::Board()
{
    minX = minY = BOARD_SIZE;
    maxX = maxY = -1;
    memset(tiles, 0, sizeof tiles);
    memset(watered, 0, sizeof watered);
    sourceX = sourceY = -1;
    InitTileTypes();
}

void Board::FitPlayArea()
{
    minX = minY = BOARD_SIZE;
    maxX = maxY = -1;
    for (int x = 0; x < BOARD_SIZE; x++) {
        for (int y = 0; y < BOARD_SIZE; y++) {
            if (tiles[x][y] == 0)
                continue;
            if (x < minX) minX = x;
            if (y < minY) minY = y;
            if (x > maxX) maxX = x;
            if (y > maxY) maxY = y;
        }
    }
}

void Board::InitTileTypes()
{
    for (int t = 0; t < TILE_KINDS; t++) {
        tileTypes[t].up = TILE_FACTS[t].up;
        tileTypes[t].left = TILE_FACTS[t].left;
        tileTypes[t].down = TILE_FACTS[t].down;
        tileTypes[t].right = TILE_FACTS[t].right;
        tileTypes[t].number = t;
    }
}

void Board::Clear()
{
    memset(tiles, 0, sizeof tiles);
    sourceX = sourceY = -1;
}
