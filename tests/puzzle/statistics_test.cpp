// The statistics counted over the levels' facts: a set's levels solved of
// its count, within par, its records' moves and best times summed, its
// hints; the page's rows and the plain text of `plumbix --stats`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/statistics.h"

namespace {

// Each fact is added only where it is known, so the totals rest on different levels: four are
// solved, three have moves (8 + 12 + 7 = 27) and two have times (5300 + 83412 = 88712).
TEST(Statistics, ASetCountsItsLevelsFacts)
{
    SetTally set;
    // In order: solved, the record's moves, the par, the best time in milliseconds. A -1 means the
    // fact is not known and must not be summed.
    const LevelTally levels[] = {
        {true, 8, 10, 5300},    // within par, timed
        {true, 12, 10, 83412},  // over par
        {true, 7, 7, -1},       // at par, a record from before the times
        {true, -1, 9, -1},      // solved below the progress, with hints: no record
        {false, -1, 12, -1},
        {false, -1, -1, -1},
    };
    for (const LevelTally &level : levels)
        CountLevel(&set, level);
    EXPECT_EQ(set.levels, 6);
    EXPECT_EQ(set.solved, 4);
    // The 8 against 10 and the 7 against 7 count, as equal is within par. The level without
    // recorded moves does not.
    EXPECT_EQ(set.withinPar, 2);
    EXPECT_EQ(set.moves, 27);
    EXPECT_EQ(set.ms, 88712);
    EXPECT_EQ(set.timed, 2);
}

// Fills one Statistics by hand and checks it as rows and as text.
TEST(Statistics, ThePageAndThePlainTextSayTheSame)
{
    Statistics stats;
    SetTally &tutorial = stats.games[GAME_ROTATING].sets[LEVEL_TUTORIAL];
    // A set marked so shows solved out of its count; the random sets, left unmarked, show dashes
    // and only their hints.
    tutorial.fromFiles = true;
    CountLevel(&tutorial, {true, 2, 4, 5300});
    CountLevel(&tutorial, {true, 4, 4, -1});
    CountLevel(&tutorial, {false, -1, 6, -1});
    tutorial.hints = 1;
    for (int type = LEVEL_EASY; type <= LEVEL_CUSTOM; type++)
        for (int game = 0; game < GAME_TYPE_COUNT; game++)
            stats.games[game].sets[type].fromFiles = true;
    // Only the count is set, so Easy reads 0/20, with a dash for the time because no level was
    // timed.
    stats.games[GAME_ROTATING].sets[LEVEL_EASY].levels = 20;
    stats.games[GAME_SLIDING].sets[LEVEL_RANDOM_HARD].hints = 4;
    SetTally &dailies = stats.games[GAME_SLIDING].dailies;
    CountLevel(&dailies, {true, 30, -1, 3723000});
    CountLevel(&dailies, {true, 23, -1, -1});
    stats.streak = {2, 5};

    const std::vector<std::vector<std::string>> rotating = StatisticsRows(stats, GAME_ROTATING);
    // Heading, one row for each level type, then the dailies. A set's row is thus its type plus
    // one, and the assertion guards the fixed indexes below.
    ASSERT_EQ(rotating.size(), 1u + LEVEL_TYPE_COUNT + 1u);
    EXPECT_EQ(rotating[0], (std::vector<std::string>{"Set", "Solved", "In par", "Moves", "Time", "Hints"}));
    EXPECT_EQ(rotating[1], (std::vector<std::string>{"Tutorial", "2/3", "2", "6", "0:05", "1"}));
    EXPECT_EQ(rotating[2], (std::vector<std::string>{"Easy", "0/20", "0", "0", "-", "0"}));
    EXPECT_EQ(rotating[6], (std::vector<std::string>{"Random Easy", "-", "-", "-", "-", "0"}));
    const std::vector<std::vector<std::string>> sliding = StatisticsRows(stats, GAME_SLIDING);
    EXPECT_EQ(sliding[8], (std::vector<std::string>{"Random Hard", "-", "-", "-", "-", "4"}));
    // Dailies have no total and no par column: 2 solved, 30 + 23 = 53 moves, and the one known
    // time.
    EXPECT_EQ(sliding[9], (std::vector<std::string>{"Daily", "2", "-", "53", "1:02:03", "0"}));
    EXPECT_EQ(StatisticsTitle(GAME_SLIDING_ROTATING), "Statistics: Slide & Rotate");

    const std::string text = StatisticsText(stats);
    const std::string rotatingTable =
        "Rotating\n"
        "Set            Solved  In par  Moves  Time  Hints\n"
        "Tutorial          2/3       2      6  0:05      1\n"
        "Easy             0/20       0      0     -      0\n"
        "Medium            0/0       0      0     -      0\n"
        "Hard              0/0       0      0     -      0\n"
        "Custom            0/0       0      0     -      0\n"
        "Random Easy         -       -      -     -      0\n"
        "Random Medium       -       -      -     -      0\n"
        "Random Hard         -       -      -     -      0\n"
        "Daily               0       -      0     -      0\n";
    EXPECT_EQ(text.find("Plumbix statistics\n\n" + rotatingTable + "\nSliding\n"), 0u) << text;
    // Each table sizes its own columns: 1:02:03 widens Time here, while the Rotating table keeps
    // it at four characters.
    EXPECT_NE(text.find("Daily               2       -     53  1:02:03      0\n"), std::string::npos) << text;
    const std::string end = "\n\nIn par: solved within par.  Moves, Time: your bests, added up.\n"
                            "Daily streak: 2 days, longest 5 days\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

}  // namespace
