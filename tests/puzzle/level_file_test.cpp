// Level files as the model reads them: their text (ReadLevelText) and the
// path that names each (LevelFilePath). Opening them is the game's
// (tests/level_files).
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "harness/board_fixtures.h"
#include "harness/level_text.h"
#include "puzzle/board.h"
#include "puzzle/board_cells.h"
#include "puzzle/game_types.h"
#include "puzzle/level_file.h"
#include "puzzle/level_paths.h"

using fixtures::SameBoard;
using harness::LevelText;

namespace {

using fixtures::ExpectBounds;
using fixtures::LoadedBoard;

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

// The game's reading as it always was: the C library's scanf("%d,") on the
// file, a number that cannot be read repeating the last one, a number
// outside the catalogue an empty cell. False when the first cannot be read.
bool ReadAsScanfDoes(const std::string &bytes, int values[BOARD_SIZE * BOARD_SIZE])
{
    FILE *file = fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
    if (!file)
        return false;
    unsigned char mark[3];
    if (fread(mark, 1, 3, file) != 3 || mark[0] != 0xEF || mark[1] != 0xBB || mark[2] != 0xBF)
        fseek(file, 0, SEEK_SET);
    int last = 0;
    bool read = true;
    for (int k = 0; k < BOARD_SIZE * BOARD_SIZE && read; k++) {
        int v;
        if (fscanf(file, "%d,", &v) == 1)
            last = IsTileNumber(v) ? v : 0;
        else if (k == 0)
            read = false;
        values[k] = last;
    }
    fclose(file);
    return read;
}

}  // namespace

TEST(LevelFilePath, EveryGameTypeAndLevelTypeHasItsOwnFolder)
{
    const char *games[] = {"rotating", "sliding", "slidingrotating"};
    const char *sets[] = {"tutorial", "easy", "medium", "hard", "custom"};
    for (int g = 0; g < 3; g++) {
        for (int l = 0; l < 5; l++) {
            const std::string folder = std::string("./levels/") + games[g] + "/" + sets[l] + "/";
            EXPECT_EQ(LevelFilePath(g, l, 12, "lev"), folder + "level12.lev");
            EXPECT_EQ(LevelFilePath(g, l, 1, "sol"), folder + "level1.sol");
        }
        // The random sets have no files.
        for (int l = LEVEL_RANDOM_EASY; l <= LEVEL_RANDOM_HARD; l++)
            EXPECT_EQ(LevelFilePath(g, l, 1, "lev"), "") << games[g] << " " << l;
    }
    EXPECT_EQ(LevelFilePath(1, 3, 3, "lev"), "./levels/sliding/hard/level3.lev");
    EXPECT_EQ(LevelFilePath(GAME_TYPE_COUNT, 1, 1, "lev"), "");
    EXPECT_EQ(LevelFilePath(-1, 1, 1, "lev"), "");
    EXPECT_EQ(LevelFilePath(0, LEVEL_TYPE_COUNT, 1, "lev"), "");
    EXPECT_EQ(LevelFilePath(0, -1, 1, "sol"), "");
}

TEST(LevelFile, ReadsRowByRowAndFindsBoundsAndSource)
{
    struct Case {
        const char *name;
        std::vector<std::vector<int>> tiles;  // {x, y, tile}
        int minX, minY, maxX, maxY, sourceX, sourceY;
    } cases[] = {
        {"all empty", {}, 10, 10, -1, -1, -1, -1},
        {"single tile", {{4, 7, 15}}, 4, 7, 4, 7, -1, -1},
        {"corners", {{0, 0, 17}, {9, 9, 19}}, 0, 0, 9, 9, -1, -1},
        {"last source wins", {{3, 2, 26}, {6, 8, 5}, {7, 8, 25}}, 3, 2, 7, 8, 6, 8},
        {"source range", {{1, 1, 10}, {2, 1, 11}, {3, 1, 25}, {4, 1, 21}}, 1, 1, 4, 1, 1, 1},
    };
    for (const Case &c : cases) {
        std::vector<int> level = EmptyLevel();
        for (const auto &t : c.tiles)
            Put(level, t[0], t[1], t[2]);
        Board b;
        ASSERT_TRUE(ReadLevelText(LevelText(level), &b)) << c.name;
        for (int y = 0; y < 10; y++)
            for (int x = 0; x < 10; x++)
                ASSERT_EQ(b.tiles[x][y], level[y * 10 + x]) << c.name << " at " << x << "," << y;
        ExpectBounds(b, c.minX, c.minY, c.maxX, c.maxY);
        EXPECT_EQ(b.sourceX, c.sourceX) << c.name;
        EXPECT_EQ(b.sourceY, c.sourceY) << c.name;
    }
}

TEST(LevelFile, ALevelWithoutSourceKeepsTheEarlierSourceAndLeavesWaterAlone)
{
    std::vector<int> level = EmptyLevel();
    Put(level, 5, 5, 21);
    Put(level, 6, 5, 23);
    Board b = LoadedBoard();
    ASSERT_TRUE(ReadLevelText(LevelText(level), &b));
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
    const std::string texts[3] = {LevelText(level, 10), LevelText(level, 100), LevelText(level, 7)};
    for (int i = 0; i < 3; i++)
        ASSERT_TRUE(ReadLevelText(texts[i], &loaded[i]));
    EXPECT_TRUE(SameBoard(loaded[0], loaded[1]));
    EXPECT_TRUE(SameBoard(loaded[0], loaded[2]));
    ExpectBounds(loaded[0], 3, 4, 4, 5);
    EXPECT_TRUE(loaded[0].IsSolved());
}

TEST(LevelFile, NumbersOutsideTheCatalogueBecomeEmptyCells)
{
    std::vector<int> level = EmptyLevel();
    Put(level, 0, 0, 27);
    Put(level, 9, 9, -1);
    Put(level, 5, 0, 1000000);
    Put(level, 4, 4, 15);
    Put(level, 4, 5, 26);
    Board b;
    ASSERT_TRUE(ReadLevelText(LevelText(level), &b));
    EXPECT_EQ(b.tiles[0][0], 0);
    EXPECT_EQ(b.tiles[9][9], 0);
    EXPECT_EQ(b.tiles[5][0], 0);
    ExpectBounds(b, 4, 4, 4, 5);
    EXPECT_EQ(b.sourceX, 4);
    EXPECT_EQ(b.sourceY, 5);
}

TEST(LevelFile, ATextWithoutAFirstNumberLeavesTheBoardAsItWas)
{
    for (const char *text : {"", "level,7,7,7,\n", "\n\n   \n", ",5,5,5,"}) {
        Board b = LoadedBoard();
        const Board before = b;
        std::string why;
        EXPECT_FALSE(ReadLevelText(text, &b, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
        EXPECT_TRUE(SameBoard(b, before)) << text;
    }
}

// Each case: the file as an editor left it, whether a level is read from it,
// and why not when it is not (the game prints it after the file's path).
TEST(LevelFile, WhatStandsBeforeTheFirstNumber)
{
    std::vector<int> numbers = EmptyLevel();
    Put(numbers, 4, 4, 6);
    const std::string level = LevelText(numbers);
    const struct {
        const char *what;
        std::string content;
        bool loads;
        std::string why;
    } cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + level, true, ""},
        {"blank lines", "\n\n" + level, true, ""},
        {"white space, a mark and line ends of another system", "\xEF\xBB\xBF \r\n\t\r\n" + level, true, ""},
        {"a stray character", "x" + level, false, "line 1, column 1: \"x0\" where the first tile number should be"},
        {"text after blank lines", "\xEF\xBB\xBF\n\n  level one\n" + level, false,
         "line 3, column 3: \"level\" where the first tile number should be"},
        {"a long word", "abcdefghijklmnopq" + level, false,
         "line 1, column 1: \"abcdefghijkl...\" where the first tile number should be"},
        {"a word of exactly the shown length", "abcdefghijkl " + level, false,
         "line 1, column 1: \"abcdefghijkl\" where the first tile number should be"},
        {"half a byte-order mark", "\xEF\xBB" + level, false,
         "line 1, column 1: \"\xEF\xBB" "0\" where the first tile number should be"},
        {"a sign without a number", "-,1," + level, false,
         "line 1, column 1: \"-\" where the first tile number should be"},
        {"nothing", "", false, "line 1, column 1: the file ends before its first tile number"},
        {"only a mark and white space", "\xEF\xBB\xBF\n \n  ", false,
         "line 3, column 3: the file ends before its first tile number"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Board b = LoadedBoard();
        const Board before = b;
        std::string why = "untouched";
        EXPECT_EQ(c.loads, ReadLevelText(c.content, &b, &why));
        if (c.loads) {
            EXPECT_EQ("untouched", why);
            EXPECT_EQ(6, b.tiles[4][4]);
            ExpectBounds(b, 4, 4, 4, 4);
        } else {
            EXPECT_EQ(c.why, why);
            EXPECT_TRUE(SameBoard(b, before));
        }
    }
}

TEST(LevelFile, ANumberThatCannotBeReadRepeatsTheLastOne)
{
    // A short file: the last number fills every remaining cell.
    {
        std::vector<int> start(25, 0);
        start[24] = 16;  // cell (4, 2)
        Board b;
        ASSERT_TRUE(ReadLevelText(LevelText(start), &b));
        EXPECT_EQ(b.tiles[3][2], 0);
        for (int k = 24; k < 100; k++)
            ASSERT_EQ(b.tiles[k % 10][k / 10], 16) << "cell " << k;
        ExpectBounds(b, 0, 2, 9, 9);
        EXPECT_EQ(b.sourceX, -1);
    }
    // Text in the middle: reading stops there and the last source repeated
    // to the end makes the bottom-right cell the source.
    {
        Board b;
        ASSERT_TRUE(ReadLevelText("0,0,0,0,0,0,0,0,0,0,\n0,0,0,5,oops,1,1,\n", &b));
        EXPECT_EQ(b.tiles[2][1], 0);
        EXPECT_EQ(b.tiles[3][1], 5);
        EXPECT_EQ(b.tiles[4][1], 5);
        EXPECT_EQ(b.tiles[9][9], 5);
        ExpectBounds(b, 0, 1, 9, 9);
        EXPECT_EQ(b.sourceX, 9);
        EXPECT_EQ(b.sourceY, 9);
    }
}

// The text is read number for number as the C library's scanf("%d,") read
// the file before: where a comma is missing, a sign stands alone, a number
// overflows, a NUL or a mark falls in the middle.
TEST(LevelFile, ReadsEveryTextAsScanfReadTheFile)
{
    std::vector<std::string> texts = {
        "5 ,6,7,",          "5,,6,",        "--5,6,",          "-x5,6,",         "+7,+-8,9,",
        "3,-,4,",           "12abc,13,",    "0x11,",           "4294967297,",    "99999999999999999999,2,",
        "-4294967295,",     "7,\v8,\f9,",   std::string("5,\0,6,", 6),         "\xEF\xBB\xBF\xEF\xBB\xBF" "1,",
        " 1 , 2 , 3 ,",     "1\n,2,",       "26,25,24,23,-0,", "1,2,3",          "8,9,10,,,",
    };
    // And many more made of the characters that matter, at random but the
    // same on every run.
    const char alphabet[] = {'0', '1', '5', '2', '6', ',', ',', ' ', '\n', '-', '+', 'x', '\t'};
    uint32_t state = 12345;
    for (int t = 0; t < 3000; t++) {
        std::string text;
        const int length = (int)(state % 60);
        for (int i = 0; i < length; i++) {
            state = state * 1103515245u + 12345u;
            text += alphabet[(state >> 16) % sizeof alphabet];
        }
        state = state * 1103515245u + 12345u;
        texts.push_back(text);
    }
    for (const std::string &text : texts) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        int expected[BOARD_SIZE * BOARD_SIZE];
        const bool reads = ReadAsScanfDoes(text, expected);
        Board b = LoadedBoard();
        const Board before = b;
        ASSERT_EQ(reads, ReadLevelText(text, &b));
        if (!reads) {
            ASSERT_TRUE(SameBoard(b, before));
            continue;
        }
        for (int k = 0; k < BOARD_SIZE * BOARD_SIZE; k++)
            ASSERT_EQ(b.tiles[k % BOARD_SIZE][k / BOARD_SIZE], expected[k]) << "cell " << k;
    }
}
