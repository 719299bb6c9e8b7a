// Level files: 100 comma-terminated tile numbers, row by row from the top,
// each row from the left (puzzle/level_paths.h names the file). The model
// reads their text; whoever opens the file hands it over
// (app/level_files.h in the game).
#pragma once
#include <string>

#include "puzzle/board.h"

// Puts the level these bytes hold on `board`, read as the game has always
// read a level file: after a byte-order mark an editor may have put first,
// each number with the comma after it; a number that cannot be read (the
// text ends early, or holds other text) repeats the last one read, and a
// number outside the catalogue becomes an empty cell. The last source tile
// in reading order is the source; a level without one keeps the board's
// source from before. The play area fits the tiles; the water is left as
// it was.
//
// False when not even the first number can be read, with `why` (when
// given) saying so (puzzle/level_file_start.h: WhyNoFirstNumber); the board
// is then left as it was.
bool ReadLevelText(const std::string &bytes, Board *board, std::string *why = nullptr);
