#include "app/records.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>

#include "platform/durable_save.h"
#include "platform/host.h"
#include "puzzle/game_types.h"
#include "puzzle/level_paths.h"

namespace {

const char *const RECORDS_FILE = "./records.dat";
const char *const PAR_FILE = "./levels/par.dat";
// Far more than every level of every set; past this a file is not ours.
const long MOST_BYTES_READ = 1 << 20;

std::vector<RecordEntry> records;
std::vector<RecordEntry> pars;
// The levels whose record this copy set since it last wrote the file.
std::vector<std::string> fresh;
// The counts (hints taken) this copy added since it last wrote the file.
std::vector<RecordEntry> added;
int version = 0;

void MarkFresh(const std::string &name)
{
    if (std::find(fresh.begin(), fresh.end(), name) == fresh.end())
        fresh.push_back(name);
}

bool ReadWholeFile(const char *path, std::string *text)
{
    bool cutShort = false;
    if (!ReadFileBounded(path, MOST_BYTES_READ, text, &cutShort))
        return false;
    // The last line of a file read only in part may be cut short: dropped.
    if (cutShort)
        text->resize(text->rfind('\n') == std::string::npos ? 0 : text->rfind('\n') + 1);
    return true;
}

// The entry that holds for the level as it is now, or null.
const RecordEntry *Holding(const std::vector<RecordEntry> &entries, int gameType, int levelType, int levelNumber)
{
    return HoldingRecord(entries, RecordedLevelOf(gameType, levelType, levelNumber,
                                                  LevelFileHash(gameType, levelType, levelNumber)));
}

}  // namespace

std::string LevelFileHash(int gameType, int levelType, int levelNumber)
{
    const LevelTypeFacts *set = LevelTypeOf(levelType);
    if (!set || !set->recordsByFile)
        return std::string();
    const std::string level = RecordLevelName(gameType, levelType, levelNumber);
    if (level.empty())
        return std::string();
    const std::string path = LevelFilePath(gameType, levelType, levelNumber, "lev");
    std::string bytes;
    if (!ReadWholeFile(path.c_str(), &bytes))
        return std::string();
    return HashText(bytes);
}

void LoadRecords()
{
    std::string text;
    records = ReadWholeFile(RECORDS_FILE, &text) ? ReadRecordText(text) : std::vector<RecordEntry>();
    fresh.clear();
    added.clear();
    text.clear();
    pars = ReadWholeFile(PAR_FILE, &text) ? ReadRecordText(text) : std::vector<RecordEntry>();
    version++;
}

int RecordsVersion()
{
    return version;
}

int RecordFor(int gameType, int levelType, int levelNumber)
{
    const RecordEntry *e = Holding(records, gameType, levelType, levelNumber);
    return e ? e->moves : -1;
}

int ParFor(int gameType, int levelType, int levelNumber)
{
    const RecordEntry *e = Holding(pars, gameType, levelType, levelNumber);
    return e ? e->moves : -1;
}

int TakeRecord(int gameType, int levelType, int levelNumber, int moves)
{
    return TakeRecordOf(
        RecordedLevelOf(gameType, levelType, levelNumber, LevelFileHash(gameType, levelType, levelNumber)), moves);
}

int TakeDailyRecord(int gameType, const DailyDate &date, int moves)
{
    return TakeRecordOf(RecordedDaily(gameType, date), moves);
}

int DailyRecordFor(int gameType, const DailyDate &date)
{
    const RecordEntry *e = HoldingRecord(records, RecordedDaily(gameType, date));
    return e ? e->moves : -1;
}

int TimeRecordFor(int gameType, int levelType, int levelNumber)
{
    const RecordEntry *e = HoldingRecord(
        records, RecordedTimeOf(RecordedLevelOf(gameType, levelType, levelNumber,
                                                LevelFileHash(gameType, levelType, levelNumber))));
    return e ? e->moves : -1;
}

int DailyTimeRecordFor(int gameType, const DailyDate &date)
{
    const RecordEntry *e = HoldingRecord(records, RecordedTimeOf(RecordedDaily(gameType, date)));
    return e ? e->moves : -1;
}

int TakeTimeRecordOf(const RecordedLevel &level, int ms)
{
    return TakeRecordOf(RecordedTimeOf(level), ms);
}

void TakeHints(int gameType, int levelType, bool daily, int hints)
{
    const std::string name = HintsRecordName(gameType, levelType, daily);
    if (name.empty() || hints <= 0)
        return;
    AddCount(&records, name, hints);
    AddCount(&added, name, hints);
    version++;
}

int HintsTaken(int gameType, int levelType, bool daily)
{
    return CountOf(records, HintsRecordName(gameType, levelType, daily));
}

std::vector<DailyDate> SolvedDailyDays(int gameType)
{
    return DailyDaysSolved(records, gameType);
}

DailyStreak DailyStreakOfFile(const std::string &path, const DailyDate &today)
{
    std::string text;
    const std::vector<RecordEntry> inFile =
        ReadWholeFile(path.c_str(), &text) ? ReadRecordText(text) : std::vector<RecordEntry>();
    return CountDailyStreak(DailyDaysSolved(inFile), today);
}

int LastDailyRecordGameType()
{
    // "daily/<game type folder>/<date>": the dates, written YYYY-MM-DD,
    // sort as the days do; on one day the first line read counts.
    std::string newest;
    int gameType = GAME_ROTATING;
    for (const RecordEntry &e : records) {
        const size_t first = e.level.find('/');
        const size_t second = first == std::string::npos ? first : e.level.find('/', first + 1);
        if (second == std::string::npos || e.level.compare(0, first, "daily") != 0)
            continue;
        const int g = GameTypeByFolder(e.level.substr(first + 1, second - first - 1).c_str());
        const std::string day = e.level.substr(second + 1);
        if (g >= 0 && day > newest) {
            newest = day;
            gameType = g;
        }
    }
    return gameType;
}

int TakeRecordOf(const RecordedLevel &level, int moves)
{
    const int outcome = OfferMoves(&records, level, moves);
    if (outcome == RECORD_FIRST || outcome == RECORD_BEATEN) {
        MarkFresh(level.level);
        version++;
    }
    return outcome;
}

bool SaveRecords()
{
    if (fresh.empty())
        return true;
    // Read just before writing: what another copy saved since this one read
    // the file is in it. A file that cannot be read holds nothing to keep.
    std::string text;
    const std::vector<RecordEntry> inFile =
        ReadWholeFile(RECORDS_FILE, &text) ? ReadRecordText(text) : std::vector<RecordEntry>();
    std::vector<RecordEntry> merged = MergeRecords(inFile, records, fresh, added);
    std::string why;
    // The file and its folder reach the storage; the whole system's
    // write-back waits for the game's exit.
    if (!SaveFileDurably(RECORDS_FILE, RecordText(merged), &why)) {
        fprintf(stderr, "Record not saved: %s\n", why.c_str());
        return false;
    }
    KeepSavedFile(RECORDS_FILE);
    records.swap(merged);
    fresh.clear();
    added.clear();
    version++;
    return true;
}

int OfferRecord(int gameType, int levelType, int levelNumber, int moves)
{
    const int outcome = TakeRecord(gameType, levelType, levelNumber, moves);
    if (outcome == RECORD_FIRST || outcome == RECORD_BEATEN)
        SaveRecords();
    return outcome;
}
