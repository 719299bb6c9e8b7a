/*
 * Turns record lines into entries and back, and decides what a solved level, a hint taken or
 * another copy's file does to them. Reading runs from ReadRecordText through ParseLine, whose name
 * checks admit level, time and count lines; RecordText writes the same form. The functions that
 * build names must give text those checks accept, or a line saved now is passed over at the next
 * reading. The entries passed in are the whole state, and since Find stops at the first match,
 * reading and merging keep one entry to a name.
 */
#include "puzzle/record_rules.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "puzzle/game_types.h"
#include "puzzle/daily_date.h"

namespace {

// The leading space belongs to the field: it is cut off with it, so the number before it is left
// as bare digits. A second space would stay with the number and fail IsNumber.
const char *const FILE_FIELD = " file=";
const size_t HASH_DIGITS = 16;
// A record has at most this many digits: no level needs a billion moves.
const size_t MOST_MOVE_DIGITS = 9;

// Refuses '/', '=' and the space, so a folder name cannot be mistaken for a line's separators.
bool IsFolderChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Digits only, no leading zero (but "0" itself): one way to write each number.
bool IsNumber(const std::string &s, size_t mostDigits)
{
    if (s.empty() || s.size() > mostDigits || (s.size() > 1 && s[0] == '0'))
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Capital digits are refused because hashes are compared as text and HashText writes small
// letters.
bool IsHash(const std::string &s)
{
    if (s.size() != HASH_DIGITS)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

const char *const DAILY_FOLDER = "daily";

// "daily/<game type folder>/<YYYY-MM-DD>": a daily puzzle's.
bool IsDailyName(const std::string &s)
{
    const size_t first = s.find('/');
    const size_t second = first == std::string::npos ? first : s.find('/', first + 1);
    if (second == std::string::npos || s.compare(0, first, DAILY_FOLDER) != 0)
        return false;
    return GameTypeByFolder(s.substr(first + 1, second - first - 1).c_str()) >= 0 &&
           ReadDailyDate(s.substr(second + 1), nullptr);
}

// "<folder>/<folder>/<level number>", each folder a plain name, or a daily's.
bool IsLevelName(const std::string &s)
{
    if (IsDailyName(s))
        return true;
    const size_t first = s.find('/');
    if (first == std::string::npos || first == 0)
        return false;
    const size_t second = s.find('/', first + 1);
    if (second == std::string::npos || second == first + 1)
        return false;
    // Both folders are checked in one pass that steps over the slash between them. They need not
    // be known game types or sets. A third slash would fall into the number and fail there.
    for (size_t i = 0; i < second; i++)
        if (i != first && !IsFolderChar(s[i]))
            return false;
    const std::string number = s.substr(second + 1);
    return IsNumber(number, MOST_MOVE_DIGITS) && number != "0";
}

const char *const TIME_FOLDER = "time/";
const char *const HINTS_FOLDER = "hints/";
// The most a line's number holds: nine digits.
const int MOST_VALUE = 999999999;

bool StartsWith(const std::string &s, const char *prefix)
{
    // A text shorter than the prefix compares unequal, so callers may cut the prefix off once this
    // is true.
    return s.compare(0, strlen(prefix), prefix) == 0;
}

// "time/" and a level's name: that level's best time.
bool IsTimeName(const std::string &s)
{
    return StartsWith(s, TIME_FOLDER) && IsLevelName(s.substr(strlen(TIME_FOLDER)));
}

// "hints/<game type folder>/<set>", the set a plain name.
bool IsCountLine(const std::string &s)
{
    if (!StartsWith(s, HINTS_FOLDER))
        return false;
    const size_t from = strlen(HINTS_FOLDER);
    const size_t slash = s.find('/', from);
    if (slash == std::string::npos || GameTypeByFolder(s.substr(from, slash - from).c_str()) < 0 ||
        slash + 1 == s.size())
        return false;
    for (size_t i = slash + 1; i < s.size(); i++)
        if (!IsFolderChar(s[i]))
            return false;
    return true;
}

// Fills `entry` only when the whole line is good. For "rotating/custom/2=14 file=8c1f0d2e7a4b9c30"
// the first '=' ends the name, the file field is found after "14", the 16 digits go to `file`, and
// resizing leaves "14" as the number.
bool ParseLine(const std::string &line, RecordEntry *entry)
{
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string name = line.substr(0, equals);
    const bool count = IsCountLine(name);
    if (!IsLevelName(name) && !IsTimeName(name) && !count)
        return false;
    std::string moves = line.substr(equals + 1);
    std::string file;
    const size_t field = moves.find(FILE_FIELD);
    if (field != std::string::npos) {
        // A count is no level's: it names no file.
        if (count)
            return false;
        file = moves.substr(field + strlen(FILE_FIELD));
        moves.resize(field);
        if (!IsHash(file))
            return false;
    }
    if (!IsNumber(moves, MOST_MOVE_DIGITS))
        return false;
    entry->level = line.substr(0, equals);
    // IsNumber has let through nine digits at most, so the value fits an int.
    entry->moves = atoi(moves.c_str());
    entry->file = file;
    return true;
}

const RecordEntry *Find(const std::vector<RecordEntry> &entries, const std::string &level)
{
    for (const RecordEntry &e : entries)
        if (e.level == level)
            return &e;
    return nullptr;
}

}  // namespace

std::vector<RecordEntry> ReadRecordText(const std::string &text, int *passedOver)
{
    std::vector<RecordEntry> entries;
    int skipped = 0;
    // Steps over a UTF-8 byte order mark, which would otherwise become part of the first line's
    // name and spoil it.
    size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        // Without a final newline this lands one past the end of the text, which ends the loop.
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Empty lines are not counted as passed over.
        if (line.empty())
            continue;
        RecordEntry entry;
        if (ParseLine(line, &entry) && !Find(entries, entry.level))
            entries.push_back(entry);
        else
            skipped++;
    }
    if (passedOver)
        *passedOver = skipped;
    return entries;
}

std::string RecordText(const std::vector<RecordEntry> &entries)
{
    std::string text;
    for (const RecordEntry &e : entries) {
        text += e.level + "=" + std::to_string(e.moves);
        if (!e.file.empty())
            text += FILE_FIELD + e.file;
        text += "\n";
    }
    return text;
}

std::string RecordLevelName(int gameType, int levelType, int levelNumber)
{
    const GameTypeFacts *game = GameTypeOf(gameType);
    const LevelTypeFacts *level = LevelTypeOf(levelType);
    if (!game || !level || !level->folder || levelNumber < 1)
        return std::string();
    return std::string(game->folder) + "/" + level->folder + "/" + std::to_string(levelNumber);
}

std::string DailyRecordName(int gameType, const DailyDate &date)
{
    const GameTypeFacts *game = GameTypeOf(gameType);
    if (!game || !ValidDailyDate(date))
        return std::string();
    return std::string(DAILY_FOLDER) + "/" + game->folder + "/" + DailyDateText(date);
}

RecordedLevel RecordedDaily(int gameType, const DailyDate &date)
{
    return {DailyRecordName(gameType, date), false, std::string()};
}

// Keeps the hash rule of the level, so a time lapses together with the moves when the file
// changes. An empty name stays empty; with the prefix added it would look like a level that keeps
// records.
RecordedLevel RecordedTimeOf(const RecordedLevel &level)
{
    RecordedLevel time = level;
    if (!level.level.empty())
        time.level = TIME_FOLDER + level.level;
    return time;
}

std::string HintsRecordName(int gameType, int levelType, bool daily)
{
    const GameTypeFacts *game = GameTypeOf(gameType);
    const LevelTypeFacts *level = LevelTypeOf(levelType);
    if (!game || (!daily && !level))
        return std::string();
    std::string set;
    if (daily) {
        set = DAILY_FOLDER;
    } else if (level->folder) {
        set = level->folder;
    } else {
        // A random set has no folder: its shown name run together, in small letters.
        for (const char *c = level->shownName; *c; c++)
            if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'))
                set += (char)(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    }
    return HINTS_FOLDER + std::string(game->folder) + "/" + set;
}

bool IsCountName(const std::string &name)
{
    return IsCountLine(name);
}

// Counts stop at MOST_VALUE, since a tenth digit would make the line unreadable next time. The
// test subtracts rather than adds, so nothing overflows: 999999998 plus 5 compares with 999999994
// and gives 999999999.
void AddCount(std::vector<RecordEntry> *entries, const std::string &name, int by)
{
    if (name.empty() || by <= 0)
        return;
    for (RecordEntry &e : *entries) {
        if (e.level == name) {
            e.moves = e.moves > MOST_VALUE - by ? MOST_VALUE : e.moves + by;
            return;
        }
    }
    entries->push_back({name, by > MOST_VALUE ? MOST_VALUE : by, std::string()});
}

int CountOf(const std::vector<RecordEntry> &entries, const std::string &name)
{
    const RecordEntry *e = Find(entries, name);
    return e ? e->moves : 0;
}

std::vector<DailyDate> DailyDaysSolved(const std::vector<RecordEntry> &entries, int gameType)
{
    std::vector<DailyDate> days;
    // The closing slash keeps one folder from matching a longer one that begins with the same
    // letters.
    const std::string folder = gameType >= 0 ? std::string(DAILY_FOLDER) + "/" + GameTypeFolder(gameType) + "/" : "";
    for (const RecordEntry &e : entries) {
        // Time lines of daily puzzles fail IsDailyName, as their first folder is "time", so a
        // timed day is not listed twice.
        if (!IsDailyName(e.level) || (gameType >= 0 && !StartsWith(e.level, folder.c_str())))
            continue;
        DailyDate day;
        if (ReadDailyDate(e.level.substr(e.level.rfind('/') + 1), &day))
            days.push_back(day);
    }
    return days;
}

std::string HashText(const std::string &bytes)
{
    uint64_t hash = 14695981039346656037ull;
    // Read as unsigned: a negative char would be sign-extended and change the hash's upper bits.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char hex[HASH_DIGITS + 1];
    // Padded with zeros to the full width, as IsHash refuses anything shorter.
    snprintf(hex, sizeof hex, "%016llx", (unsigned long long)hash);
    return hex;
}

RecordedLevel RecordedLevelOf(int gameType, int levelType, int levelNumber, const std::string &fileHash)
{
    const LevelTypeFacts *set = LevelTypeOf(levelType);
    const bool byFile = set && set->recordsByFile;
    return {RecordLevelName(gameType, levelType, levelNumber), byFile, byFile ? fileHash : std::string()};
}

// The result points into `entries` and is good only until that vector changes.
const RecordEntry *HoldingRecord(const std::vector<RecordEntry> &entries, const RecordedLevel &level)
{
    if (level.level.empty())
        return nullptr;
    const RecordEntry *e = Find(entries, level.level);
    if (!e || (level.byFile && e->file != level.fileHash))
        return nullptr;
    return e;
}

// A line for another version of the file does not count as holding, yet it is still the one
// replaced. With 14 moves stored under an old hash, 20 moves on the edited level give RECORD_FIRST
// and overwrite the 14. Equal moves keep the old record.
int OfferMoves(std::vector<RecordEntry> *entries, const RecordedLevel &level, int moves)
{
    if (level.level.empty() || moves < 0 || moves > MOST_VALUE)
        return RECORD_NONE;
    const RecordEntry *holding = HoldingRecord(*entries, level);
    // Copied out before the loop below overwrites the entry `holding` points to.
    const int before = holding ? holding->moves : -1;
    if (before >= 0 && before <= moves)
        return RECORD_KEPT;
    const RecordEntry entry{level.level, moves, level.fileHash};
    bool replaced = false;
    for (RecordEntry &e : *entries) {
        if (e.level == level.level) {
            e = entry;
            replaced = true;
        }
    }
    if (!replaced)
        entries->push_back(entry);
    return before >= 0 ? RECORD_BEATEN : RECORD_FIRST;
}

std::vector<RecordEntry> MergeRecords(const std::vector<RecordEntry> &inFile, const std::vector<RecordEntry> &own,
                                      const std::vector<std::string> &fresh, const std::vector<RecordEntry> &added)
{
    std::vector<RecordEntry> merged;
    for (const RecordEntry &theirs : inFile) {
        // A file written by hand may name a level twice: its first line holds.
        if (Find(merged, theirs.level))
            continue;
        const RecordEntry *mine = Find(own, theirs.level);
        if (!mine) {
            // This branch must come before the file comparison: counts name no file, so they would
            // match there and the lower count would win.
            merged.push_back(theirs);
        } else if (IsCountLine(theirs.level)) {
            // The file's count holds what every copy saved; this copy's own
            // hints since its last save come on top.
            merged.push_back(theirs);
            // With 7 in the file, 5 here and 2 of those added since the last save, the result is
            // 9. Adding the whole 5 would count earlier hints again.
            AddCount(&merged, theirs.level, CountOf(added, theirs.level));
        } else if (mine->file == theirs.file) {
            merged.push_back(mine->moves <= theirs.moves ? *mine : theirs);
        } else {
            // Moves made on different versions of a level cannot be compared, so freshness
            // decides, even against a lower number.
            const bool mineIsFresh = std::find(fresh.begin(), fresh.end(), mine->level) != fresh.end();
            merged.push_back(mineIsFresh ? *mine : theirs);
        }
    }
    for (const RecordEntry &mine : own)
        if (!Find(merged, mine.level))
            merged.push_back(mine);
    return merged;
}
