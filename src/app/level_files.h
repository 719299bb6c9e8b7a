// The files of the levels from files, read for the model: a level file put
// on the board, and a level's shipped solution, each from the path the
// model names (puzzle/level_paths.h). The model parses their text
// (puzzle/level_file.h, puzzle/moves_list.h) and never opens them itself.
#pragma once
#include <vector>

#include "puzzle/board.h"
#include "puzzle/move.h"

// Puts the level of the file of a set's level number on `board`
// (puzzle/level_file.h: ReadLevelText). False, the board as it was, when
// there is none: a missing file or folder ends the set silently; one that
// is there but gives no level prints one line on stderr naming it and why
// ("<path>: no level read: cannot be opened: Permission denied",
// "<path>: no level read: line 2, column 1: ...").
bool LoadLevelFile(int gameType, int levelType, int levelNumber, Board *board);

// The shipped solution of a level from files, "level<n>.sol" beside its
// level file: the hints' known way. False, `moves` empty, when there is
// none or it holds no move list.
bool ReadKnownWayFile(int gameType, int levelType, int levelNumber, std::vector<Move> *moves);
