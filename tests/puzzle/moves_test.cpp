// Turning tiles and sliding rows and columns of the play area.
#include <gtest/gtest.h>

#include "puzzle/board.h"
#include "harness/board_fixtures.h"

using fixtures::BoardWith;
using fixtures::SameBoard;
using fixtures::TileMap;

// Small boards are set up, turned or slid, and then compared with the expected tile numbers or
// with a copy taken before the move. Turns act on single cells of the whole grid, while slides act
// on one row or column of the play area, chosen by a cell just outside it. A refused move has to
// return false and also leave the board as it was, so those tests check both. The slide cases
// start from a fresh board each time, so one case cannot disturb the next.
TEST(Rotate, EveryTileTurnsToItsNeighbourInTheFamily)
{
    // Clockwise and counter-clockwise successors of tiles 1..26.
    const int clockwise[27] = {0, 4, 1, 2, 3, 6, 5, 10, 7, 8, 9, 14, 11, 12, 13,
                               16, 15, 20, 17, 18, 19, 24, 21, 22, 23, 25, 26};
    // This table is the inverse of the one above: clockwise takes 1 to 4, so here 4 goes to 1.
    // Change one and the other must follow.
    const int counter[27] = {0, 2, 3, 4, 1, 6, 5, 8, 9, 10, 7, 12, 13, 14, 11,
                             16, 15, 18, 19, 20, 17, 22, 23, 24, 21, 25, 26};
    for (int t = 1; t < TILE_KINDS; t++) {
        Board b;
        b.tiles[2][7] = t;
        EXPECT_TRUE(b.RotateClockwise(2, 7)) << "tile " << t;
        EXPECT_EQ(b.tiles[2][7], clockwise[t]) << "tile " << t;
        // Put back first, since the turn above replaced the tile: 1 has become 4, and turning that
        // back would give 1 instead of the expected 2.
        b.tiles[2][7] = t;
        EXPECT_TRUE(b.RotateCounterClockwise(2, 7)) << "tile " << t;
        EXPECT_EQ(b.tiles[2][7], counter[t]) << "tile " << t;
    }
}

TEST(Rotate, ATurnMovesEveryOpeningAQuarterRound)
{
    // Clockwise, what opened up opens right, right goes down, down goes left.
    for (int t = 1; t < TILE_KINDS; t++) {
        Board b;
        b.tiles[0][0] = t;
        // Copied before the turn, because the turn changes the tile number by which the openings
        // are looked up.
        const TileType before = b.tileTypes[t];
        b.RotateClockwise(0, 0);
        const TileType after = b.tileTypes[b.tiles[0][0]];
        EXPECT_EQ(after.right, before.up) << "tile " << t;
        EXPECT_EQ(after.down, before.right) << "tile " << t;
        EXPECT_EQ(after.left, before.down) << "tile " << t;
        EXPECT_EQ(after.up, before.left) << "tile " << t;
        b.RotateCounterClockwise(0, 0);
        EXPECT_EQ(b.tiles[0][0], t) << "a turn back restores tile " << t;
    }
}

TEST(Rotate, FourQuarterTurnsRestoreEveryTile)
{
    Board b;
    // Fills all 100 cells, x from the last digit and y from the first: t = 37 goes to (7, 3). The
    // remainder also leaves some cells empty, and those must stay empty through the turns.
    for (int t = 0; t < 100; t++)
        b.tiles[t % 10][t / 10] = t % TILE_KINDS;
    const Board start = b;
    for (int turn = 0; turn < 4; turn++)
        for (int x = 0; x < BOARD_SIZE; x++)
            for (int y = 0; y < BOARD_SIZE; y++)
                b.RotateClockwise(x, y);
    EXPECT_TRUE(SameBoard(b, start)) << TileMap(b);
    for (int turn = 0; turn < 4; turn++)
        for (int x = 0; x < BOARD_SIZE; x++)
            for (int y = 0; y < BOARD_SIZE; y++)
                b.RotateCounterClockwise(x, y);
    EXPECT_TRUE(SameBoard(b, start)) << TileMap(b);
}

TEST(Rotate, EmptyCellsAndCellsOffTheGridDoNotTurn)
{
    Board b = BoardWith(3, 3, {{7, 20}, {18, 19}}, 3, 3);
    b.tiles[9][9] = 0;
    const Board start = b;
    const int cells[][2] = {{0, 0}, {9, 9}, {-1, 3}, {3, -1}, {10, 3}, {3, 10}, {-100000, 7}};
    for (const auto &c : cells) {
        EXPECT_FALSE(b.RotateClockwise(c[0], c[1])) << c[0] << "," << c[1];
        EXPECT_FALSE(b.RotateCounterClockwise(c[0], c[1])) << c[0] << "," << c[1];
    }
    EXPECT_TRUE(SameBoard(b, start));
}

TEST(Rotate, CrossesTurnWithoutChangingAndSourcesStaySources)
{
    Board b = BoardWith(0, 0, {{25, 26, 3}}, 1, 0);
    // True means the turn was accepted, not that the tile number changed.
    EXPECT_TRUE(b.RotateClockwise(0, 0));
    EXPECT_TRUE(b.RotateCounterClockwise(1, 0));
    EXPECT_EQ(b.tiles[0][0], 25);
    EXPECT_EQ(b.tiles[1][0], 26);
    // Three turns take 3 to 2, 1 and then 4, so the wrap at the end of the family is covered too.
    for (int turn = 0; turn < 3; turn++) {
        b.RotateClockwise(2, 0);
        EXPECT_GE(b.tiles[2][0], 1);
        EXPECT_LE(b.tiles[2][0], 4);
    }
}

namespace {

// A 3x3 play area at columns 3..5, rows 3..5 with nine different tiles and
// the source at (5, 5); its column 5 and row 5 cannot slide.
Board SlideBoard()
{
    Board b = BoardWith(3, 3, {{11, 12, 13}, {14, 15, 16}, {17, 18, 1}}, 5, 5);
    // These two tiles lie on the arrow cells of column 3 and row 3, so a slide reaching one cell
    // too far would pull 21 or 22 into its line.
    b.tiles[3][2] = 21;  // outside the play area: never moved by a slide
    b.tiles[2][3] = 22;
    return b;
}

}  // namespace

TEST(Slide, EachArrowShiftsItsLineWithWrapAroundInsideThePlayArea)
{
    struct Case {
        int x, y;
        fixtures::Rows after;
    } cases[] = {
        {3, 2, {{14, 12, 13}, {17, 15, 16}, {11, 18, 1}}},  // column 3 up
        {4, 6, {{11, 18, 13}, {14, 12, 16}, {17, 15, 1}}},  // column 4 down
        {2, 3, {{12, 13, 11}, {14, 15, 16}, {17, 18, 1}}},  // row 3 left
        {6, 4, {{11, 12, 13}, {16, 14, 15}, {17, 18, 1}}},  // row 4 right
    };
    // A line moves towards the arrow pressed: (3, 2) lies above column 3, so 11, 14, 17 becomes
    // 14, 17, 11.
    for (const Case &c : cases) {
        Board b = SlideBoard();
        EXPECT_TRUE(b.Slide(c.x, c.y)) << c.x << "," << c.y;
        Board expected = BoardWith(3, 3, c.after, 5, 5);
        expected.tiles[3][2] = 21;
        expected.tiles[2][3] = 22;
        EXPECT_TRUE(SameBoard(b, expected)) << c.x << "," << c.y << "\n" << TileMap(b);
    }
}

TEST(Slide, SlidingBackRestoresAndThreeSlidesComeRound)
{
    const int opposite[][4] = {{3, 2, 3, 6}, {4, 6, 4, 2}, {2, 3, 6, 3}, {6, 4, 2, 4}};
    for (const auto &p : opposite) {
        Board b = SlideBoard();
        const Board start = b;
        EXPECT_TRUE(b.Slide(p[0], p[1]));
        // Without this check, a slide that moved nothing would pass as correctly undone.
        EXPECT_FALSE(SameBoard(b, start));
        EXPECT_TRUE(b.Slide(p[2], p[3]));
        EXPECT_TRUE(SameBoard(b, start)) << p[0] << "," << p[1];
        // Each line is three cells long, so the third slide the same way brings every tile home.
        for (int i = 0; i < 3; i++)
            EXPECT_TRUE(b.Slide(p[0], p[1]));
        EXPECT_TRUE(SameBoard(b, start)) << p[0] << "," << p[1] << " three times";
    }
}

TEST(Slide, TheSourceLinesCornersAndOtherCellsDoNotSlide)
{
    // The first four would be arrows if the source were not in their line.
    const int refused[][2] = {
        {5, 2}, {5, 6}, {2, 5}, {6, 5},  // the source's column and row
        {2, 2}, {6, 2}, {2, 6}, {6, 6},  // corners diagonal to the play area
        {4, 4}, {3, 3}, {0, 0}, {4, 1},  // inside the play area, or too far out
        {-1, -1}, {10, 4}, {4, 10}, {1000000, -1000000},
    };
    for (const auto &p : refused) {
        Board b = SlideBoard();
        const Board start = b;
        EXPECT_FALSE(b.Slide(p[0], p[1])) << p[0] << "," << p[1];
        EXPECT_TRUE(SameBoard(b, start)) << p[0] << "," << p[1];
    }
}

TEST(Slide, OneCellLinesAndEmptyCellsMove)
{
    // A play area one row high: a column is one cell long and still slides.
    Board row = BoardWith(2, 4, {{6, 0, 21}}, 2, 4);
    // The single tile wraps onto itself, so the slide succeeds with nothing changed. Columns 3 and
    // 4 are used because the source holds column 2.
    EXPECT_TRUE(row.Slide(3, 3));
    EXPECT_TRUE(row.Slide(4, 5));
    EXPECT_EQ(row.tiles[3][4], 0);
    EXPECT_EQ(row.tiles[4][4], 21);

    // Empty cells move like tiles.
    Board b = BoardWith(0, 0, {{7, 0, 20}, {0, 0, 24}, {18, 16, 19}}, 0, 0);
    EXPECT_TRUE(b.Slide(2, 3));  // column 2 down: 19 wraps to the top
    EXPECT_EQ(b.tiles[2][0], 19);
    EXPECT_EQ(b.tiles[2][1], 20);
    EXPECT_EQ(b.tiles[2][2], 24);
}

TEST(Slide, ABoardWithoutPlayAreaNeverSlides)
{
    Board empty;
    const Board start = empty;
    // Runs from one cell before the grid to one cell past it.
    for (int x = -1; x <= 10; x++)
        for (int y = -1; y <= 10; y++)
            EXPECT_FALSE(empty.Slide(x, y)) << x << "," << y;
    EXPECT_TRUE(SameBoard(empty, start));
}
