// Hints: pressed alone they solve every shipped level from its start within
// its par, every random level within its scramble, and every board reached
// by moves of the player's; a lock in the way is said and nothing moves; a
// hint is a step of the line of moves like any other.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "harness/board_fixtures.h"
#include "harness/level_text.h"
#include "harness/run_dir.h"
#include "puzzle/code_board.h"
#include "puzzle/game_types.h"
#include "puzzle/hint.h"
#include "puzzle/move_history.h"
#include "puzzle/moves_list.h"
#include "puzzle/record_rules.h"
#include "puzzle/rotating_solver.h"
#include "puzzle/sliding_solver.h"

namespace {

struct Level {
    int gameType, levelType, number;
    std::string Name() const { return RecordLevelName(gameType, levelType, number); }
};

// Every shipped level, read as the game reads it.
std::vector<Level> ShippedLevels()
{
    std::vector<Level> levels;
    Board board;
    for (int g = 0; g < GAME_TYPE_COUNT; g++)
        for (int l = 0; l < LEVEL_TYPE_COUNT; l++)
            if (LevelTypeFromFiles(l))
                for (int n = 1; harness::ReadLevelFile(g, l, n, &board); n++)
                    levels.push_back({g, l, n});
    return levels;
}

// A hint made the way play makes it: through the line of moves.
bool Make(MoveHistory &history, Board &board, const Move &m)
{
    if (m.kind == MOVE_SLIDE)
        return history.Slide(board, m.x, m.y);
    return history.Turn(board, m.x, m.y, m.kind == MOVE_CW);
}

struct Outcome {
    bool solved = false;
    int hints = 0;
    std::string stopped;  // why hints stopped before the board was solved
};

// Presses for hints (at most `limit`) until the board is solved. With
// `target`, the only solution of a rotating level: no hint may turn a tile
// that already faces its way.
Outcome HintsAlone(HintGuide &guide, MoveHistory &history, Board &board, int limit,
                   const Board *target = nullptr)
{
    Outcome out;
    while (!board.IsSolved() && out.hints < limit) {
        const Hint h = guide.Next(board, history.Line());
        if (h.kind != HINT_MOVE) {
            out.stopped = h.kind == HINT_LOCKED ? "a lock is in the way" : "no hint";
            return out;
        }
        if (target && target->tiles[h.move.x][h.move.y] == board.tiles[h.move.x][h.move.y]) {
            out.stopped = "turned a tile already right: " + MoveText(h.move);
            return out;
        }
        if (!Make(history, board, h.move)) {
            out.stopped = "the board refused " + MoveText(h.move);
            return out;
        }
        out.hints++;
    }
    out.solved = board.IsSolved();
    return out;
}

// The moves a player could make on this board in this game type: every
// turn of a tile of the play area, every arrow.
std::vector<Move> PlayerMoves(const Board &board, int gameType)
{
    std::vector<Move> moves;
    if (GameTypeTurns(gameType))
        for (int x = board.minX; x <= board.maxX; x++)
            for (int y = board.minY; y <= board.maxY; y++)
                if (board.tiles[x][y] > 0) {
                    moves.push_back({MOVE_CW, x, y});
                    moves.push_back({MOVE_CCW, x, y});
                }
    if (GameTypeSlides(gameType)) {
        const std::vector<Move> slides = SlideMoves(board);
        moves.insert(moves.end(), slides.begin(), slides.end());
    }
    return moves;
}

class Hints : public ::testing::Test {
protected:
    harness::RunDir run;
    std::vector<RecordEntry> pars = ReadRecordText(run.Read("levels/par.dat"));

    int Par(const Level &level) const
    {
        const RecordedLevel named = RecordedLevelOf(level.gameType, level.levelType, level.number, "");
        for (const RecordEntry &e : pars)
            if (e.level == named.level)
                return e.moves;
        return -1;
    }
};

// From every shipped level's start, hints alone solve it within its par;
// on a rotating level with one solution only, no hint turns a tile that is
// already right.
TEST_F(Hints, SolveEveryShippedLevelFromItsStartWithinPar)
{
    const std::vector<Level> levels = ShippedLevels();
    ASSERT_GT(levels.size(), 200u);
    int uniqueRotating = 0;
    for (const Level &level : levels) {
        SCOPED_TRACE(level.Name());
        Board board;
        ASSERT_TRUE(harness::ReadLevelFile(level.gameType, level.levelType, level.number, &board));
        std::vector<Move> known;
        ASSERT_TRUE(harness::ReadSolutionFile(level.gameType, level.levelType, level.number, &known));
        const int par = Par(level);
        ASSERT_GT(par, 0);
        Board target;
        bool unique = false;
        if (level.gameType == GAME_ROTATING) {
            const RotatingSearch all = SolveRotations(board, 2, 2000000);
            unique = all.complete && all.solutions == 1;
            if (unique) {
                memcpy(target.tiles, all.found[0].tiles, sizeof target.tiles);
                uniqueRotating++;
            }
        }
        HintGuide guide;
        guide.Begin(board, level.gameType, known);
        ASSERT_TRUE(guide.KnowsAWay());
        MoveHistory history;
        history.Begin(board);
        const Outcome out = HintsAlone(guide, history, board, par + 1, unique ? &target : nullptr);
        EXPECT_TRUE(out.solved) << out.stopped;
        EXPECT_LE(out.hints, par);
        EXPECT_EQ(history.Moves(), out.hints);
    }
    EXPECT_GT(uniqueRotating, 10);
}

// Boards the player reached by moves of their own (a random walk from each
// shipped level's start): hints alone solve them, never in more than taking
// the walk back and following the known way.
TEST_F(Hints, SolveBoardsReachedByThePlayersOwnMoves)
{
    srand(33);
    for (const Level &level : ShippedLevels()) {
        for (int walk = 0; walk < 2; walk++) {
            SCOPED_TRACE(level.Name() + " walk " + std::to_string(walk));
            Board board;
            ASSERT_TRUE(harness::ReadLevelFile(level.gameType, level.levelType, level.number, &board));
            std::vector<Move> known;
            ASSERT_TRUE(harness::ReadSolutionFile(level.gameType, level.levelType, level.number, &known));
            HintGuide guide;
            guide.Begin(board, level.gameType, known);
            MoveHistory history;
            history.Begin(board);
            const int steps = 1 + rand() % 12;
            for (int i = 0; i < steps; i++) {
                const std::vector<Move> moves = PlayerMoves(board, level.gameType);
                ASSERT_TRUE(Make(history, board, moves[rand() % moves.size()]));
            }
            if (board.IsSolved())
                continue;
            const int bound = history.Moves() + guide.KnownLength();
            const Outcome out = HintsAlone(guide, history, board, bound + 1);
            EXPECT_TRUE(out.solved) << out.stopped << "\n" << fixtures::TileMap(board);
            EXPECT_LE(out.hints, bound);
        }
    }
}

// Random levels of every game type and size: from the start within the
// scramble's length, and after the player's own moves.
TEST_F(Hints, SolveRandomLevelsWithinTheirScramble)
{
    const int randomSets[] = {LEVEL_RANDOM_EASY, LEVEL_RANDOM_MEDIUM, LEVEL_RANDOM_HARD};
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        for (int set : randomSets) {
            for (unsigned seed = 1; seed <= 6; seed++) {
                SCOPED_TRACE(std::string(GameTypeFolder(g)) + " set " + std::to_string(set) + " seed " +
                             std::to_string(seed));
                srand(seed);
                MadeLevel made;
                ASSERT_TRUE(MakeLevelFromCode(RandomLevelCode(g, set, (uint32_t)rand() % LEVEL_SEED_LIMIT), &made));
                Board board = made.board;
                const std::vector<Move> scramble = made.scramble;
                ASSERT_FALSE(scramble.empty());
                const Board start = board;
                HintGuide guide;
                guide.Begin(start, g, UndoScramble(start, scramble));
                ASSERT_TRUE(guide.KnowsAWay());
                MoveHistory history;
                history.Begin(board);
                Outcome out = HintsAlone(guide, history, board, (int)scramble.size() + 1);
                EXPECT_TRUE(out.solved) << out.stopped;
                EXPECT_LE(out.hints, (int)scramble.size());

                // Some of the player's own moves on the same level, then hints.
                board = start;
                history.Begin(board);
                for (int i = 0; i < 8; i++) {
                    const std::vector<Move> moves = PlayerMoves(board, g);
                    ASSERT_TRUE(Make(history, board, moves[rand() % moves.size()]));
                }
                const int bound = history.Moves() + guide.KnownLength();
                out = HintsAlone(guide, history, board, bound + 1);
                EXPECT_TRUE(out.solved) << out.stopped;
                EXPECT_LE(out.hints, bound);
            }
        }
    }
}

// The scramble recorded by the generator is what it did: played on the
// level the generator made, it gives the level the player gets; taken back,
// it solves it.
TEST(HintScramble, TheRecordedScrambleTakenBackSolvesTheLevel)
{
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        SCOPED_TRACE(GameTypeFolder(g));
        srand(7);
        MadeLevel made;
        ASSERT_TRUE(MakeLevelFromCode(RandomLevelCode(g, LEVEL_RANDOM_MEDIUM, (uint32_t)rand() % LEVEL_SEED_LIMIT), &made));
        const Board &board = made.board;
        ASSERT_FALSE(made.scramble.empty());
        for (const Move &m : made.scramble)
            EXPECT_TRUE(MoveAllowed(g, m.kind)) << MoveText(m);
        if (GameTypeSlides(g)) {
            EXPECT_GE(made.scramble.size(), 50u);
        }
        Board solved = board;
        for (const Move &m : UndoScramble(board, made.scramble))
            ASSERT_TRUE(ApplyMove(&solved, m));
        EXPECT_TRUE(solved.IsSolved());
    }
}

// A rotating level with one tile the player locked facing the wrong way:
// hints turn every other tile it takes, then say that a lock is in the way
// and move nothing. A lock on a tile that is right is no obstacle.
TEST_F(Hints, ALockInTheWayIsSaidAndNothingMoves)
{
    const int games[] = {GAME_ROTATING, GAME_SLIDING_ROTATING};
    for (int g : games) {
        SCOPED_TRACE(GameTypeFolder(g));
        Board board;
        ASSERT_TRUE(harness::ReadLevelFile(g, LEVEL_EASY, 1, &board));
        std::vector<Move> known;
        ASSERT_TRUE(harness::ReadSolutionFile(g, LEVEL_EASY, 1, &known));
        HintGuide guide;
        guide.Begin(board, g, known);
        MoveHistory history;
        history.Begin(board);
        // Solve it by hints on a copy, and find a tile the way turns.
        Board solved = board;
        MoveHistory scratch;
        scratch.Begin(solved);
        HintGuide free;
        free.Begin(board, g, known);
        ASSERT_TRUE(HintsAlone(free, scratch, solved, 200).solved);
        int lx = -1, ly = -1;
        for (int x = 0; x < BOARD_SIZE && lx < 0; x++)
            for (int y = 0; y < BOARD_SIZE && lx < 0; y++)
                if (g == GAME_ROTATING && board.tiles[x][y] != solved.tiles[x][y] &&
                    TileOf(board.tiles[x][y]).familySize == 4) {
                    lx = x;
                    ly = y;
                }
        if (g == GAME_SLIDING_ROTATING) {
            // The first turn of its way, on the tile it turns as it stands.
            Board walk = board;
            for (const Move &m : known) {
                if (m.kind != MOVE_SLIDE) {
                    lx = m.x;
                    ly = m.y;
                    break;
                }
                ApplyMove(&walk, m);
            }
            ASSERT_GE(lx, 0);
            // Slides carry a lock along: lock the tile where it is at the start.
            walk = board;
            ASSERT_TRUE(walk.tiles[lx][ly] > 0);
        }
        ASSERT_GE(lx, 0) << "no tile to lock";
        ASSERT_TRUE(board.ToggleLock(lx, ly));
        Outcome out = HintsAlone(guide, history, board, 400);
        if (g == GAME_ROTATING) {
            EXPECT_FALSE(out.solved);
            EXPECT_EQ(out.stopped, "a lock is in the way");
            const Board before = board;
            const Hint again = guide.Next(board, history.Line());
            EXPECT_EQ(again.kind, HINT_LOCKED);
            EXPECT_TRUE(fixtures::SameBoard(before, board));
            // Unlocked, the hints go on to the end.
            ASSERT_TRUE(board.ToggleLock(lx, ly));
            out = HintsAlone(guide, history, board, 400);
            EXPECT_TRUE(out.solved) << out.stopped;
        } else {
            // The locked tile may be slid elsewhere, but never turned.
            EXPECT_TRUE(out.solved || out.stopped == "a lock is in the way") << out.stopped;
        }
    }

    // Locked where it is right: hints never need it.
    Board board;
    ASSERT_TRUE(harness::ReadLevelFile(GAME_ROTATING, LEVEL_EASY, 2, &board));
    std::vector<Move> known;
    ASSERT_TRUE(harness::ReadSolutionFile(GAME_ROTATING, LEVEL_EASY, 2, &known));
    Board solved = board;
    for (const Move &m : known)
        ApplyMove(&solved, m);
    int locks = 0;
    for (int x = 0; x < BOARD_SIZE; x++)
        for (int y = 0; y < BOARD_SIZE; y++)
            if (board.tiles[x][y] > 0 && board.tiles[x][y] == solved.tiles[x][y] && locks < 3) {
                board.ToggleLock(x, y);
                locks++;
            }
    ASSERT_GT(locks, 0);
    HintGuide guide;
    guide.Begin(board, GAME_ROTATING, known);
    MoveHistory history;
    history.Begin(board);
    const Outcome out = HintsAlone(guide, history, board, 200);
    EXPECT_TRUE(out.solved) << out.stopped;
}

// A hint is one step of the line: undo takes it back (board and count), redo
// makes it again, and the next hint after the undo is the same move.
TEST_F(Hints, AHintIsOneUndoStep)
{
    const int games[] = {GAME_ROTATING, GAME_SLIDING, GAME_SLIDING_ROTATING};
    for (int g : games) {
        SCOPED_TRACE(GameTypeFolder(g));
        Board board;
        ASSERT_TRUE(harness::ReadLevelFile(g, LEVEL_MEDIUM, 3, &board));
        std::vector<Move> known;
        ASSERT_TRUE(harness::ReadSolutionFile(g, LEVEL_MEDIUM, 3, &known));
        HintGuide guide;
        guide.Begin(board, g, known);
        MoveHistory history;
        history.Begin(board);
        const Board before = board;
        const Hint first = guide.Next(board, history.Line());
        ASSERT_EQ(first.kind, HINT_MOVE);
        ASSERT_TRUE(Make(history, board, first.move));
        const Board after = board;
        EXPECT_EQ(history.Moves(), 1);
        EXPECT_FALSE(fixtures::SameBoard(before, after));
        ASSERT_TRUE(history.Undo(board));
        EXPECT_TRUE(fixtures::SameBoard(before, board));
        EXPECT_EQ(history.Moves(), 0);
        const Hint again = guide.Next(board, history.Line());
        ASSERT_EQ(again.kind, HINT_MOVE);
        EXPECT_EQ(MoveText(again.move), MoveText(first.move));
        ASSERT_TRUE(history.Redo(board));
        EXPECT_TRUE(fixtures::SameBoard(after, board));
    }
}

// Nothing found: a custom level without a way known (its solution gone, or
// no longer solving it) and a search with no budget gives no hint; a level
// that cannot be solved at all gives none with any budget; a solved board
// needs none.
TEST_F(Hints, NoHintWhenNoWayIsFound)
{
    Board board;
    ASSERT_TRUE(harness::ReadLevelFile(GAME_SLIDING, LEVEL_CUSTOM, 1, &board));
    std::vector<Move> known;
    ASSERT_TRUE(harness::ReadSolutionFile(GAME_SLIDING, LEVEL_CUSTOM, 1, &known));
    ASSERT_GT(known.size(), 1u);
    HintGuide guide;
    known.pop_back();  // the file changed: the shipped way no longer solves it
    guide.Begin(board, GAME_SLIDING, known);
    EXPECT_FALSE(guide.KnowsAWay());
    guide.SetBudgets(0, 0);
    MoveHistory history;
    history.Begin(board);
    const Board before = board;
    EXPECT_EQ(guide.Next(board, history.Line()).kind, HINT_NONE);
    EXPECT_TRUE(fixtures::SameBoard(before, board));
    // With its budget the solver alone still finds the way.
    guide.SetBudgets(HINT_TURNING_NODES, HINT_SLIDING_NODES);
    EXPECT_EQ(guide.Next(board, history.Line()).kind, HINT_MOVE);

    // Two tiles that can never join (a source pointing at the edge and a
    // dead end), and no known way: no hint.
    const Board broken = fixtures::BoardWith(4, 4, {{1, 13}}, 4, 4);
    HintGuide none;
    none.Begin(broken, GAME_ROTATING, {});
    Board b = broken;
    EXPECT_EQ(none.Next(b, {}).kind, HINT_NONE);

    // Solved already.
    Board solved = board;
    guide.Begin(board, GAME_SLIDING, std::vector<Move>());
    HintGuide fresh;
    std::vector<Move> way;
    ASSERT_TRUE(harness::ReadSolutionFile(GAME_SLIDING, LEVEL_CUSTOM, 1, &way));
    for (const Move &m : way)
        ApplyMove(&solved, m);
    ASSERT_TRUE(solved.IsSolved());
    fresh.Begin(board, GAME_SLIDING, way);
    EXPECT_EQ(fresh.Next(solved, way).kind, HINT_NONE);
}

// Over the budget the hints fall back on the known way: with no search at
// all they still solve a level from its start, in exactly its known way.
TEST_F(Hints, WithoutASearchTheKnownWayLeads)
{
    const int games[] = {GAME_ROTATING, GAME_SLIDING, GAME_SLIDING_ROTATING};
    for (int g : games) {
        SCOPED_TRACE(GameTypeFolder(g));
        Board board;
        ASSERT_TRUE(harness::ReadLevelFile(g, LEVEL_HARD, 1, &board));
        std::vector<Move> known;
        ASSERT_TRUE(harness::ReadSolutionFile(g, LEVEL_HARD, 1, &known));
        HintGuide guide;
        guide.Begin(board, g, known);
        guide.SetBudgets(0, 0);
        MoveHistory history;
        history.Begin(board);
        // A move of the player's first, which the hints take back.
        const std::vector<Move> moves = PlayerMoves(board, g);
        ASSERT_TRUE(Make(history, board, moves[moves.size() / 2]));
        const Outcome out = HintsAlone(guide, history, board, (int)known.size() + 2);
        EXPECT_TRUE(out.solved) << out.stopped;
        EXPECT_LE(out.hints, (int)known.size() + 1);
    }
}

}  // namespace
