// Water flow from the source and the completion test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "puzzle/board.h"
#include "puzzle_fixtures.h"

using fixtures::BoardWith;
using fixtures::Rows;
using fixtures::WaterMap;

namespace {

struct FlowCase {
    const char *name;
    int left, top;
    Rows rows;
    int sourceX, sourceY;
    const char *water;  // expected WaterMap after FlowFromSource
    bool solved;
};

// Tiles used below: 7 source corner down-right, 17 corner down-right,
// 18 up-right, 19 up-left, 20 left-down, 15 straight up-down,
// 16 straight left-right (6 its source), 14 T left-down-right,
// 21 dead end right, 22 up, 23 left, 24 down, 25 cross.
const FlowCase kCases[] = {
    {"ring", 2, 3, {{7, 20}, {18, 19}}, 2, 3, "##\n##\n", true},
    {"row closed at both ends", 3, 5, {{21, 6, 23}}, 4, 5, "###\n", true},
    {"empty cell inside a solved play area", 0, 0, {{7, 16, 20}, {22, 0, 22}}, 0, 0, "###\n#.#\n", true},
    {"tube open toward an empty cell", 0, 0, {{7, 14, 20}, {22, 0, 22}}, 0, 0, "###\n#.#\n", false},
    {"tube open onto the play-area border", 3, 5, {{21, 6, 16}}, 4, 5, "###\n", false},
    {"open side facing a closed side", 0, 0, {{6, 21}}, 0, 0, "#.\n", false},
    {"dry ring inside a watered ring", 0, 0,
     {{7, 16, 16, 20}, {15, 17, 20, 15}, {15, 18, 19, 15}, {18, 16, 16, 19}}, 0, 0,
     "####\n#..#\n#..#\n####\n", false},
    {"cross reached from several sides", 4, 4,
     {{17, 14, 20}, {11, 26, 13}, {18, 12, 19}}, 5, 5, "###\n###\n###\n", true},
};

}  // namespace

TEST(Flow, WaterAndCompletionOnSmallBoards)
{
    for (const FlowCase &c : kCases) {
        Board b = BoardWith(c.left, c.top, c.rows, c.sourceX, c.sourceY);
        b.FlowFromSource(nullptr);
        const std::string water = WaterMap(b);
        EXPECT_EQ(water, c.water) << c.name;
        EXPECT_EQ(b.IsSolved(), c.solved) << c.name;
        EXPECT_EQ(fixtures::WateredCount(b), (int)std::count(water.begin(), water.end(), '#'))
            << c.name << ": water outside the play area";
    }
}

TEST(Flow, OnlyTheDryPartKeepsTheJoinedNetworkUnsolved)
{
    // Every joint of the two rings matches and every row and column is
    // linked: marking the inner ring watered by hand makes it solved.
    Board b = BoardWith(0, 0, {{7, 16, 16, 20}, {15, 17, 20, 15}, {15, 18, 19, 15}, {18, 16, 16, 19}}, 0, 0);
    b.FlowFromSource(nullptr);
    EXPECT_FALSE(b.IsSolved());
    b.watered[1][1] = b.watered[2][1] = b.watered[1][2] = b.watered[2][2] = 1;
    EXPECT_TRUE(b.IsSolved());
}

TEST(Flow, AnEmptyRowOrColumnBetweenTilesIsNeverSolved)
{
    // Each half is closed in itself; even with every tile marked watered the
    // empty line between them keeps the board unsolved.
    const Rows emptyRow = {{21, 6, 23}, {0, 0, 0}, {21, 16, 23}};
    const Rows emptyColumn = {{24, 0, 24}, {5, 0, 15}, {22, 0, 22}};
    for (const Rows *rows : {&emptyRow, &emptyColumn}) {
        Board b = BoardWith(2, 2, *rows, 3, 2);
        if (rows == &emptyColumn)
            b.sourceX = 2, b.sourceY = 3;
        b.FlowFromSource(nullptr);
        EXPECT_FALSE(b.IsSolved());
        for (int x = 0; x < BOARD_SIZE; x++)
            for (int y = 0; y < BOARD_SIZE; y++)
                b.watered[x][y] = 1;
        EXPECT_FALSE(b.IsSolved());
    }
}

TEST(Flow, WaterNeverLeavesThePlayArea)
{
    // A tile just outside the play area that would join the row stays dry.
    Board b = BoardWith(3, 5, {{21, 6, 16}}, 4, 5);
    b.tiles[6][5] = 23;
    b.FlowFromSource(nullptr);
    EXPECT_EQ(b.watered[6][5], 0);
    EXPECT_EQ(fixtures::WateredCount(b), 3);
}

TEST(Flow, FlowFromSourceStartsAfresh)
{
    Board b = BoardWith(0, 0, {{6, 21}}, 0, 0);
    b.watered[1][0] = 1;
    b.watered[9][9] = 1;
    b.FlowFromSource(nullptr);
    EXPECT_EQ(WaterMap(b), "#.\n");
    EXPECT_EQ(b.watered[9][9], 0);
}

TEST(Flow, FlowFromKeepsEarlierWaterAndDoesNotEnterIt)
{
    // Chain 21 - 6 - 16 - 23 with (2, 0) already watered: the flow from the
    // source stops there and never reaches (3, 0).
    Board b = BoardWith(0, 0, {{21, 6, 16, 23}}, 1, 0);
    b.watered[2][0] = 1;
    b.FlowFrom(nullptr, 1, 0);
    EXPECT_EQ(WaterMap(b), "###.\n");
}

TEST(Flow, NoPlayAreaIsSolvedAndNoSourceWatersNothing)
{
    Board empty;
    empty.FlowFromSource(nullptr);
    EXPECT_EQ(fixtures::WateredCount(empty), 0);
    EXPECT_TRUE(empty.IsSolved());

    Board noSource = BoardWith(0, 0, {{21, 6, 23}}, -1, -1);
    noSource.FlowFromSource(nullptr);
    EXPECT_EQ(fixtures::WateredCount(noSource), 0);
    EXPECT_FALSE(noSource.IsSolved());
}

TEST(Flow, AnEmptySourceCellIsMarkedAndOpensNowhere)
{
    // The neighbours all open toward the empty source cell (1, 1).
    Board b = BoardWith(0, 0, {{0, 24, 0}, {21, 0, 23}, {0, 22, 0}}, 1, 1);
    b.FlowFromSource(nullptr);
    EXPECT_EQ(WaterMap(b), "...\n.#.\n...\n");
    EXPECT_FALSE(b.IsSolved());
}

TEST(Flow, NumbersOutsideTheCatalogueOpenNowhere)
{
    // Boards are only filled from the catalogue, but nothing may read past it.
    Board b = BoardWith(0, 0, {{6, 99, 23}, {-5, 0, 0}}, 0, 0);
    b.FlowFromSource(nullptr);
    EXPECT_EQ(WaterMap(b), "#..\n...\n");
    EXPECT_FALSE(b.IsSolved());

    Board sourceOnJunk = BoardWith(0, 0, {{1000, 23}}, 0, 0);
    sourceOnJunk.FlowFromSource(nullptr);
    EXPECT_EQ(WaterMap(sourceOnJunk), "#.\n");
}
