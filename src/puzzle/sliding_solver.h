// The sliding puzzles: which slides (and, in the sliding and rotating game,
// which turns) complete a level. An iterative-deepening search over slides
// with a table of positions already seen; its lower bound counts the rows
// and columns that must move at least once because a joint they touch is
// wrong. Every position it accepts is confirmed by the board's own test.
#pragma once
#include <vector>

#include "puzzle/moves_list.h"
#include "puzzle/board.h"

struct SlideSearch {
    bool found = false;      // `moves` solves the level
    bool shortest = false;   // and no shorter solution exists
    bool exhausted = false;  // the search proved that no solution exists (within the move limit)
    bool budgetHit = false;  // stopped because it visited more positions than allowed
    long nodes = 0;
    int slides = 0;          // slides in `moves`
    std::vector<Move> moves;
};

// Slides only. Searches up to `maxMoves` moves or `budget` positions.
SlideSearch SolveSliding(const Board &board, int maxMoves, long budget);

// Slides and turns. Finds the fewest slides that make the tiles' places
// right for some orientation, then the fewest turns for it; then, within
// the budget, looks for any shorter mix of slides and turns than that.
// With `placesOnly` it stops after the first step: `moves` then solve the
// level without being the shortest known, and `nodes` count the positions
// it took to find the fewest slides.
SlideSearch SolveSlidingRotating(const Board &board, int maxSlides, long budget, bool placesOnly = false);

// Arrow cells of the lines that may slide (each a legal "slide X Y").
std::vector<Move> SlideMoves(const Board &board);
