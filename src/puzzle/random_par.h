// The par of a random level, and the line a player sends a friend. The par
// is searched afresh on every call (within the hints' budgets, so about as
// long as a hint): whoever shows it on every frame keeps the answer.
#pragma once
#include <string>

#include "puzzle/daily_date.h"
#include "puzzle/level_code.h"

// The par of a random level: the fewest moves known to solve it, and whether
// that is only an upper bound ("at most"). Moves -1 for a code that names no
// level.
struct RandomPar {
    int moves;
    bool atMost;
};
RandomPar RandomLevelPar(const LevelCode &code);
// "19" or "at most 19"; empty for a par of -1 moves.
std::string RandomParText(const RandomPar &par);

// The line a player sends a friend, in words that read well aloud:
// "Plumbix, Slide & Rotate, 23 moves (par at most 19), 1 minute 23 seconds",
// with "daily 2026-12-18" after the name for a daily; without the moves for
// a count below 0 (a level not solved yet), without the par for a par of -1
// moves, without the time for one below 0 (not timed) or without the moves.
// Empty for a code that names no level.
std::string ShareLine(const LevelCode &code, const DailyDate *daily, int moves, const RandomPar &par,
                      long long ms = -1);
