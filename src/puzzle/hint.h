// Hints: the one move to make next, from the board as it stands, toward a
// solved level. A hint never lies: it comes from a way that solves the level
// from here, either the shortest the solvers find within their budget or,
// when they find none shorter in time, the known way (the level's shipped
// solution, or the generator's scramble taken back) after taking back the
// player's own moves. So pressing for hints alone solves every level the
// player can reach, from a level's start within its par (or its scramble's
// length), and a hint is never further from solved than undoing back to the
// start and following the known way.
#pragma once
#include <string>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/move.h"

enum HintKind {
    HINT_MOVE = 0,    // make `move`
    HINT_LOCKED = 1,  // the way forward turns a tile the player locked: nothing moves
    HINT_NONE = 2,    // no way found within the budget (or solved already): nothing moves
};

struct Hint {
    HintKind kind = HINT_NONE;
    Move move = {MOVE_CW, -1, -1};
};

// The solvers' budgets in search nodes, after which a hint falls back on the
// known way: sized so that the slowest hint of every shipped and random
// level stays well under 20 ms (BENCHMARKS.md).
const long HINT_TURNING_NODES = 4000;   // the rotating game's orientation search
const long HINT_SLIDING_NODES = 1500;   // positions of the sliding games' search
// The longest way the sliding solvers look for when no known way bounds them.
const int HINT_SEARCH_MOVES = 24;

class HintGuide {
public:
    // Play begins on `start` (its tiles; locks are not part of a level) in
    // `gameType`; `knownWay` solves it from there. A known way that does not
    // (a custom level changed since its solution, moves the game type does
    // not allow) is forgotten: the solvers alone then give the hints.
    void Begin(const Board &start, int gameType, const std::vector<Move> &knownWay);

    // The move to make from `board`, which `line` (MoveHistory::Line) led to
    // from the start. A guide that gave a hint keeps the rest of its way and
    // follows it on while the board stands as that hint left it.
    Hint Next(const Board &board, const std::vector<Move> &line);

    // Search budgets other than the game's (the tests' own, and none at all).
    void SetBudgets(long turningNodes, long slidingNodes);

    bool KnowsAWay() const { return knownSolves_; }
    int KnownLength() const { return (int)known_.size(); }

private:
    std::vector<Move> Fallback(const Board &board, const std::vector<Move> &line) const;
    std::vector<Move> Searched(const Board &board, int shorterThan, bool *lockedOut) const;

    Board start_;
    int gameType_ = 0;
    std::vector<Move> known_;
    bool knownSolves_ = false;
    long turningNodes_ = HINT_TURNING_NODES;
    long slidingNodes_ = HINT_SLIDING_NODES;
    // The rest of the latest hint's way, and the board it is the way from.
    std::vector<Move> plan_;
    Board planBoard_;
};

// The move that takes `move` back on a board with `board`'s play area.
Move InverseMove(const Board &board, const Move &move);
// Drops every move that the move after it takes straight back.
void CancelTakenBack(const Board &board, std::vector<Move> *moves);
// The inverse of the scramble of a random level: the way from its start back
// to the level the generator made, shortened where the scramble went back
// and forth.
std::vector<Move> UndoScramble(const Board &start, const std::vector<Move> &scramble);
