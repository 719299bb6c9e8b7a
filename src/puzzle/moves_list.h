// Move lists: what a player does, one move a line, as the solution files
// hold them: "cw X Y", "ccw X Y" (turn the tile at the cursor cell X Y) and
// "slide X Y" (press the arrow at cell X Y). The model reads and writes
// their text; the files are opened by the game (app/level_files.h) and the
// level tool.
#pragma once
#include <string>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/move.h"

std::string MoveText(const Move &move);
std::string MoveListText(const std::vector<Move> &moves);

// Reads a move list; blank lines and lines starting with '#' are skipped.
// False with a one-line `error` (naming the line) on anything else.
bool ParseMoveList(const std::string &text, std::vector<Move> *moves, std::string *error);

// Plays one move with the board's own operations; false when the board
// refuses it (no tile to turn, no arrow there).
bool ApplyMove(Board *board, const Move &move);
// Whether `moves`, played on a copy of `board` with its own moves, leave it
// solved (the board's own test: what every solver's answer must pass).
bool MovesSolve(const Board &board, const std::vector<Move> &moves);

// Whether the game type allows this kind of move.
bool MoveAllowed(int gameType, MoveKind kind);

