// Reading level files from ./levels/<game type>/<level type>/level<n>.lev.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "harness/as_a_player.h"
#include "harness/captured_stream.h"
#include "harness/run_dir.h"
#include "harness/level_text.h"
#include "puzzle/board.h"
#include "harness/board_fixtures.h"

using fixtures::SameBoard;
using harness::LevelText;

namespace {

// One number for each cell of the 10 by 10 board, with 0 for an empty cell.
std::vector<int> EmptyLevel()
{
    return std::vector<int>(100, 0);
}

void Put(std::vector<int> &level, int x, int y, int tile)
{
    // A level file runs row by row while Board::tiles is indexed by column first, so cell (4, 2)
    // is number 24 here and tiles[4][2] on the board. Nothing is checked: an x of 10 would land at
    // the start of the next row.
    level[y * 10 + x] = tile;
}

// A run directory whose ./levels folder is the test's own.
struct LevelDir {
    harness::RunDir dir;
    // Starts without any levels, so a load can only find what the test has written itself. Tests
    // that go through a table make a new one for each case, so no file is left from the case
    // before.
    LevelDir() { dir.Remove("levels"); }
    void Write(const std::string &path, const std::string &text) { dir.Write(path, text); }
};

// The bounds include their last cell, so a level of one tile has equal minimum and maximum.
void ExpectBounds(const Board &b, int minX, int minY, int maxX, int maxY)
{
    EXPECT_EQ(b.minX, minX);
    EXPECT_EQ(b.minY, minY);
    EXPECT_EQ(b.maxX, maxX);
    EXPECT_EQ(b.maxY, maxY);
}

// A board with a level on it, to show that a failed load changes nothing.
Board LoadedBoard()
{
    Board b = fixtures::BoardWith(3, 3, {{7, 20}, {18, 19}}, 3, 3);
    // Set by hand and not by Flow(), so a load that cleared or worked out the water again would be
    // noticed.
    b.watered[3][3] = 1;
    return b;
}

}  // namespace

TEST(LevelFile, EveryGameTypeAndLevelTypeHasItsOwnFolder)
{
    LevelDir levels;
    const char *games[] = {"rotating", "sliding", "slidingrotating"};
    const char *sets[] = {"tutorial", "easy", "medium", "hard", "custom"};
    // Each file holds one tile at a cell of its own, numbered by its place.
    for (int g = 0; g < 3; g++) {
        for (int l = 0; l < 5; l++) {
            std::vector<int> level = EmptyLevel();
            // Column gives the level type, row and tile value give the game type, so the board
            // itself tells which of the fifteen files was read.
            Put(level, l, g, 11 + g);
            levels.Write(std::string("levels/") + games[g] + "/" + sets[l] + "/level12.lev", LevelText(level));
        }
    }
    // Runs only after all fifteen files exist, so a folder mixed up with another gives a wrong
    // tile and not merely a missing file.
    for (int g = 0; g < 3; g++) {
        for (int l = 0; l < 5; l++) {
            Board b;
            ASSERT_TRUE(b.LoadLevel(g, l, 12)) << games[g] << "/" << sets[l];
            EXPECT_EQ(b.tiles[l][g], 11 + g) << games[g] << "/" << sets[l];
            ExpectBounds(b, l, g, l, g);
            // Only level12 was written; 1 and 120 share digits with it, so a name cut short or
            // matched in part would be caught.
            EXPECT_FALSE(b.LoadLevel(g, l, 1)) << "level1 does not exist";
            EXPECT_FALSE(b.LoadLevel(g, l, 120));
        }
    }
}

TEST(LevelFile, SlidingHardLevelThreeIsReadFromItsPath)
{
    LevelDir levels;
    std::vector<int> level = EmptyLevel();
    Put(level, 2, 2, 6);
    levels.Write("levels/sliding/hard/level3.lev", LevelText(level));
    Board b;
    EXPECT_TRUE(b.LoadLevel(1, 3, 3));
    EXPECT_EQ(b.tiles[2][2], 6);
    Board other;
    // Each of these three differs from the load above in the game type or the level type alone, so
    // neither may be ignored.
    EXPECT_FALSE(other.LoadLevel(0, 3, 3));
    EXPECT_FALSE(other.LoadLevel(2, 3, 3));
    EXPECT_FALSE(other.LoadLevel(1, 2, 3));
}

TEST(LevelFile, ReadsRowByRowAndFindsBoundsAndSource)
{
    struct Case {
        const char *name;
        std::vector<std::vector<int>> tiles;  // {x, y, tile}
        // An empty level keeps the bounds at 10 and -1, a minimum above the maximum, since no tile
        // narrows them. With several sources the last in reading order counts: in "last source
        // wins" the 26 in row 2 gives way to the 5 at (6, 8), and the 25 after it is no source.
        // The last row shows that 10 is a source while 11, 21 and 25 are not.
        int minX, minY, maxX, maxY, sourceX, sourceY;
    } cases[] = {
        {"all empty", {}, 10, 10, -1, -1, -1, -1},
        {"single tile", {{4, 7, 15}}, 4, 7, 4, 7, -1, -1},
        {"corners", {{0, 0, 17}, {9, 9, 19}}, 0, 0, 9, 9, -1, -1},
        {"last source wins", {{3, 2, 26}, {6, 8, 5}, {7, 8, 25}}, 3, 2, 7, 8, 6, 8},
        {"source range", {{1, 1, 10}, {2, 1, 11}, {3, 1, 25}, {4, 1, 21}}, 1, 1, 4, 1, 1, 1},
    };
    for (const Case &c : cases) {
        LevelDir levels;
        std::vector<int> level = EmptyLevel();
        for (const auto &t : c.tiles)
            Put(level, t[0], t[1], t[2]);
        levels.Write("levels/rotating/easy/level1.lev", LevelText(level));
        Board b;
        ASSERT_TRUE(b.LoadLevel(0, 1, 1)) << c.name;
        // Compares all hundred cells, so swapped rows and columns show up even where bounds and
        // source would happen to agree.
        for (int y = 0; y < 10; y++)
            for (int x = 0; x < 10; x++)
                ASSERT_EQ(b.tiles[x][y], level[y * 10 + x]) << c.name << " at " << x << "," << y;
        ExpectBounds(b, c.minX, c.minY, c.maxX, c.maxY);
        // Each case loads into a new Board, so -1 means that the level set no source.
        EXPECT_EQ(b.sourceX, c.sourceX) << c.name;
        EXPECT_EQ(b.sourceY, c.sourceY) << c.name;
    }
}

TEST(LevelFile, ALevelWithoutSourceKeepsTheEarlierSourceAndLeavesWaterAlone)
{
    LevelDir levels;
    std::vector<int> level = EmptyLevel();
    Put(level, 5, 5, 21);
    Put(level, 6, 5, 23);
    levels.Write("levels/rotating/custom/level1.lev", LevelText(level));
    // Brings a source at (3, 3) and water on that cell, neither of which the new level mentions.
    Board b = LoadedBoard();
    ASSERT_TRUE(b.LoadLevel(0, 4, 1));
    EXPECT_EQ(b.sourceX, 3);
    EXPECT_EQ(b.sourceY, 3);
    EXPECT_EQ(b.watered[3][3], 1);
    ExpectBounds(b, 5, 5, 6, 5);
    // The old source now lies outside the play area: the water goes nowhere.
    b.Flow();
    EXPECT_EQ(fixtures::WateredCount(b), 0);
    EXPECT_FALSE(b.IsSolved());
}

TEST(LevelFile, LineBreaksMayStandAnywhereBetweenNumbers)
{
    std::vector<int> level = EmptyLevel();
    Put(level, 3, 4, 7);
    Put(level, 4, 4, 20);
    Put(level, 3, 5, 18);
    Put(level, 4, 5, 19);
    Board loaded[3];
    // The same hundred numbers broken at different places. Seven does not divide a row of ten, so
    // there the breaks fall in the middle of rows, and a reader that took each line for a row
    // would go wrong.
    const std::string texts[3] = {LevelText(level, 10), LevelText(level, 100), LevelText(level, 7)};
    for (int i = 0; i < 3; i++) {
        LevelDir levels;
        levels.Write("levels/slidingrotating/medium/level2.lev", texts[i]);
        ASSERT_TRUE(loaded[i].LoadLevel(2, 2, 2));
    }
    EXPECT_TRUE(SameBoard(loaded[0], loaded[1]));
    EXPECT_TRUE(SameBoard(loaded[0], loaded[2]));
    ExpectBounds(loaded[0], 3, 4, 4, 5);
    // The four tiles make a closed 2 by 2 network, so the level counts as solved as soon as it is
    // loaded.
    EXPECT_TRUE(loaded[0].IsSolved());
}

TEST(LevelFile, NumbersOutsideTheCatalogueBecomeEmptyCells)
{
    LevelDir levels;
    std::vector<int> level = EmptyLevel();
    // 27 is the first number past the last tile, 26, which is still read below and is a source.
    Put(level, 0, 0, 27);
    Put(level, 9, 9, -1);
    Put(level, 5, 0, 1000000);
    Put(level, 4, 4, 15);
    Put(level, 4, 5, 26);
    levels.Write("levels/rotating/tutorial/level1.lev", LevelText(level));
    Board b;
    ASSERT_TRUE(b.LoadLevel(0, 0, 1));
    EXPECT_EQ(b.tiles[0][0], 0);
    EXPECT_EQ(b.tiles[9][9], 0);
    EXPECT_EQ(b.tiles[5][0], 0);
    // The refused numbers stand at the corners and in the top row. Had they counted as tiles, the
    // bounds would stretch from 0 to 9.
    ExpectBounds(b, 4, 4, 4, 5);
    EXPECT_EQ(b.sourceX, 4);
    EXPECT_EQ(b.sourceY, 5);
}

TEST(LevelFile, AMissingOrUnreadableFileLeavesTheBoardAsItWas)
{
    LevelDir levels;
    // None of the four files offers a number at its start: one is empty, one begins with a word,
    // one has only white space and one begins with a comma. The numbers after the word or the
    // comma must not be picked up.
    levels.Write("levels/rotating/easy/level1.lev", "");
    levels.Write("levels/rotating/easy/level2.lev", "level,7,7,7,\n");
    levels.Write("levels/rotating/easy/level3.lev", "\n\n   \n");
    levels.Write("levels/rotating/easy/level4.lev", ",5,5,5,");
    const struct { int game, type, number; } loads[] = {
        {0, 1, 1}, {0, 1, 2}, {0, 1, 3}, {0, 1, 4},  // nothing to read
        {0, 1, 5}, {1, 1, 1}, {0, 0, 1},             // no such file
    };
    for (const auto &l : loads) {
        Board b = LoadedBoard();
        // The whole board is compared with this copy, so a load that reset or filled part of it
        // before failing would be caught.
        const Board before = b;
        EXPECT_FALSE(b.LoadLevel(l.game, l.type, l.number)) << l.game << "/" << l.type << "/" << l.number;
        EXPECT_TRUE(SameBoard(b, before)) << l.game << "/" << l.type << "/" << l.number;
    }
}

// Each case: the file as an editor left it, whether the game reads a level
// from it, and the one line it prints when it does not.
TEST(LevelFile, WhatStandsBeforeTheFirstNumber)
{
    // Cell (0, 0) is empty, so the text begins with "0,". That is why the messages below show
    // "x0": the stray character and the first number read as one word, up to the comma.
    std::vector<int> numbers = EmptyLevel();
    Put(numbers, 4, 4, 6);
    const std::string level = LevelText(numbers);
    const std::string path = "./levels/rotating/easy/level1.lev";
    // Lines and columns count from 1, and when the file ends early they point just past its last
    // character. A quoted word is cut after twelve characters and gets three dots. The half mark
    // is split into two literals because a hex escape takes in every hex digit that follows, so
    // the 0 would become part of it.
    const struct {
        const char *what;
        std::string content;
        bool loads;
        std::string said;  // on stderr, after the file's path
    } cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + level, true, ""},
        {"blank lines", "\n\n" + level, true, ""},
        {"white space, a mark and line ends of another system", "\xEF\xBB\xBF \r\n\t\r\n" + level, true, ""},
        {"a stray character", "x" + level, false,
         ": no level read: line 1, column 1: \"x0\" where the first tile number should be\n"},
        {"text after blank lines", "\xEF\xBB\xBF\n\n  level one\n" + level, false,
         ": no level read: line 3, column 3: \"level\" where the first tile number should be\n"},
        {"a long word", "abcdefghijklmnopq" + level, false,
         ": no level read: line 1, column 1: \"abcdefghijkl...\" where the first tile number should be\n"},
        {"half a byte-order mark", "\xEF\xBB" + level, false,
         ": no level read: line 1, column 1: \"\xEF\xBB" "0\" where the first tile number should be\n"},
        {"a sign without a number", "-,1," + level, false,
         ": no level read: line 1, column 1: \"-\" where the first tile number should be\n"},
        {"nothing", "", false, ": no level read: line 1, column 1: the file ends before its first tile number\n"},
        {"only a mark and white space", "\xEF\xBB\xBF\n \n  ", false,
         ": no level read: line 3, column 3: the file ends before its first tile number\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LevelDir levels;
        levels.Write("levels/rotating/easy/level1.lev", c.content);
        Board b = LoadedBoard();
        const Board before = b;
        // Made just before the load, so it holds only what LoadLevel writes to descriptor 2, the
        // standard error stream.
        harness::CapturedStream err(2);
        EXPECT_EQ(c.loads, b.LoadLevel(0, 1, 1));
        EXPECT_EQ(c.said.empty() ? "" : path + c.said, err.Text());
        if (c.loads) {
            // The tile stays at (4, 4): a mark or blank lines in front take up no cells.
            EXPECT_EQ(6, b.tiles[4][4]);
            ExpectBounds(b, 4, 4, 4, 4);
        } else {
            EXPECT_TRUE(SameBoard(b, before));
        }
    }
}

TEST(LevelFile, AFileThatIsThereButCannotBeReadIsNamed)
{
    LevelDir levels;
    // Writing a file below it makes level1.lev a folder. It can be opened, but reading from it
    // fails, which is a different message from a file that cannot be opened.
    levels.Write("levels/rotating/easy/level1.lev/inside", "");
    levels.Write("levels/rotating/easy/level2.lev", LevelText(EmptyLevel()));
    chmod((levels.dir.path() + "/levels/rotating/easy/level2.lev").c_str(), 0);
    // With a plain file in place of the folder, no path below it exists. That counts as a missing
    // level and gives no message.
    levels.Write("levels/rotating/hard", "a file where the folder should be");
    const struct {
        int type, number;
        std::string said;
    } cases[] = {
        {1, 1, "./levels/rotating/easy/level1.lev: no level read: cannot be read: Is a directory\n"},
        {1, 2, "./levels/rotating/easy/level2.lev: no level read: cannot be opened: Permission denied\n"},
        {1, 3, ""},  // missing: the end of the set, nothing to say
        {3, 1, ""},  // no such folder
        {2, 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said);
        Board b = LoadedBoard();
        const Board before = b;
        // Permission bits do not hold root back, so the row with mode 0 needs the load to run as
        // an ordinary user. If that cannot be arranged the test stops here.
        harness::AsAPlayer player;
        ASSERT_TRUE(player.ok());
        harness::CapturedStream err(2);
        EXPECT_FALSE(b.LoadLevel(0, c.type, c.number));
        EXPECT_EQ(c.said, err.Text());
        EXPECT_TRUE(SameBoard(b, before));
    }
}

TEST(LevelFile, ANumberThatCannotBeReadRepeatsTheLastOne)
{
    // A short file: the last number fills every remaining cell.
    {
        LevelDir levels;
        std::vector<int> start(25, 0);
        // The last of 25 numbers, so the 75 cells after it have nothing of their own to read.
        start[24] = 16;  // cell (4, 2)
        levels.Write("levels/sliding/easy/level1.lev", LevelText(start));
        Board b;
        ASSERT_TRUE(b.LoadLevel(1, 1, 1));
        EXPECT_EQ(b.tiles[3][2], 0);
        for (int k = 24; k < 100; k++)
            ASSERT_EQ(b.tiles[k % 10][k / 10], 16) << "cell " << k;
        // From (4, 2) on every cell holds 16. Row 3 begins at x = 0, so the bounds span the full
        // width although row 2 is filled only from x = 4.
        ExpectBounds(b, 0, 2, 9, 9);
        EXPECT_EQ(b.sourceX, -1);
    }
    // Text in the middle: reading stops there and the last source repeated
    // to the end makes the bottom-right cell the source.
    {
        LevelDir levels;
        // Fourteen numbers are read, the last being the 5 at cell 13, or (3, 1). The two numbers
        // after the word are never reached.
        levels.Write("levels/sliding/easy/level1.lev", "0,0,0,0,0,0,0,0,0,0,\n0,0,0,5,oops,1,1,\n");
        Board b;
        ASSERT_TRUE(b.LoadLevel(1, 1, 1));
        EXPECT_EQ(b.tiles[2][1], 0);
        EXPECT_EQ(b.tiles[3][1], 5);
        EXPECT_EQ(b.tiles[4][1], 5);
        EXPECT_EQ(b.tiles[9][9], 5);
        ExpectBounds(b, 0, 1, 9, 9);
        // Cells 13 to 99 all hold 5, which is a source, and the last source read wins, so it ends
        // up at (9, 9) and not at (3, 1).
        EXPECT_EQ(b.sourceX, 9);
        EXPECT_EQ(b.sourceY, 9);
    }
}
