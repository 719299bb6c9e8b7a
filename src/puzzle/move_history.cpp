#include "puzzle/move_history.h"

#include <string.h>

#include "puzzle/board_cells.h"

void OppositeArrow(const Board &board, int x, int y, int *backX, int *backY)
{
    *backX = *backY = -1;
    if (!HasPlayArea(board))
        return;
    const bool inColumns = x >= board.minX && x <= board.maxX;
    const bool inRows = y >= board.minY && y <= board.maxY;
    if (inColumns && y == board.minY - 1) {
        *backX = x;
        *backY = board.maxY + 1;
    } else if (inColumns && y == board.maxY + 1) {
        *backX = x;
        *backY = board.minY - 1;
    } else if (inRows && x == board.minX - 1) {
        *backX = board.maxX + 1;
        *backY = y;
    } else if (inRows && x == board.maxX + 1) {
        *backX = board.minX - 1;
        *backY = y;
    }
}

MoveHistory::Tiles MoveHistory::TilesOf(const Board &board)
{
    Tiles t;
    memcpy(t.tiles, board.tiles, sizeof t.tiles);
    memcpy(t.locked, board.locked, sizeof t.locked);
    return t;
}

void MoveHistory::Put(const Tiles &tiles, Board &board)
{
    memcpy(board.tiles, tiles.tiles, sizeof board.tiles);
    memcpy(board.locked, tiles.locked, sizeof board.locked);
}

void MoveHistory::Begin(const Board &board)
{
    start_ = TilesOf(board);
    memset(start_.locked, 0, sizeof start_.locked);
    steps_.clear();
    snapshots_.clear();
    done_ = 0;
    moves_ = 0;
}

void MoveHistory::Record(const Step &step)
{
    // What was undone before a new step is no longer a line that leads
    // here: its steps go, and the boards only its restarts kept.
    steps_.resize(done_);
    size_t kept = 0;
    for (const Step &s : steps_)
        if (s.kind == RESTART)
            kept = s.snapshot + 1;
    snapshots_.resize(kept);
    steps_.push_back(step);
    done_ = steps_.size();
}

// Makes a recorded step again (forward) or takes it back. Undo and redo
// follow the line whatever has been locked since: it is what was played.
bool MoveHistory::Apply(Board &board, const Step &step, bool forward)
{
    switch (step.kind) {
    case TURN_CLOCKWISE:
        return forward ? board.RotateClockwise(step.x, step.y) : board.RotateCounterClockwise(step.x, step.y);
    case TURN_COUNTER:
        return forward ? board.RotateCounterClockwise(step.x, step.y) : board.RotateClockwise(step.x, step.y);
    case SLIDE: {
        if (forward)
            return board.Slide(step.x, step.y);
        int backX, backY;
        OppositeArrow(board, step.x, step.y, &backX, &backY);
        return board.Slide(backX, backY);
    }
    case RESTART:
        return true;  // the snapshots are the caller's
    }
    return false;
}

bool MoveHistory::Turn(Board &board, int x, int y, bool clockwise)
{
    if (board.IsLocked(x, y))
        return false;
    const bool turned = clockwise ? board.RotateClockwise(x, y) : board.RotateCounterClockwise(x, y);
    if (!turned)
        return false;
    Record({clockwise ? TURN_CLOCKWISE : TURN_COUNTER, x, y, moves_, 0});
    moves_++;
    return true;
}

bool MoveHistory::Slide(Board &board, int x, int y)
{
    if (!board.Slide(x, y))
        return false;
    Record({SLIDE, x, y, moves_, 0});
    moves_++;
    return true;
}

bool MoveHistory::Restart(Board &board)
{
    const Tiles now = TilesOf(board);
    if (moves_ == 0 && memcmp(&now, &start_, sizeof now) == 0)
        return false;
    Record({RESTART, -1, -1, moves_, 0});
    steps_.back().snapshot = snapshots_.size();
    snapshots_.push_back(now);
    Put(start_, board);
    moves_ = 0;
    return true;
}

bool MoveHistory::Undo(Board &board)
{
    if (!CanUndo())
        return false;
    const Step &step = steps_[done_ - 1];
    // Board, count and line move together or not at all: a step the board
    // refuses to take back leaves all three as they are.
    if (step.kind == RESTART)
        Put(snapshots_[step.snapshot], board);
    else if (!Apply(board, step, false))
        return false;
    moves_ = step.movesBefore;
    done_--;
    return true;
}

bool MoveHistory::Redo(Board &board)
{
    if (!CanRedo())
        return false;
    const Step &step = steps_[done_];
    if (step.kind == RESTART) {
        Put(start_, board);
        moves_ = 0;
    } else {
        if (!Apply(board, step, true))
            return false;
        moves_ = step.movesBefore + 1;
    }
    done_++;
    return true;
}

std::vector<Move> MoveHistory::Line() const
{
    std::vector<Move> line;
    for (size_t i = 0; i < done_; i++) {
        const Step &s = steps_[i];
        switch (s.kind) {
        case TURN_CLOCKWISE: line.push_back({MOVE_CW, s.x, s.y}); break;
        case TURN_COUNTER: line.push_back({MOVE_CCW, s.x, s.y}); break;
        case SLIDE: line.push_back({MOVE_SLIDE, s.x, s.y}); break;
        case RESTART: line.clear(); break;  // the board stood as it began
        }
    }
    return line;
}
