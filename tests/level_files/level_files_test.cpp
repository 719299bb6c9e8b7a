// The game's reading of its level files and solutions from
// ./levels/<game type>/<level type>/level<n>.lev and .sol: found by their
// path, a missing one ending a set in silence, one that is there but gives no
// level named on stderr with why, the board left as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/level_files.h"
#include "harness/as_a_player.h"
#include "harness/board_fixtures.h"
#include "harness/captured_stream.h"
#include "harness/level_text.h"
#include "harness/run_dir.h"
#include "puzzle/board.h"
#include "puzzle/game_types.h"
#include "puzzle/moves_list.h"

using fixtures::SameBoard;
using harness::LevelText;

namespace {

using fixtures::ExpectBounds;
using fixtures::LoadedBoard;

std::vector<int> EmptyLevel()
{
    return std::vector<int>(100, 0);
}

void Put(std::vector<int> &level, int x, int y, int tile)
{
    level[y * 10 + x] = tile;
}

// A run directory whose ./levels folder is the test's own.
struct LevelDir {
    harness::RunDir dir;
    LevelDir() { dir.Remove("levels"); }
    void Write(const std::string &path, const std::string &text) { dir.Write(path, text); }
};

}  // namespace

TEST(LevelFiles, EveryGameTypeAndLevelTypeHasItsOwnFolder)
{
    LevelDir levels;
    const char *games[] = {"rotating", "sliding", "slidingrotating"};
    const char *sets[] = {"tutorial", "easy", "medium", "hard", "custom"};
    // Each file holds one tile at a cell of its own, numbered by its place.
    for (int g = 0; g < 3; g++) {
        for (int l = 0; l < 5; l++) {
            std::vector<int> level = EmptyLevel();
            Put(level, l, g, 11 + g);
            levels.Write(std::string("levels/") + games[g] + "/" + sets[l] + "/level12.lev", LevelText(level));
        }
    }
    for (int g = 0; g < 3; g++) {
        for (int l = 0; l < 5; l++) {
            Board b;
            ASSERT_TRUE(LoadLevelFile(g, l, 12, &b)) << games[g] << "/" << sets[l];
            EXPECT_EQ(b.tiles[l][g], 11 + g) << games[g] << "/" << sets[l];
            ExpectBounds(b, l, g, l, g);
            EXPECT_FALSE(LoadLevelFile(g, l, 1, &b)) << "level1 does not exist";
            EXPECT_FALSE(LoadLevelFile(g, l, 120, &b));
        }
    }
}

TEST(LevelFiles, SlidingHardLevelThreeIsReadFromItsPath)
{
    LevelDir levels;
    std::vector<int> level = EmptyLevel();
    Put(level, 2, 2, 6);
    levels.Write("levels/sliding/hard/level3.lev", LevelText(level));
    Board b;
    EXPECT_TRUE(LoadLevelFile(1, 3, 3, &b));
    EXPECT_EQ(b.tiles[2][2], 6);
    Board other;
    EXPECT_FALSE(LoadLevelFile(0, 3, 3, &other));
    EXPECT_FALSE(LoadLevelFile(2, 3, 3, &other));
    EXPECT_FALSE(LoadLevelFile(1, 2, 3, &other));
    // A random set, or a type the game does not have, has no file at all.
    EXPECT_FALSE(LoadLevelFile(1, LEVEL_RANDOM_EASY, 3, &other));
    EXPECT_FALSE(LoadLevelFile(GAME_TYPE_COUNT, 3, 3, &other));
    EXPECT_TRUE(SameBoard(other, Board()));
}

TEST(LevelFiles, AMissingOrUnreadableFileLeavesTheBoardAsItWas)
{
    LevelDir levels;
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
        const Board before = b;
        harness::CapturedStream err(2);
        EXPECT_FALSE(LoadLevelFile(l.game, l.type, l.number, &b)) << l.game << "/" << l.type << "/" << l.number;
        err.Text();
        EXPECT_TRUE(SameBoard(b, before)) << l.game << "/" << l.type << "/" << l.number;
    }
}

// Each case: the file as an editor left it, whether the game reads a level
// from it, and the one line it prints when it does not.
TEST(LevelFiles, WhatStandsBeforeTheFirstNumberIsSaid)
{
    std::vector<int> numbers = EmptyLevel();
    Put(numbers, 4, 4, 6);
    const std::string level = LevelText(numbers);
    const std::string path = "./levels/rotating/easy/level1.lev";
    const struct {
        const char *what;
        std::string content;
        bool loads;
        std::string said;  // on stderr, after the file's path
    } cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + level, true, ""},
        {"a stray character", "x" + level, false,
         ": no level read: line 1, column 1: \"x0\" where the first tile number should be\n"},
        {"text after blank lines", "\xEF\xBB\xBF\n\n  level one\n" + level, false,
         ": no level read: line 3, column 3: \"level\" where the first tile number should be\n"},
        {"nothing", "", false, ": no level read: line 1, column 1: the file ends before its first tile number\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LevelDir levels;
        levels.Write("levels/rotating/easy/level1.lev", c.content);
        Board b = LoadedBoard();
        const Board before = b;
        harness::CapturedStream err(2);
        EXPECT_EQ(c.loads, LoadLevelFile(0, 1, 1, &b));
        EXPECT_EQ(c.said.empty() ? "" : path + c.said, err.Text());
        if (c.loads) {
            EXPECT_EQ(6, b.tiles[4][4]);
            ExpectBounds(b, 4, 4, 4, 4);
        } else {
            EXPECT_TRUE(SameBoard(b, before));
        }
    }
}

TEST(LevelFiles, AFileThatIsThereButCannotBeReadIsNamed)
{
    LevelDir levels;
    levels.Write("levels/rotating/easy/level1.lev/inside", "");
    levels.Write("levels/rotating/easy/level2.lev", LevelText(EmptyLevel()));
    chmod((levels.dir.path() + "/levels/rotating/easy/level2.lev").c_str(), 0);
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
        harness::AsAPlayer player;
        ASSERT_TRUE(player.ok());
        harness::CapturedStream err(2);
        EXPECT_FALSE(LoadLevelFile(0, c.type, c.number, &b));
        EXPECT_EQ(c.said, err.Text());
        EXPECT_TRUE(SameBoard(b, before));
    }
}

TEST(LevelFiles, TheKnownWayIsTheSolutionBesideTheLevel)
{
    LevelDir levels;
    levels.Write("levels/sliding/medium/level2.sol", "# the way\nslide 3 0\n\ncw 4 5\n");
    levels.Write("levels/sliding/medium/level3.sol", "slide 3 0\nhop 1 1\n");
    levels.Write("levels/sliding/medium/level4.sol/inside", "");
    std::vector<Move> moves;
    ASSERT_TRUE(ReadKnownWayFile(GAME_SLIDING, LEVEL_MEDIUM, 2, &moves));
    EXPECT_EQ(MoveListText(moves), "slide 3 0\ncw 4 5\n");
    // None there, none that reads as moves, a set without files: no way,
    // and nothing left of the one asked before.
    const struct { int game, type, number; } none[] = {
        {GAME_SLIDING, LEVEL_MEDIUM, 1},
        {GAME_SLIDING, LEVEL_MEDIUM, 3},
        {GAME_ROTATING, LEVEL_MEDIUM, 2},
        {GAME_SLIDING, LEVEL_RANDOM_MEDIUM, 2},
    };
    for (const auto &c : none) {
        ASSERT_TRUE(ReadKnownWayFile(GAME_SLIDING, LEVEL_MEDIUM, 2, &moves));
        EXPECT_FALSE(ReadKnownWayFile(c.game, c.type, c.number, &moves)) << c.game << "/" << c.type << "/" << c.number;
        EXPECT_TRUE(moves.empty());
    }
    // A folder in the file's place holds no moves to follow.
    ReadKnownWayFile(GAME_SLIDING, LEVEL_MEDIUM, 4, &moves);
    EXPECT_TRUE(moves.empty());
}
