// Undo, redo and restart over turns and slides, and the tile locks, played
// as the player would on a small board of every kind of move.
#include <gtest/gtest.h>
#include <string.h>

#include <sstream>
#include <string>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/move_history.h"
#include "harness/board_fixtures.h"

using fixtures::BoardWith;
using fixtures::TileMap;

namespace {

// A 3x3 play area at (2, 2) with the source in its middle: row 3 and column
// 3 never slide; column 2 slides from (2, 1) and (2, 5), row 4 from (1, 4)
// and (5, 4). Every tile differs, so every slide shows.
Board Start()
{
    return BoardWith(2, 2, {{11, 17, 21}, {15, 5, 16}, {12, 18, 22}}, 3, 3);
}

std::string Locks(const Board &b)
{
    std::string map;
    for (int y = 0; y < BOARD_SIZE; y++)
        for (int x = 0; x < BOARD_SIZE; x++)
            if (b.locked[x][y])
                map += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return map;
}

bool SameTiles(const Board &a, const Board &b)
{
    return memcmp(a.tiles, b.tiles, sizeof a.tiles) == 0;
}

struct Case {
    const char *name;
    // One action a line: "cw X Y", "ccw X Y", "slide X Y", "lock X Y",
    // "undo", "redo", "restart"; a leading '!' says the action is refused.
    const char *play;
    int moves;      // the count at the end
    int sameAs;     // the tiles at the end are those after this action (0 based), -1 the start
    const char *locks;  // the locked cells at the end
};

const Case kCases[] = {
    {"turns undone one by one", "cw 2 2\ncw 2 2\nccw 4 4\nundo\nundo", 1, 0, ""},
    {"slides undone slide back", "slide 2 1\nslide 1 4\nundo\nundo", 0, -1, ""},
    {"slides the other way undone", "slide 2 5\nslide 5 4\nundo", 1, 0, ""},
    {"turns and slides undone and redone", "cw 2 2\nslide 2 1\nccw 4 2\nundo\nundo\nredo", 2, 1, ""},
    {"undo at the start does nothing", "!undo\n!redo", 0, -1, ""},
    {"undo never goes past the start", "cw 4 4\nundo\n!undo", 0, -1, ""},
    {"redo at the end does nothing", "cw 4 4\n!redo", 1, 0, ""},
    {"a new move drops the redo steps", "cw 2 2\ncw 4 2\nundo\nccw 4 4\n!redo", 2, 3, ""},
    {"a new move after undoing everything", "cw 2 2\nundo\nslide 2 1\n!redo\nundo\n!undo", 0, -1, ""},
    {"restart goes back to the start", "cw 2 2\nslide 2 1\nrestart", 0, -1, ""},
    {"a restart is undone in one step", "cw 2 2\nslide 2 1\nrestart\nundo", 2, 1, ""},
    {"a restart is redone", "cw 2 2\nslide 2 1\nrestart\nundo\nredo", 0, -1, ""},
    {"moves after a restart count from 0", "cw 2 2\ncw 2 2\nrestart\nccw 4 4", 1, 3, ""},
    {"undo through a restart to the start", "cw 2 2\nrestart\nundo\nundo\n!undo", 0, -1, ""},
    {"a new move after an undone restart drops it", "cw 2 2\nrestart\nundo\ncw 4 4\n!redo\nundo", 1, 0, ""},
    {"nothing to restart at the start", "!restart\n!undo", 0, -1, ""},
    {"a restart after turns that came round again", "cw 4 4\ncw 4 4\ncw 4 4\ncw 4 4\nrestart\nundo", 4, 3, ""},
    {"a refused move is no step", "!cw 0 0\n!slide 3 1\n!slide 0 0\ncw 2 2\nundo", 0, -1, ""},
    {"a locked tile does not turn", "lock 2 2\n!cw 2 2\n!ccw 2 2\n!undo", 0, 0, "(2,2)"},
    {"a lock is no move and no step", "cw 4 4\nlock 2 2\nundo", 0, -1, "(2,2)"},
    {"unlocked, the tile turns again", "lock 2 2\nlock 2 2\ncw 2 2", 1, 2, ""},
    {"an empty cell takes no lock", "!lock 0 0\n!lock 2 1", 0, -1, ""},
    {"a lock slides with its column", "lock 2 2\nslide 2 1\n!cw 2 4", 1, 1, "(2,4)"},
    {"a lock slides with its row", "lock 2 4\nslide 5 4\n!ccw 3 4\ncw 2 4", 2, 3, "(3,4)"},
    {"a slide undone brings the lock back", "lock 2 2\nslide 2 1\nundo\n!cw 2 2", 0, 0, "(2,2)"},
    {"undo turns back a tile locked since", "cw 2 2\nlock 2 2\nundo\nredo", 1, 0, "(2,2)"},
    {"restart forgets the locks", "lock 4 4\ncw 2 2\nrestart", 0, -1, ""},
    {"undoing a restart brings the locks back", "lock 4 4\ncw 2 2\nrestart\nundo", 1, 1, "(4,4)"},
    {"a restart of locks alone", "lock 4 4\nrestart\nundo\n!cw 4 4", 0, 0, "(4,4)"},
    {"undo back through two restarts, each to its own board",
     "cw 2 2\nslide 2 1\nrestart\nccw 4 4\nrestart\nundo\nundo\nundo", 2, 1, ""},
    {"undo back through two restarts to the start", "cw 2 2\nrestart\nccw 4 4\nrestart\nundo\nundo\nundo\nundo\n!undo", 0,
     -1, ""},
    {"two restarts undone and redone", "cw 2 2\nrestart\nccw 4 4\nrestart\nundo\nundo\nundo\nredo\nredo", 1, 2, ""},
};

// Named in the test's output by what it plays.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class History : public testing::TestWithParam<Case> {};

TEST_P(History, PlaysOut)
{
    const Case &c = GetParam();
    Board board = Start();
    const Board start = board;
    MoveHistory history;
    history.Begin(board);
    std::vector<Board> after;
    std::istringstream lines(c.play);
    std::string line;
    while (std::getline(lines, line)) {
        const bool refused = line[0] == '!';
        std::istringstream words(refused ? line.substr(1) : line);
        std::string op;
        int x = -1, y = -1;
        words >> op >> x >> y;
        bool done = false;
        if (op == "cw") done = history.Turn(board, x, y, true);
        else if (op == "ccw") done = history.Turn(board, x, y, false);
        else if (op == "slide") done = history.Slide(board, x, y);
        else if (op == "lock") done = board.ToggleLock(x, y);
        else if (op == "undo") done = history.Undo(board);
        else if (op == "redo") done = history.Redo(board);
        else if (op == "restart") done = history.Restart(board);
        else FAIL() << "unknown action " << line;
        EXPECT_EQ(done, !refused) << line;
        after.push_back(board);
    }
    EXPECT_EQ(history.Moves(), c.moves);
    const Board &expected = c.sameAs < 0 ? start : after.at(c.sameAs);
    EXPECT_TRUE(SameTiles(board, expected)) << TileMap(board) << "expected\n" << TileMap(expected);
    EXPECT_EQ(Locks(board), c.locks);
}

INSTANTIATE_TEST_SUITE_P(Sequences, History, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &info) {
                             std::string name;
                             for (const char *p = info.param.name; *p; p++)
                                 name += isalnum((unsigned char)*p) ? *p : '_';
                             return name;
                         });

TEST(History, TheCountFollowsTheLineOnTheBoard)
{
    // Undo lowers the count by one and redo raises it, at every step of a
    // long line of turns and slides.
    Board board = Start();
    MoveHistory history;
    history.Begin(board);
    const int cells[][2] = {{2, 2}, {2, 1}, {4, 4}, {1, 4}, {4, 2}, {2, 5}};
    for (int i = 0; i < 30; i++) {
        const int *c = cells[i % 6];
        ASSERT_TRUE(c[1] == 1 || c[1] == 5 || c[0] == 1 ? history.Slide(board, c[0], c[1])
                                                        : history.Turn(board, c[0], c[1], i % 2 == 0));
        EXPECT_EQ(history.Moves(), i + 1);
    }
    for (int i = 30; i > 0; i--) {
        ASSERT_TRUE(history.Undo(board));
        EXPECT_EQ(history.Moves(), i - 1);
    }
    EXPECT_TRUE(SameTiles(board, Start())) << TileMap(board);
    for (int i = 0; i < 30; i++) {
        ASSERT_TRUE(history.Redo(board));
        EXPECT_EQ(history.Moves(), i + 1);
    }
}

// Levels without a source (a custom level may have none) whose play area
// touches the grid's edge: the arrow that takes a slide back lies off the
// grid, at -1 or at 10, where no player presses it, and undo presses it all
// the same.
TEST(History, SlidesAtTheGridsEdgeWithoutASourceAreUndoneAndRedone)
{
    const fixtures::Rows rows = {{11, 17, 21}, {15, 5, 16}, {12, 18, 22}};
    struct Area {
        const char *where;
        int left, top;
    } areas[] = {{"top left corner", 0, 0}, {"bottom right corner", 7, 7}};
    for (const Area &a : areas) {
        const Board start = BoardWith(a.left, a.top, rows, -1, -1);
        // Every arrow of every line, both ends.
        std::vector<std::pair<int, int>> arrows;
        for (int i = 0; i < 3; i++) {
            arrows.push_back({a.left + i, a.top - 1});
            arrows.push_back({a.left + i, a.top + 3});
            arrows.push_back({a.left - 1, a.top + i});
            arrows.push_back({a.left + 3, a.top + i});
        }
        for (const auto &arrow : arrows) {
            if (arrow.first < 0 || arrow.first >= BOARD_SIZE || arrow.second < 0 || arrow.second >= BOARD_SIZE)
                continue;  // off the grid: no arrow the player could press
            SCOPED_TRACE(std::string(a.where) + ", arrow " + std::to_string(arrow.first) + "," +
                         std::to_string(arrow.second));
            Board board = start;
            MoveHistory history;
            history.Begin(board);
            ASSERT_TRUE(history.Slide(board, arrow.first, arrow.second));
            const Board slid = board;
            ASSERT_FALSE(SameTiles(slid, start));
            EXPECT_TRUE(history.Undo(board));
            EXPECT_EQ(history.Moves(), 0);
            EXPECT_TRUE(SameTiles(board, start)) << TileMap(board);
            EXPECT_TRUE(history.Redo(board));
            EXPECT_EQ(history.Moves(), 1);
            EXPECT_TRUE(SameTiles(board, slid)) << TileMap(board);
            EXPECT_TRUE(history.Undo(board));
            EXPECT_TRUE(SameTiles(board, start)) << TileMap(board);
        }
    }
}

// Where the board refuses to take a step back (or to make it again), undo and
// redo change nothing at all: no count dropped for a board left as it was.
TEST(History, AStepTheBoardRefusesLeavesBoardCountAndLineAsTheyWere)
{
    Board board = Start();
    MoveHistory history;
    history.Begin(board);
    ASSERT_TRUE(history.Turn(board, 2, 2, true));
    ASSERT_TRUE(history.Slide(board, 2, 1));
    // The play area gone (as a board that no longer has one): no line slides.
    Board refusing = board;
    refusing.minX = refusing.minY = BOARD_SIZE;
    refusing.maxX = refusing.maxY = -1;
    const Board before = refusing;
    EXPECT_FALSE(history.Undo(refusing));
    EXPECT_EQ(history.Moves(), 2);
    EXPECT_TRUE(fixtures::SameBoard(refusing, before));
    // The line is where it was: on the real board the slide still undoes.
    ASSERT_TRUE(history.Undo(board));
    EXPECT_EQ(history.Moves(), 1);
    refusing = board;
    refusing.minX = refusing.minY = BOARD_SIZE;
    refusing.maxX = refusing.maxY = -1;
    EXPECT_FALSE(history.Redo(refusing));
    EXPECT_EQ(history.Moves(), 1);
    EXPECT_TRUE(history.CanRedo());
    ASSERT_TRUE(history.Redo(board));
    EXPECT_EQ(history.Moves(), 2);
    EXPECT_FALSE(history.CanRedo());
}

TEST(History, BeginForgetsTheEarlierLevel)
{
    Board board = Start();
    MoveHistory history;
    history.Begin(board);
    history.Turn(board, 2, 2, true);
    history.Turn(board, 4, 4, true);
    history.Undo(board);
    const Board second = board;
    history.Begin(board);
    EXPECT_EQ(history.Moves(), 0);
    EXPECT_FALSE(history.Undo(board));
    EXPECT_FALSE(history.Redo(board));
    EXPECT_FALSE(history.Restart(board));
    EXPECT_TRUE(SameTiles(board, second));
}

TEST(OppositeArrow, EachArrowPairsWithTheOtherEndOfItsLine)
{
    const Board b = Start();
    const int pairs[][4] = {{2, 1, 2, 5}, {2, 5, 2, 1}, {1, 4, 5, 4}, {5, 4, 1, 4}, {4, 1, 4, 5}, {1, 2, 5, 2}};
    for (const auto &p : pairs) {
        int x, y;
        OppositeArrow(b, p[0], p[1], &x, &y);
        EXPECT_EQ(x, p[2]) << p[0] << "," << p[1];
        EXPECT_EQ(y, p[3]) << p[0] << "," << p[1];
    }
    int x, y;
    OppositeArrow(b, 3, 3, &x, &y);
    EXPECT_EQ(x, -1);
    OppositeArrow(b, 1, 1, &x, &y);  // a corner beside the play area is no arrow
    EXPECT_EQ(x, -1);
    OppositeArrow(Board(), 2, 1, &x, &y);  // no play area at all
    EXPECT_EQ(x, -1);
}

}  // namespace
