// The tile catalogue and the board's life before any level is put on it.
#include <gtest/gtest.h>

#include "puzzle/board.h"

namespace {

struct Openings {
    int up, left, down, right;
    bool operator==(const Openings &o) const
    {
        return up == o.up && left == o.left && down == o.down && right == o.right;
    }
};

Openings Of(const Board &b, int t)
{
    const TileType &k = b.tileTypes[t];
    return {k.up, k.left, k.down, k.right};
}

// The openings of a tile after a quarter turn clockwise: what opened up now
// opens right, right goes down, down goes left, left goes up.
Openings TurnedClockwise(Openings o)
{
    return {o.left, o.down, o.right, o.up};
}

}  // namespace

TEST(Catalogue, SampleRowsHaveTheirOpenings)
{
    Board b;
    struct Row { int tile; Openings open; } rows[] = {
        {0, {0, 0, 0, 0}},  {1, {1, 0, 1, 1}},  {4, {0, 1, 1, 1}},  {5, {1, 0, 1, 0}},
        {6, {0, 1, 0, 1}},  {7, {0, 0, 1, 1}},  {10, {0, 1, 1, 0}}, {17, {0, 0, 1, 1}},
        {21, {0, 0, 0, 1}}, {22, {1, 0, 0, 0}}, {23, {0, 1, 0, 0}}, {24, {0, 0, 1, 0}},
        {25, {1, 1, 1, 1}}, {26, {1, 1, 1, 1}},
    };
    for (const Row &r : rows)
        EXPECT_TRUE(Of(b, r.tile) == r.open) << "tile " << r.tile;
    for (int t = 0; t < TILE_KINDS; t++)
        EXPECT_EQ(b.tileTypes[t].number, t);
}

TEST(Catalogue, SourceTilesShareTheShapesOfPlainOnes)
{
    Board b;
    for (int t = 1; t <= 10; t++)
        EXPECT_TRUE(Of(b, t) == Of(b, t + 10)) << "tile " << t;
    EXPECT_TRUE(Of(b, 26) == Of(b, 25));
}

TEST(Catalogue, PlainTilesCoverEveryOpeningPatternOnce)
{
    Board b;
    bool seen[16] = {};
    for (int t = 11; t <= 25; t++) {
        Openings o = Of(b, t);
        int pattern = o.up | (o.left << 1) | (o.down << 2) | (o.right << 3);
        EXPECT_NE(pattern, 0) << "tile " << t;
        EXPECT_FALSE(seen[pattern]) << "tile " << t << " repeats a pattern";
        seen[pattern] = true;
    }
}

TEST(Catalogue, ClockwiseSuccessorIsTheQuarterTurnedShape)
{
    // In a family of four a clockwise turn gives the previous number, the first
    // wrapping to the last; in a family of two it gives the other member.
    Board b;
    const int fours[] = {1, 7, 11, 17, 21};
    for (int first : fours) {
        for (int i = 0; i < 4; i++) {
            int t = first + i;
            int cw = i == 0 ? first + 3 : t - 1;
            EXPECT_TRUE(Of(b, cw) == TurnedClockwise(Of(b, t))) << "tile " << t;
        }
    }
    const int twos[] = {5, 15};
    for (int first : twos) {
        EXPECT_TRUE(Of(b, first + 1) == TurnedClockwise(Of(b, first)));
        EXPECT_TRUE(Of(b, first) == TurnedClockwise(Of(b, first + 1)));
    }
}

TEST(BoardLife, ANewBoardHasNoPlayAreaNoTilesAndNoSource)
{
    Board b;
    EXPECT_EQ(b.minX, 10);
    EXPECT_EQ(b.minY, 10);
    EXPECT_EQ(b.maxX, -1);
    EXPECT_EQ(b.maxY, -1);
    EXPECT_EQ(b.sourceX, -1);
    EXPECT_EQ(b.sourceY, -1);
    for (int x = 0; x < BOARD_SIZE; x++) {
        for (int y = 0; y < BOARD_SIZE; y++) {
            EXPECT_EQ(b.tiles[x][y], 0);
            EXPECT_EQ(b.watered[x][y], 0);
        }
    }
}

TEST(BoardLife, ClearEmptiesTilesAndSourceButKeepsBoundsAndWater)
{
    Board b;
    b.minX = 3; b.minY = 4; b.maxX = 5; b.maxY = 6;
    b.tiles[3][4] = 7;
    b.tiles[5][6] = 25;
    b.sourceX = 3; b.sourceY = 4;
    b.watered[3][4] = 1;
    b.Clear();
    for (int x = 0; x < BOARD_SIZE; x++)
        for (int y = 0; y < BOARD_SIZE; y++)
            EXPECT_EQ(b.tiles[x][y], 0);
    EXPECT_EQ(b.sourceX, -1);
    EXPECT_EQ(b.sourceY, -1);
    EXPECT_EQ(b.minX, 3);
    EXPECT_EQ(b.maxY, 6);
    EXPECT_EQ(b.watered[3][4], 1);
    EXPECT_TRUE(Of(b, 1) == (Openings{1, 0, 1, 1}));
}
