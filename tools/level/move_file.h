// Solution files: a move list (puzzle/moves_list.h) in a file of its own.
#pragma once
#include <string>
#include <vector>

#include "puzzle/move.h"

// Reads the move list at `path`; false with a one-line `error` when it
// cannot be opened or holds anything but moves (ParseMoveList names the line).
bool ReadMoveFile(const std::string &path, std::vector<Move> *moves, std::string *error);
// Writes `moves` one a line; false with `error` when the file cannot be written.
bool WriteMoveFile(const std::string &path, const std::vector<Move> &moves, std::string *error);
