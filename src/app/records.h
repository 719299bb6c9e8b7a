// "./records.dat": the fewest moves the player solved each hand-made level
// in, and the par of the shipped levels ("./levels/par.dat", made by the
// build from the shipped solutions), in the form and by the rules of
// puzzle/record_rules.h. Both are read leniently; records.dat is written
// durably, and only when a record falls.
#pragma once
#include <string>
#include <vector>

#include "puzzle/record_rules.h"

// The hash a custom level's line must name: that of the level file as it
// is now. Empty for the other sets, and for a file that cannot be read.
std::string LevelFileHash(int gameType, int levelType, int levelNumber);

// Reads "./records.dat" and "./levels/par.dat" (either may be missing).
void LoadRecords();
// The record and the par of a level; -1 when it has none (a custom level
// whose file changed has none).
int RecordFor(int gameType, int levelType, int levelNumber);
int ParFor(int gameType, int levelType, int levelNumber);

// A level solved in `moves` (RECORD_* of puzzle/record_rules.h): the new
// record is kept, and the file written, only when it is the first or beats
// the one there was.
int OfferRecord(int gameType, int levelType, int levelNumber, int moves);
