#include "puzzle/statistics.h"

#include <stdio.h>

#include <algorithm>

#include "puzzle/solve_time.h"

void CountLevel(SetTally *set, const LevelTally &level)
{
    set->levels++;
    if (level.solved)
        set->solved++;
    if (level.record >= 0) {
        set->moves += level.record;
        if (level.par >= 0 && level.record <= level.par)
            set->withinPar++;
    }
    if (level.bestMs >= 0) {
        set->ms += level.bestMs;
        set->timed++;
    }
}

namespace {

const char *const NOT_COUNTED = "-";

std::string TimeCell(const SetTally &set)
{
    return set.timed > 0 ? ClockTimeText(set.ms) : NOT_COUNTED;
}

}  // namespace

std::vector<std::vector<std::string>> StatisticsRows(const Statistics &stats, int gameType, const Words &words)
{
    // The statistics table's heads, each right-aligned over a narrow column
    // (the first left-aligned), where a wider word would meet its neighbour.
    std::vector<std::vector<std::string>> rows = {{
        // TRANSLATORS: column head 40 px. The statistics table's column of the sets' names.
        words.Tr("Set"),
        // TRANSLATORS: column head 60 px. Levels solved of the set's count ("12/20").
        words.Tr("Solved"),
        // TRANSLATORS: column head 32 px. Levels solved in no more moves than their par.
        words.Tr("In par"),
        // TRANSLATORS: column head 36 px. The records' moves, added up.
        words.Tr("Moves"),
        // TRANSLATORS: column head 52 px. The best times, added up.
        words.Tr("Time"),
        // TRANSLATORS: column head 38 px. The hints taken.
        words.Tr("Hints"),
    }};
    if (gameType < 0 || gameType >= GAME_TYPE_COUNT)
        return rows;
    const GameTally &game = stats.games[gameType];
    for (int type = 0; type < LEVEL_TYPE_COUNT; type++) {
        const SetTally &set = game.sets[type];
        if (!set.fromFiles) {
            rows.push_back({words.Tr(LevelTypeName(type)), NOT_COUNTED, NOT_COUNTED, NOT_COUNTED, NOT_COUNTED,
                            std::to_string(set.hints)});
            continue;
        }
        rows.push_back({words.Tr(LevelTypeName(type)), std::to_string(set.solved) + "/" + std::to_string(set.levels),
                        std::to_string(set.withinPar), std::to_string(set.moves), TimeCell(set),
                        std::to_string(set.hints)});
    }
    const SetTally &daily = game.dailies;
    // TRANSLATORS: panel line. The daily puzzles: a level type's name on the panels, a row of the statistics.
    rows.push_back({words.Tr("Daily"), std::to_string(daily.solved), NOT_COUNTED, std::to_string(daily.moves), TimeCell(daily),
                    std::to_string(daily.hints)});
    return rows;
}

// TRANSLATORS: page line. Under the statistics table: what its columns "In par",
// "Moves" and "Time" hold.
const char *const STATISTICS_LEGEND = N_("In par: solved within par.  Moves, Time: your bests, added up.");

std::string StatisticsTitle(int gameType, const Words &words)
{
    char title[128];
    // TRANSLATORS: page line. The statistics page's title; %s is the game type.
    snprintf(title, sizeof title, words.Tr("Statistics: %s"), words.Tr(GameTypeName(gameType)));
    return title;
}

std::string StatisticsText(const Statistics &stats)
{
    std::string text = "Plumbix statistics\n";
    for (int game = 0; game < GAME_TYPE_COUNT; game++) {
        const std::vector<std::vector<std::string>> rows = StatisticsRows(stats, game);
        // Each column as wide as its widest cell: the set's name on the
        // left, the numbers on the right.
        size_t width[STATISTICS_COLUMNS] = {};
        for (const std::vector<std::string> &row : rows)
            for (int c = 0; c < STATISTICS_COLUMNS; c++)
                width[c] = std::max(width[c], row[c].size());
        text += std::string("\n") + GameTypeName(game) + "\n";
        for (const std::vector<std::string> &row : rows) {
            std::string line = row[0] + std::string(width[0] - row[0].size(), ' ');
            for (int c = 1; c < STATISTICS_COLUMNS; c++)
                line += "  " + std::string(width[c] - row[c].size(), ' ') + row[c];
            text += line + "\n";
        }
    }
    text += std::string("\n") + STATISTICS_LEGEND + "\n" + DailyStreakLine(stats.streak) + "\n";
    return text;
}
