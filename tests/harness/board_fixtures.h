// Small boards for the board tests (the rules and the drawing), written as rows of tile numbers.
#pragma once
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "puzzle/board.h"

namespace fixtures {

using Rows = std::vector<std::vector<int>>;

// A board holding `rows` (top row first) with its top-left tile at
// (left, top); the play area is exactly the rectangle of the rows.
inline Board BoardWith(int left, int top, const Rows &rows, int sourceX, int sourceY)
{
    Board b;
    for (size_t r = 0; r < rows.size(); r++)
        for (size_t c = 0; c < rows[r].size(); c++)
            b.tiles[left + c][top + r] = rows[r][c];
    b.minX = left;
    b.minY = top;
    b.maxX = left + (int)rows[0].size() - 1;
    b.maxY = top + (int)rows.size() - 1;
    b.sourceX = sourceX;
    b.sourceY = sourceY;
    return b;
}

// The play area's water as text, one line per row: '#' watered, '.' dry.
inline std::string WaterMap(const Board &b)
{
    std::string map;
    for (int y = b.minY; y <= b.maxY; y++) {
        for (int x = b.minX; x <= b.maxX; x++)
            map += b.watered[x][y] ? '#' : '.';
        map += '\n';
    }
    return map;
}

// The play area's tiles, for comparing boards in failure messages.
inline std::string TileMap(const Board &b)
{
    std::string map;
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++)
            map += std::to_string(b.tiles[x][y]) + (x < BOARD_SIZE - 1 ? "," : "\n");
    }
    return map;
}

inline bool SameBoard(const Board &a, const Board &b)
{
    return memcmp(&a, &b, sizeof(Board)) == 0;
}

inline int WateredCount(const Board &b)
{
    int n = 0;
    for (int x = 0; x < BOARD_SIZE; x++)
        for (int y = 0; y < BOARD_SIZE; y++)
            n += b.watered[x][y] != 0;
    return n;
}

// The play area the board holds.
inline void ExpectBounds(const Board &b, int minX, int minY, int maxX, int maxY)
{
    EXPECT_EQ(b.minX, minX);
    EXPECT_EQ(b.minY, minY);
    EXPECT_EQ(b.maxX, maxX);
    EXPECT_EQ(b.maxY, maxY);
}

// A board with a level on it, to show that reading no level changes nothing.
inline Board LoadedBoard()
{
    Board b = BoardWith(3, 3, {{7, 20}, {18, 19}}, 3, 3);
    b.watered[3][3] = 1;
    return b;
}

}  // namespace fixtures
