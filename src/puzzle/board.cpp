#include "puzzle/board.h"

#include <string.h>

namespace {

// Openings of every tile number: up, left, down, right.
// 1-10 and 26 hold the water source; 11-20 are the same shapes without it;
// 21-24 are dead ends and 25 the cross.
const unsigned char kOpenings[TILE_KINDS][4] = {
    {0, 0, 0, 0},  //  0 empty
    {1, 0, 1, 1},  //  1 source T-junction
    {1, 1, 0, 1},  //  2 source T-junction
    {1, 1, 1, 0},  //  3 source T-junction
    {0, 1, 1, 1},  //  4 source T-junction
    {1, 0, 1, 0},  //  5 source straight
    {0, 1, 0, 1},  //  6 source straight
    {0, 0, 1, 1},  //  7 source corner
    {1, 0, 0, 1},  //  8 source corner
    {1, 1, 0, 0},  //  9 source corner
    {0, 1, 1, 0},  // 10 source corner
    {1, 0, 1, 1},  // 11 T-junction
    {1, 1, 0, 1},  // 12 T-junction
    {1, 1, 1, 0},  // 13 T-junction
    {0, 1, 1, 1},  // 14 T-junction
    {1, 0, 1, 0},  // 15 straight
    {0, 1, 0, 1},  // 16 straight
    {0, 0, 1, 1},  // 17 corner
    {1, 0, 0, 1},  // 18 corner
    {1, 1, 0, 0},  // 19 corner
    {0, 1, 1, 0},  // 20 corner
    {0, 0, 0, 1},  // 21 dead end
    {1, 0, 0, 0},  // 22 dead end
    {0, 1, 0, 0},  // 23 dead end
    {0, 0, 1, 0},  // 24 dead end
    {1, 1, 1, 1},  // 25 cross
    {1, 1, 1, 1},  // 26 source cross
};

}  // namespace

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
        tileTypes[t].up = kOpenings[t][0];
        tileTypes[t].left = kOpenings[t][1];
        tileTypes[t].down = kOpenings[t][2];
        tileTypes[t].right = kOpenings[t][3];
        tileTypes[t].number = t;
    }
}

void Board::Clear()
{
    memset(tiles, 0, sizeof tiles);
    sourceX = sourceY = -1;
}
