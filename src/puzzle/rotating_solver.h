// The rotating puzzle: which orientation of every tile makes the level
// complete. Constraint propagation (a tube must meet a tube, never a wall,
// an empty cell or the edge of the play area) with a depth-first search over
// the cells left open; every full assignment it finds is confirmed by the
// board's own water flow and completion test.
#pragma once
#include <vector>

#include "puzzle/moves_list.h"
#include "puzzle/board.h"

// The tile numbers a tile turns through, clockwise, starting with itself,
// as the board's own RotateClockwise produces them (one entry for crosses).
const std::vector<int> &ClockwiseOrbit(int tile);
// Quarter turns to get from tile `from` to tile `to` of the same family by
// the shorter way; -1 when `to` is not in the family of `from`.
int TurnDistance(int from, int to);
// The turns, on cell (x, y), that make `from` into `to` by the shorter way.
void AppendTurns(int from, int to, int x, int y, std::vector<Move> *moves);

struct RotatingSolution {
    int tiles[BOARD_SIZE][BOARD_SIZE];  // the whole grid, solved
    int turns;                          // quarter turns from the start, each tile the shorter way
};

struct RotatingSearch {
    int solutions = 0;       // found, up to the limit asked for
    bool complete = false;   // the search ran to its end (not stopped by the limit or the budget)
    bool budgetHit = false;  // stopped because it took more nodes than allowed
    long nodes = 0;          // search nodes visited
    long guesses = 0;        // nodes where a cell had to be guessed
    std::vector<RotatingSolution> found;
};

// Searches orientation assignments of `board` (every cell of its play area
// keeps its tile family; a tile the player locked keeps its orientation).
// Stops after `limit` solutions or `budget` nodes.
// With `cheapest`, keeps searching for the assignment with the fewest turns
// (found[0] is then the cheapest seen) instead of stopping at `limit`.
RotatingSearch SolveRotations(const Board &board, int limit, long budget, bool cheapest = false);

// The turns that bring every tile of `board` to the orientation in `target`.
std::vector<Move> TurnsTo(const Board &board, const int target[BOARD_SIZE][BOARD_SIZE]);
