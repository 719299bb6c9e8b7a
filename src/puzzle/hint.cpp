#include "puzzle/hint.h"

#include <string.h>

#include <climits>

#include "puzzle/game_types.h"
#include "puzzle/move_history.h"
#include "puzzle/moves_list.h"
#include "puzzle/rotating_solver.h"
#include "puzzle/sliding_solver.h"

namespace {

bool SameTiles(const Board &a, const Board &b)
{
    return memcmp(a.tiles, b.tiles, sizeof a.tiles) == 0 && memcmp(a.locked, b.locked, sizeof a.locked) == 0;
}

bool AnyLock(const Board &board)
{
    for (int x = 0; x < BOARD_SIZE; x++)
        for (int y = 0; y < BOARD_SIZE; y++)
            if (board.locked[x][y])
                return true;
    return false;
}

bool IsTurn(const Move &m)
{
    return m.kind == MOVE_CW || m.kind == MOVE_CCW;
}

}  // namespace

Move InverseMove(const Board &board, const Move &move)
{
    switch (move.kind) {
    case MOVE_CW: return {MOVE_CCW, move.x, move.y};
    case MOVE_CCW: return {MOVE_CW, move.x, move.y};
    case MOVE_SLIDE: break;
    }
    Move back = {MOVE_SLIDE, -1, -1};
    OppositeArrow(board, move.x, move.y, &back.x, &back.y);
    return back;
}

void CancelTakenBack(const Board &board, std::vector<Move> *moves)
{
    std::vector<Move> kept;
    for (const Move &m : *moves) {
        if (!kept.empty() && kept.back() == InverseMove(board, m))
            kept.pop_back();
        else
            kept.push_back(m);
    }
    *moves = kept;
}

std::vector<Move> UndoScramble(const Board &start, const std::vector<Move> &scramble)
{
    std::vector<Move> way;
    for (size_t i = scramble.size(); i-- > 0;)
        way.push_back(InverseMove(start, scramble[i]));
    CancelTakenBack(start, &way);
    return way;
}

void HintGuide::Begin(const Board &start, int gameType, const std::vector<Move> &knownWay)
{
    start_ = start;
    start_.ForgetLocks();
    gameType_ = gameType;
    known_ = knownWay;
    knownSolves_ = true;
    for (const Move &m : known_)
        if (!MoveAllowed(gameType, m.kind))
            knownSolves_ = false;
    knownSolves_ = knownSolves_ && MovesSolve(start_, known_);
    if (!knownSolves_)
        known_.clear();
    else if (!GameTypeSlides(gameType)) {
        // Turns alone: the known way is the orientation it ends on, reached
        // from the start by the fewest turns.
        Board solved = start_;
        for (const Move &m : known_)
            ApplyMove(&solved, m);
        known_ = TurnsTo(start_, solved.tiles);
    }
    plan_.clear();
}

void HintGuide::SetBudgets(long turningNodes, long slidingNodes)
{
    turningNodes_ = turningNodes;
    slidingNodes_ = slidingNodes;
    plan_.clear();
}

// The known way from `board`: in the rotating game, straight to the
// orientation it ends on; with slides, the player's line taken back, then
// the known way. Empty when no way is known or it does not solve.
std::vector<Move> HintGuide::Fallback(const Board &board, const std::vector<Move> &line) const
{
    if (!knownSolves_)
        return std::vector<Move>();
    std::vector<Move> way;
    if (!GameTypeSlides(gameType_)) {
        Board solved = start_;
        for (const Move &m : known_)
            ApplyMove(&solved, m);
        way = TurnsTo(board, solved.tiles);
    } else {
        for (size_t i = line.size(); i-- > 0;)
            way.push_back(InverseMove(start_, line[i]));
        way.insert(way.end(), known_.begin(), known_.end());
        CancelTakenBack(start_, &way);
    }
    return MovesSolve(board, way) ? way : std::vector<Move>();
}

// The shortest way the game type's solver finds from `board` within its
// budget, when it is no longer than `atMost`; empty otherwise. `lockedOut`
// tells that the search proved the locks leave no way at all.
std::vector<Move> HintGuide::Searched(const Board &board, int atMost, bool *lockedOut) const
{
    *lockedOut = false;
    std::vector<Move> way;
    if (!GameTypeSlides(gameType_)) {
        if (turningNodes_ <= 0)
            return way;
        const RotatingSearch r = SolveRotations(board, 1, turningNodes_, true);
        if (!r.found.empty())
            way = TurnsTo(board, r.found[0].tiles);
        else if (r.complete)
            *lockedOut = AnyLock(board);
    } else {
        if (slidingNodes_ <= 0)
            return way;
        const SlideSearch s = GameTypeTurns(gameType_) ? SolveSlidingRotating(board, atMost, slidingNodes_)
                                                        : SolveSliding(board, atMost, slidingNodes_);
        if (s.found)
            way = s.moves;
    }
    if ((int)way.size() > atMost || !MovesSolve(board, way))
        way.clear();
    return way;
}

Hint HintGuide::Next(const Board &board, const std::vector<Move> &line)
{
    Hint hint;
    Board now = board;
    if (now.IsSolved()) {
        plan_.clear();
        return hint;
    }
    std::vector<Move> plan;
    if (!plan_.empty() && SameTiles(board, planBoard_)) {
        plan = plan_;
    } else {
        const std::vector<Move> fallback = Fallback(board, line);
        const int atMost = !fallback.empty()               ? (int)fallback.size()
                           : GameTypeSlides(gameType_) ? HINT_SEARCH_MOVES
                                                           : INT_MAX;
        bool lockedOut = false;
        plan = Searched(board, atMost, &lockedOut);
        if (plan.empty())
            plan = fallback;
        if (plan.empty()) {
            plan_.clear();
            hint.kind = lockedOut ? HINT_LOCKED : HINT_NONE;
            return hint;
        }
    }
    // A locked tile is the player's: turns alone may come in any order, so
    // an unlocked tile goes first; with slides the way's order is its own.
    size_t pick = 0;
    if (!GameTypeSlides(gameType_))
        while (pick < plan.size() && board.IsLocked(plan[pick].x, plan[pick].y))
            pick++;
    if (pick == plan.size() || (IsTurn(plan[pick]) && board.IsLocked(plan[pick].x, plan[pick].y))) {
        plan_.clear();
        hint.kind = HINT_LOCKED;
        return hint;
    }
    hint.kind = HINT_MOVE;
    hint.move = plan[pick];
    plan.erase(plan.begin() + pick);
    planBoard_ = board;
    ApplyMove(&planBoard_, hint.move);
    plan_ = plan;
    return hint;
}
