/*
 * Walks every game type and level type, and lets CountLevel add each level's facts to a tally.
 * GatherStatistics reads what the running game holds, so settings and records must be loaded
 * first; PrintStatistics does that itself.
 */
#include "app/statistics.h"

#include <stdio.h>

#include "app/current_level.h"
#include "app/records.h"
#include "app/settings.h"
#include "assets/sound.h"

Statistics GatherStatistics()
{
    Statistics stats;
    for (int game = 0; game < GAME_TYPE_COUNT; game++) {
        GameTally &tally = stats.games[game];
        for (int type = 0; type < LEVEL_TYPE_COUNT; type++) {
            SetTally &set = tally.sets[type];
            // Taken before the skip below, so sets without files still show their hints.
            set.hints = HintsTaken(game, type, false);
            if (!LevelTypeFromFiles(type))
                continue;
            set.fromFiles = true;
            // The first missing number ends the set: with levels 1, 2 and 4, only 1 and 2 count.
            for (int number = 1; number <= MAP_MOST_LEVELS && SetHasLevel(game, type, number); number++) {
                const LevelFacts facts = SetLevelFacts(game, type, number);
                CountLevel(&set, {facts.solved, facts.record, facts.par.moves, TimeRecordFor(game, type, number)});
            }
        }
        SetTally &dailies = tally.dailies;
        for (const DailyDate &day : SolvedDailyDays(game))
            CountLevel(&dailies, {true, DailyRecordFor(game, day), -1, DailyTimeRecordFor(game, day)});
        dailies.hints = HintsTaken(game, 0, true);
    }
    stats.streak = CurrentDailyStreak();
    return stats;
}

void PrintStatistics()
{
    // No mixer is open: the settings' volume is read, not set.
    SoundOn = 0;
    LoadSettings();
    LoadRecords();
    fputs(StatisticsText(GatherStatistics()).c_str(), stdout);
    fflush(stdout);
}
