// The line of play on a level: every turn and slide the player made since
// play began, so that they can be taken back (undo), made again (redo) or
// all dropped at once (restart). The count of moves it keeps is the length
// of the line that led to the board as it stands.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "puzzle/board.h"
#include "puzzle/move.h"

class MoveHistory {
public:
    // The board as play begins: the start that undo never goes past and
    // restart goes back to. Drops every step of an earlier level.
    void Begin(const Board &board);

    // The player's moves, made on the board and recorded; a new move drops
    // the steps undone before it. False, with nothing changed, where the
    // board refuses the move or the tile is locked.
    bool Turn(Board &board, int x, int y, bool clockwise);
    bool Slide(Board &board, int x, int y);
    // Puts the tiles back as they were when play began, without locks, and
    // the count to 0: itself one step, which undo takes back. False when the
    // board already stands as it began.
    bool Restart(Board &board);

    // False at the start of the line (undo) or at its end (redo), and where
    // the board refuses the step: board, count and line then stay as they
    // are, never one without the others.
    bool Undo(Board &board);
    bool Redo(Board &board);

    int Moves() const { return moves_; }
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The moves that lead from the start to the board as it stands: the
    // steps done since play began or since the latest restart, in order.
    std::vector<Move> Line() const;

private:
    struct Tiles {
        int32_t tiles[BOARD_SIZE][BOARD_SIZE];
        uint8_t locked[BOARD_SIZE][BOARD_SIZE];
    };
    enum Kind { TURN_CLOCKWISE, TURN_COUNTER, SLIDE, RESTART };
    struct Step {
        Kind kind;
        int x, y;          // the turned tile, or the pressed arrow
        int movesBefore;   // the count before the step (a restart's way back)
        size_t snapshot;   // a restart: the board before it, in snapshots_
    };

    void Record(const Step &step);
    static Tiles TilesOf(const Board &board);
    static void Put(const Tiles &tiles, Board &board);
    static bool Apply(Board &board, const Step &step, bool forward);

    Tiles start_{};
    std::vector<Step> steps_;
    std::vector<Tiles> snapshots_;
    size_t done_ = 0;  // steps_[0..done_) lead to the board as it stands
    int moves_ = 0;
};

// The arrow that slides back what the arrow at (x, y) slid: the one at the
// other end of its row or column. (-1, -1) for a cell that is no arrow.
void OppositeArrow(const Board &board, int x, int y, int *backX, int *backY);
