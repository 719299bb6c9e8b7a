// Water flow from the source and the completion test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "puzzle/board.h"
#include "harness/board_fixtures.h"

using fixtures::BoardWith;
using fixtures::Rows;
using fixtures::WaterMap;

namespace {

// A small layout with its source and the water the flow should give; tile
// (c, r) is rows[r][c], the water map has one line per row.
struct Layout {
    Rows rows;
    int sourceColumn, sourceRow;
    std::string water;
};

struct FlowCase {
    const char *name;
    Layout layout;  // as written, its open ends and mismatches face right
    bool solved;
};

// Tiles used below: 7 source corner down-right, 17 corner down-right,
// 18 up-right, 19 up-left, 20 left-down, 15 straight up-down,
// 16 straight left-right (6 its source), 14 T left-down-right,
// 21 dead end right, 22 up, 23 left, 24 down, 25 cross.
const FlowCase kCases[] = {
    {"ring", {{{7, 20}, {18, 19}}, 0, 0, "##\n##\n"}, true},
    {"row closed at both ends", {{{21, 6, 23}}, 1, 0, "###\n"}, true},
    {"empty cell inside a solved play area", {{{7, 16, 20}, {22, 0, 22}}, 0, 0, "###\n#.#\n"}, true},
    {"tube open toward an empty cell", {{{7, 14, 20}, {22, 0, 22}}, 0, 0, "###\n#.#\n"}, false},
    {"tube open onto the play-area border", {{{21, 6, 16}}, 1, 0, "###\n"}, false},
    {"open side facing a closed side", {{{6, 21}}, 0, 0, "#.\n"}, false},
    {"closed side facing an open side", {{{21, 6, 23, 23}}, 1, 0, "###.\n"}, false},
    {"dry ring inside a watered ring",
     {{{7, 16, 16, 20}, {15, 17, 20, 15}, {15, 18, 19, 15}, {18, 16, 16, 19}}, 0, 0, "####\n#..#\n#..#\n####\n"},
     false},
    {"cross reached from several sides", {{{17, 14, 20}, {11, 26, 13}, {18, 12, 19}}, 1, 1, "###\n###\n###\n"},
     true},
};

// The tile a quarter turn clockwise makes of each tile: what opened up opens
// right, right becomes down, down left, left up; the source stays.
const int kQuarterTurn[TILE_KINDS] = {
    0,                                  // empty
    4, 1, 2, 3,                         // source T-junctions: missing left, down, right, up
    6, 5,                               // source straights
    10, 7, 8, 9,                        // source corners
    14, 11, 12, 13, 16, 15, 20, 17, 18, 19,  // the same without the source
    24, 21, 22, 23,                     // dead ends: right, up, left, down
    25, 26,                             // crosses
};

// The layout turned a quarter clockwise: (c, r) of a layout h rows high
// goes to (h - 1 - r, c), and every tile turns with it.
Layout Turned(const Layout &l)
{
    const int h = (int)l.rows.size(), w = (int)l.rows[0].size();
    Layout t;
    t.rows.assign(w, std::vector<int>(h, 0));
    std::vector<std::string> water(w, std::string(h, '.'));
    for (int r = 0; r < h; r++) {
        for (int c = 0; c < w; c++) {
            t.rows[c][h - 1 - r] = kQuarterTurn[l.rows[r][c]];
            water[c][h - 1 - r] = l.water[r * (w + 1) + c];
        }
    }
    t.sourceColumn = h - 1 - l.sourceRow;
    t.sourceRow = l.sourceColumn;
    for (const std::string &line : water)
        t.water += line + "\n";
    return t;
}

const char *const kFacing[] = {"right", "down", "left", "up"};

}  // namespace

// The rules are the same in every direction and at every border: each case
// runs as written (facing right), turned to face down, left and up, each in
// the top-left corner of the grid and in the bottom-right one, so that its
// open ends meet every border of the play area and of the grid.
TEST(Flow, WaterAndCompletionInEveryDirection)
{
    for (const FlowCase &c : kCases) {
        Layout layout = c.layout;
        for (int turn = 0; turn < 4; turn++, layout = Turned(layout)) {
            const int h = (int)layout.rows.size(), w = (int)layout.rows[0].size();
            for (bool farCorner : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + ", facing " + kFacing[turn] +
                             (farCorner ? ", bottom-right corner" : ", top-left corner"));
                const int left = farCorner ? BOARD_SIZE - w : 0, top = farCorner ? BOARD_SIZE - h : 0;
                Board b = BoardWith(left, top, layout.rows, left + layout.sourceColumn, top + layout.sourceRow);
                b.Flow();
                const std::string water = WaterMap(b);
                EXPECT_EQ(layout.water, water);
                EXPECT_EQ(c.solved, b.IsSolved());
                EXPECT_EQ(fixtures::WateredCount(b), (int)std::count(water.begin(), water.end(), '#'))
                    << "water outside the play area";
            }
        }
    }
}

TEST(Flow, TurningALayoutFourTimesGivesItBack)
{
    for (const FlowCase &c : kCases) {
        Layout l = c.layout;
        for (int turn = 0; turn < 4; turn++)
            l = Turned(l);
        EXPECT_EQ(c.layout.rows, l.rows) << c.name;
        EXPECT_EQ(c.layout.water, l.water) << c.name;
        EXPECT_EQ(c.layout.sourceColumn, l.sourceColumn) << c.name;
    }
    // One quarter turn of the row 21 6 23 is the column 24 5 22.
    const Layout column = Turned({{{21, 6, 23}}, 1, 0, "##.\n"});
    EXPECT_EQ((Rows{{24}, {5}, {22}}), column.rows);
    EXPECT_EQ("#\n#\n.\n", column.water);
    EXPECT_EQ(0, column.sourceColumn);
    EXPECT_EQ(1, column.sourceRow);
}

TEST(Flow, ADryRingKeepsTheJoinedNetworkUnsolvedWhateverWaterWasLeft)
{
    // Every joint of the two rings matches and every row and column is
    // linked: only the inner ring's missing water keeps it unsolved. Water
    // marked by hand (as a stale flow would leave it) changes nothing: the
    // test floods the board as it is.
    Board b = BoardWith(0, 0, {{7, 16, 16, 20}, {15, 17, 20, 15}, {15, 18, 19, 15}, {18, 16, 16, 19}}, 0, 0);
    EXPECT_FALSE(b.IsSolved());
    EXPECT_EQ(WaterMap(b), "####\n#..#\n#..#\n####\n");
    b.watered[1][1] = b.watered[2][1] = b.watered[1][2] = b.watered[2][2] = 1;
    EXPECT_FALSE(b.IsSolved());
    EXPECT_EQ(WaterMap(b), "####\n#..#\n#..#\n####\n");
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
        b.Flow();
        EXPECT_FALSE(b.IsSolved());
        for (int x = 0; x < BOARD_SIZE; x++)
            for (int y = 0; y < BOARD_SIZE; y++)
                b.watered[x][y] = 1;
        EXPECT_FALSE(b.IsSolved());
    }
}

TEST(Flow, WaterNeverLeavesThePlayArea)
{
    // A tile just outside the play area that would join the row stays dry,
    // on whichever side of the play area it lies.
    Layout layout = {{{21, 6, 16, 23}}, 1, 0, "###.\n"};
    for (int turn = 0; turn < 4; turn++, layout = Turned(layout)) {
        SCOPED_TRACE(std::string("facing ") + kFacing[turn]);
        Board b = BoardWith(3, 3, layout.rows, 3 + layout.sourceColumn, 3 + layout.sourceRow);
        // The play area leaves out the outer tile (the last column or row once turned).
        const int outer[][2] = {{6, 3}, {3, 6}, {3, 3}, {3, 3}};
        if (turn == 0)
            b.maxX--;
        if (turn == 1)
            b.maxY--;
        if (turn == 2)
            b.minX++;
        if (turn == 3)
            b.minY++;
        b.Flow();
        EXPECT_EQ(b.watered[outer[turn][0]][outer[turn][1]], 0);
        EXPECT_EQ(fixtures::WateredCount(b), 3);
    }
}

TEST(Flow, FlowStartsAfresh)
{
    Board b = BoardWith(0, 0, {{6, 21}}, 0, 0);
    b.watered[1][0] = 1;
    b.watered[9][9] = 1;
    b.Flow();
    EXPECT_EQ(WaterMap(b), "#.\n");
    EXPECT_EQ(b.watered[9][9], 0);
}

TEST(Flow, FlowFromKeepsEarlierWaterAndDoesNotEnterIt)
{
    // Chain 21 - 6 - 16 - 23 with (2, 0) already watered: the flow from the
    // source stops there and never reaches (3, 0).
    Board b = BoardWith(0, 0, {{21, 6, 16, 23}}, 1, 0);
    b.watered[2][0] = 1;
    b.FlowFrom(1, 0);
    EXPECT_EQ(WaterMap(b), "###.\n");
}

TEST(Flow, NoPlayAreaIsSolvedAndNoSourceWatersNothing)
{
    Board empty;
    empty.Flow();
    EXPECT_EQ(fixtures::WateredCount(empty), 0);
    EXPECT_TRUE(empty.IsSolved());

    Board noSource = BoardWith(0, 0, {{21, 6, 23}}, -1, -1);
    noSource.Flow();
    EXPECT_EQ(fixtures::WateredCount(noSource), 0);
    EXPECT_FALSE(noSource.IsSolved());
}

TEST(Flow, AnEmptySourceCellIsMarkedAndOpensNowhere)
{
    // The neighbours all open toward the empty source cell (1, 1).
    Board b = BoardWith(0, 0, {{0, 24, 0}, {21, 0, 23}, {0, 22, 0}}, 1, 1);
    b.Flow();
    EXPECT_EQ(WaterMap(b), "...\n.#.\n...\n");
    EXPECT_FALSE(b.IsSolved());
}

TEST(Flow, NumbersOutsideTheCatalogueOpenNowhere)
{
    // Boards are only filled from the catalogue, but nothing may read past it.
    Board b = BoardWith(0, 0, {{6, 99, 23}, {-5, 0, 0}}, 0, 0);
    b.Flow();
    EXPECT_EQ(WaterMap(b), "#..\n...\n");
    EXPECT_FALSE(b.IsSolved());

    Board sourceOnJunk = BoardWith(0, 0, {{1000, 23}}, 0, 0);
    sourceOnJunk.Flow();
    EXPECT_EQ(WaterMap(sourceOnJunk), "#.\n");
}
