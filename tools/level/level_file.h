// Level files as the level tool sees them: a strict reader that names the
// first fault it finds, a writer in the shipped layout (ten numbers to a
// line), and the step that puts a read level on a Board.
#pragma once
#include <string>

#include "puzzle/board.h"

// The 100 tile numbers of a level, indexed [x][y] like the board.
struct LevelGrid {
    int tiles[BOARD_SIZE][BOARD_SIZE] = {};
};

// Reads `path` strictly: exactly 100 numbers 0..26, each followed directly
// by a comma, only white space between them, and exactly one source tile
// (1-10 or 26). On a fault returns false and puts a one-line description
// (without the file name) in `error`.
bool ReadLevelFile(const std::string &path, LevelGrid *grid, std::string *error);

// The same checks on text already in memory.
bool ParseLevelText(const std::string &text, LevelGrid *grid, std::string *error);

// Ten comma-terminated numbers to a line, rows from the top.
std::string LevelText(const LevelGrid &grid);
bool WriteLevelFile(const std::string &path, const LevelGrid &grid, std::string *error);

// Puts the tiles on the board the way the game's loader does: the play area
// becomes the bounding box of the nonzero tiles and the last source tile in
// reading order becomes the source.
void PutOnBoard(const LevelGrid &grid, Board *board);
LevelGrid GridOf(const Board &board);

