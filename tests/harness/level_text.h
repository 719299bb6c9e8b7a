// Level files for tests: comma-terminated tile numbers as the game reads
// them, and the files of the run directory's sets read for the model's
// tests, which link no part of the game that opens them.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/move.h"

namespace harness {

// Tile numbers by cell (x, y); every other cell is empty.
using Cells = std::map<std::pair<int, int>, int>;

// The numbers in reading order, each followed by a comma, a line break
// after every `perLine` of them (ten, as the shipped files have it).
std::string LevelText(const std::vector<int> &numbers, int perLine = 10);

// A whole level: the 100 numbers of the grid, ten to a line.
std::string LevelText(const Cells &cells);

// Rows of tiles (top row first) with the top-left one at (left, top).
Cells RowsAt(int left, int top, const std::vector<std::vector<int>> &rows);

// The level of a set's file in the working directory
// (puzzle/level_paths.h), read with the model's ReadLevelText; false when
// there is no such file or it holds no level.
bool ReadLevelFile(int gameType, int levelType, int levelNumber, Board *board);
// The level's shipped solution beside it; false when there is none.
bool ReadSolutionFile(int gameType, int levelType, int levelNumber, std::vector<Move> *moves);

}  // namespace harness
