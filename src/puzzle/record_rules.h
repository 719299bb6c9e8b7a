// The rules of the records, over plain data: the lines of "./records.dat"
// and "./levels/par.dat" as text and back, the level each line names, and
// what a level solved in some number of moves does to them. Reading and
// writing the files is the game's (app/records.h); nothing here touches one.
//
//   rotating/tutorial/1=2
//   rotating/custom/2=14 file=8c1f0d2e7a4b9c30
//   daily/slidingrotating/2026-12-18=23
//
//   time/rotating/tutorial/1=83412
//   time/rotating/custom/2=51200 file=8c1f0d2e7a4b9c30
//   hints/rotating/easy=3
//
// <game type folder>/<set folder>/<level number>=<moves>, and for the daily
// puzzle daily/<game type folder>/<date>=<moves>. A custom level can
// be edited, and a record of an older version of it means nothing: its line
// also names the level file as it was, by the 64-bit FNV-1a hash of its bytes
// in 16 hex digits, and holds only while the file hashes the same. Random
// levels keep no record; a daily puzzle keeps one per game type and day.
//
// Beside a level's fewest moves, a line of its own holds its best time in
// milliseconds: "time/" and the level's name (with the same file field for
// a custom level). A game that knows no times passes such a line over as it
// passes over a damaged one, and keeps every line of moves; a damaged time
// line costs only itself. A count line, "hints/" with a game type's folder
// and a set's name, holds the hints taken on the set's levels (the random
// sets' names run together, "randomeasy"; the daily puzzles' is "daily").
#pragma once
#include <string>
#include <vector>

struct DailyDate;

struct RecordEntry {
    std::string level;  // the line's name: "rotating/tutorial/1", "time/rotating/tutorial/1", "hints/rotating/easy"
    int moves;          // the fewest moves; on a time line the fewest milliseconds, on a count line the count
    std::string file;   // the level file's hash, 16 hex digits; empty when the line names none
};

// Reading is lenient: a line that is not one of the above (damaged, cut
// short, a second line for a level already read) is passed over and costs
// only itself; `passedOver` counts them.
std::vector<RecordEntry> ReadRecordText(const std::string &text, int *passedOver = nullptr);
std::string RecordText(const std::vector<RecordEntry> &entries);

// "rotating/tutorial/1" for a level of a hand-made set; empty for a random
// level or an unknown type.
std::string RecordLevelName(int gameType, int levelType, int levelNumber);
// "daily/rotating/2026-12-18" for the daily puzzle of a game type and day;
// empty for an unknown game type or a date that is no day.
std::string DailyRecordName(int gameType, const DailyDate &date);
// 64-bit FNV-1a of `bytes`, as 16 lowercase hex digits.
std::string HashText(const std::string &bytes);

// A level as the records know it: its name, and for a level whose file can
// change (a custom one) the hash of that file as it is now (empty when it
// cannot be read).
struct RecordedLevel {
    std::string level;  // RecordLevelName; empty for a level that keeps no record
    bool byFile;        // its line holds only while it names `fileHash`
    std::string fileHash;
};
RecordedLevel RecordedLevelOf(int gameType, int levelType, int levelNumber, const std::string &fileHash);

// The daily puzzle of a game type and day, as the records know it.
RecordedLevel RecordedDaily(int gameType, const DailyDate &date);
// The best time of a level (or a daily puzzle) as the records know it: its
// line's name is "time/" and the level's; it holds for the same level file.
RecordedLevel RecordedTimeOf(const RecordedLevel &level);

// "hints/rotating/easy": the count line of the hints taken on the levels of
// a set, or with `daily` on the daily puzzles of the game type. Empty for an
// unknown game or level type.
std::string HintsRecordName(int gameType, int levelType, bool daily = false);
// True for the name of a count line ("hints/...").
bool IsCountName(const std::string &name);
// Adds `by` to the count line `name` (made at the end when there is none).
void AddCount(std::vector<RecordEntry> *entries, const std::string &name, int by);
// The count a count line holds; 0 without one.
int CountOf(const std::vector<RecordEntry> &entries, const std::string &name);

// The days whose daily puzzle of `gameType` (-1: of any game type) has a
// record, in the order of the lines, a day once per game type.
std::vector<DailyDate> DailyDaysSolved(const std::vector<RecordEntry> &entries, int gameType = -1);

// The line that holds for the level as it is now, or null.
const RecordEntry *HoldingRecord(const std::vector<RecordEntry> &entries, const RecordedLevel &level);

enum {
    RECORD_NONE = 0,    // a random level: nothing kept
    RECORD_KEPT = 1,    // the record stands (as few moves or fewer)
    RECORD_FIRST = 2,   // the level's first record
    RECORD_BEATEN = 3,  // fewer moves than the record: a new best
};
// The level solved in `moves` (or, for a time's RecordedLevel, in that many
// milliseconds): RECORD_FIRST and RECORD_BEATEN put the new line in
// `entries` (in the place of the level's old one, or at the end), and only
// they ask for the file to be written. A value of more than nine digits
// keeps nothing.
int OfferMoves(std::vector<RecordEntry> *entries, const RecordedLevel &level, int moves);

// How two copies of the game running in one folder (a second window, a page
// open in two tabs) share records.dat: a save joins what this copy holds with
// what the file holds just before it is written, so that neither copy erases
// the other's records.
// What a save writes, from the file's entries as they are now (`inFile`, its
// damaged lines already passed over), this copy's (`own`) and the levels
// whose entry this copy set since it last wrote the file (`fresh`):
// - a level only one side holds keeps that entry: a record another copy
//   saved meanwhile stays, and one of this copy's that the file has lost
//   (a damaged line) comes back;
// - a level both hold for the same level file (the same hash, or none on
//   both) keeps the fewer moves;
// - a custom level whose entries name different files keeps this copy's
//   when it is fresh (made for the level file as it is now), else the
//   file's (another copy wrote it after this one last read or wrote it);
// - a level's best time is merged as its moves are (the lower holds);
// - a count both hold is the file's count and what this copy added to it
//   since it last wrote the file (`added`, count lines by name): neither
//   copy's hints are lost or counted twice. A count only this copy holds
//   stays as it holds it.
// The file's order first, then this copy's entries the file lacks.
std::vector<RecordEntry> MergeRecords(const std::vector<RecordEntry> &inFile, const std::vector<RecordEntry> &own,
                                      const std::vector<std::string> &fresh,
                                      const std::vector<RecordEntry> &added = std::vector<RecordEntry>());
