// "./records.dat": the fewest moves the player solved each hand-made level
// in, and the par of the shipped levels ("./levels/par.dat", made by the
// build from the shipped solutions). Both files hold one level a line:
//
//   rotating/tutorial/1=2
//   rotating/custom/2=14 file=8c1f0d2e7a4b9c30
//
// <game type folder>/<set folder>/<level number>=<moves>. A custom level can
// be edited, and a record of an older version of it means nothing: its line
// also names the level file as it was, by the 64-bit FNV-1a hash of its bytes
// in 16 hex digits, and holds only while the file hashes the same. Random
// levels keep no record.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "app/record_merge.h"  // RecordEntry

// Reading is lenient: a line that is not one of the above (damaged, cut
// short, a second line for a level already read) is passed over and costs
// only itself; `passedOver` counts them.
std::vector<RecordEntry> ReadRecordText(const std::string &text, int *passedOver = nullptr);
std::string RecordText(const std::vector<RecordEntry> &entries);

// "rotating/tutorial/1" for a level of a hand-made set; empty for a random
// level or an unknown type.
std::string RecordLevelName(int gameType, int levelType, int levelNumber);
// The hash a custom level's line must name: that of the level file as it
// is now. Empty for the other sets, and for a file that cannot be read.
std::string LevelFileHash(int gameType, int levelType, int levelNumber);
// 64-bit FNV-1a of `bytes`, as 16 lowercase hex digits.
std::string HashText(const std::string &bytes);

// Reads "./records.dat" and "./levels/par.dat" (either may be missing).
void LoadRecords();
// The record and the par of a level; -1 when it has none (a custom level
// whose file changed has none).
int RecordFor(int gameType, int levelType, int levelNumber);
int ParFor(int gameType, int levelType, int levelNumber);

enum {
    RECORD_NONE = 0,    // a random level: nothing kept
    RECORD_KEPT = 1,    // the record stands (as few moves or fewer)
    RECORD_FIRST = 2,   // the level's first record
    RECORD_BEATEN = 3,  // fewer moves than the record: a new best
};
// A level solved in `moves`: the new record is kept only when it is the
// first or beats the one there was. In the running game only: SaveRecords
// writes it, so that the level-completed screen can show it first.
int TakeRecord(int gameType, int levelType, int levelNumber, int moves);
// Writes "./records.dat" when this copy holds a record the file has not
// seen: merged (MergeRecords) with the file as it is at that moment, so that
// a record another copy of the game saved meanwhile stays; the running game
// then holds the merged records. Durable as settings.dat's save. False, with
// one line on stderr, when the file could not be written: the record stays
// in the running game and the next save tries again.
bool SaveRecords();
// TakeRecord, then SaveRecords when the record was kept.
int OfferRecord(int gameType, int levelType, int levelNumber, int moves);
