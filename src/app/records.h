// "./records.dat": the fewest moves and the best time the player solved
// each hand-made level and each day's daily puzzle in, and the hints taken
// in each set, and the par of the shipped levels ("./levels/par.dat", made by the
// build from the shipped solutions), in the form and by the rules of
// puzzle/record_rules.h. Both are read leniently; records.dat is written
// durably, only when a record falls (the hints taken since go with it), and
// merged with what another copy of the game wrote meanwhile.
#pragma once
#include <string>
#include <vector>

#include "puzzle/daily_date.h"
#include "puzzle/daily_streak.h"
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
// record is kept only when it is the first or beats the one there was. In
// the running game only: SaveRecords writes it, so that the level-completed
// screen can show it first.
int TakeRecord(int gameType, int levelType, int levelNumber, int moves);
// The same for any level the records know (puzzle/record_rules.h), and for
// the daily puzzle of a game type and day.
int TakeRecordOf(const RecordedLevel &level, int moves);
int TakeDailyRecord(int gameType, const DailyDate &date, int moves);
// The record of a daily puzzle; -1 when it has none.
int DailyRecordFor(int gameType, const DailyDate &date);
// The best time (milliseconds) of a level from files and of a daily
// puzzle; -1 when there is none (a custom level whose file changed has none).
int TimeRecordFor(int gameType, int levelType, int levelNumber);
int DailyTimeRecordFor(int gameType, const DailyDate &date);
// A level the records know (puzzle/record_rules.h) solved in `ms`: its
// best time is kept when it is the first or beats the one there was, in the
// running game only (RECORD_*), like TakeRecordOf.
int TakeTimeRecordOf(const RecordedLevel &level, int ms);
// Hints taken on a level of a set (with `daily`, on a daily puzzle of the
// game type): counted in the running game, and written with the next record
// (SaveRecords).
void TakeHints(int gameType, int levelType, bool daily, int hints);
// The hints taken on a set's levels (or the game type's dailies) so far.
int HintsTaken(int gameType, int levelType, bool daily);
// The days whose daily puzzle of `gameType` (-1: of any game type) the
// player solved.
std::vector<DailyDate> SolvedDailyDays(int gameType = -1);
// The daily streak of a records file (`path`, "./records.dat" in the run
// directory) as it is on the disk, read without changing what the running
// game holds: for the web page's cover, before the game starts.
DailyStreak DailyStreakOfFile(const std::string &path, const DailyDate &today);
// The game type of the newest day's daily record; GAME_ROTATING when there is none.
int LastDailyRecordGameType();
// Writes "./records.dat" when this copy holds a record the file has not
// seen: merged (MergeRecords) with the file as it is at that moment, so that
// a record another copy of the game saved meanwhile stays; the running game
// then holds the merged records, the hints taken since the last save
// among them. Hints alone write nothing: a solve with hints keeps no record
// and leaves the file as it was, and its hints go with the next record.
// Durable as settings.dat's save. False, with one line on stderr, when the
// file could not be written: the record stays in the running game and the
// next save (another record, or the game's shutdown) tries again.
bool SaveRecords();
// A number that changes whenever the records the running game holds may
// have changed (read, taken, merged with the file): what was worked out from
// them stands while it stays the same.
int RecordsVersion();
// TakeRecord, then SaveRecords when the record was kept.
int OfferRecord(int gameType, int levelType, int levelNumber, int moves);
