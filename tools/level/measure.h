// The "measure" command: how long the shipped levels take and how hard the
// solver works on them, set by set, and whether the difficulty of a game
// type only rises from the tutorial through the easy and medium sets to the
// hard one.
#pragma once
#include <string>
#include <vector>

#include "puzzle/moves_list.h"
#include "puzzle/board.h"

struct LevelMeasure {
    int number = 0;
    int moves = 0;          // length of its solution file, the shortest known
    int tiles = 0;
    long effort = 0;        // search steps the solver takes to solve it
    bool effortCapped = false;  // the search stopped at its limit: at least `effort`
};

struct SetMeasure {
    std::string set;        // "tutorial", "easy", "medium", "hard"
    std::vector<LevelMeasure> levels;
    double MedianMoves() const;
    double MedianEffort() const;
};

// How hard the solver works on a level whose solution is known: the search
// steps it takes (rotating: guessing steps once reasoning has placed what it
// can; sliding: positions until the shortest solution; sliding and
// rotating: positions until the fewest slides). `capped` when the search
// stopped at its limit, the effort then being at least the figure given.
long SolverEffort(const Board &board, int gameType, const std::vector<Move> &solution, bool *capped);

// Measures <data>/levels/<type>/<set>/level1.lev, level2.lev, ... up to the
// first missing number, each with its solution file under <data>/solutions.
// False with a one-line `error` naming the file when a level or its
// solution cannot be read, or the solution does not solve the level.
bool MeasureSet(const std::string &dataDir, int gameType, const std::string &set, SetMeasure *out,
                std::string *error);

// What breaks the rising difficulty of one game type, given its sets in the
// order tutorial, easy, medium, hard (sets without levels are skipped): a
// tutorial level longer than the easy set's median, a set whose first level
// is shorter than the median of the set before it, a median that does not
// rise. Moves decide; where they are equal, the solver's effort does. Each
// fault is one line.
std::vector<std::string> DifficultyFaults(const std::string &gameTypeName, const std::vector<SetMeasure> &sets);

// A number as the tables print it: whole when it is whole, else one decimal.
std::string MeasureNumber(double value);
