// The player's statistics, counted over plain data: for each game type and
// set the levels solved of the set's count, those solved within par, the
// records' moves and best times summed and the hints taken; the dailies
// solved; the daily streak. The game gathers the levels' facts
// (app/statistics.h); the counting and the page's words are here, once, for
// the statistics page and `plumbix --stats` alike.
#pragma once
#include <string>
#include <vector>

#include "puzzle/daily_streak.h"
#include "puzzle/game_types.h"
#include "puzzle/words.h"

// One level of a set as it counts.
struct LevelTally {
    bool solved;
    int record;  // the fewest moves; -1: none
    int par;     // -1: none
    int bestMs;  // the best time; -1: none
};

// What a set (or a game type's dailies) counts up to.
struct SetTally {
    bool fromFiles = false;  // a set of level files, with a count of levels
    int levels = 0;
    int solved = 0;
    int withinPar = 0;       // solved in a record at or under the level's par
    long long moves = 0;     // the records, summed
    long long ms = 0;        // the best times, summed
    int timed = 0;           // levels with a best time
    int hints = 0;
};
// Adds one level to its set's tally.
void CountLevel(SetTally *set, const LevelTally &level);

struct GameTally {
    SetTally sets[LEVEL_TYPE_COUNT];
    SetTally dailies;  // solved: the days with a record; no count, no par
};
struct Statistics {
    GameTally games[GAME_TYPE_COUNT];
    DailyStreak streak = {0, 0};
};

// The table of one game type's page, row by row, each row's cells in the
// order of STATISTICS_COLUMNS: a row of the column heads, then one row per
// level type and one for the dailies. What a set cannot count is "-": a
// random set counts only its hints, the dailies no par.
const int STATISTICS_COLUMNS = 6;  // Set, Solved, In par, Moves, Time, Hints
// The words are English, or those handed in (puzzle/words.h).
std::vector<std::vector<std::string>> StatisticsRows(const Statistics &stats, int gameType,
                                                     const Words &words = ENGLISH_WORDS);
// "Statistics: Rotating".
std::string StatisticsTitle(int gameType, const Words &words = ENGLISH_WORDS);
// What the columns that are no plain count hold, under the table (N_: the
// page looks it up).
extern const char *const STATISTICS_LEGEND;
// Everything as plain text, every game type's table in columns padded with
// spaces and the daily streak: what `plumbix --stats` prints, in English
// whatever the language (a script may read it).
std::string StatisticsText(const Statistics &stats);
