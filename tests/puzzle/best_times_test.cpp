// The best times and the hint counts in records.dat: lines of their own
// beside the moves' lines, read and written by the same lenient rules,
// merged with another copy's file, and passed over by a reader of moves
// alone (the game before it kept times) without costing a line of moves.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/daily_date.h"
#include "puzzle/game_types.h"
#include "puzzle/record_rules.h"

namespace {

// A file as the game now writes it: moves, times, a custom level's lines
// naming its file, a daily's, the hint counts.
const char *const kWithTimes =
    "rotating/tutorial/1=2\n"
    "time/rotating/tutorial/1=5300\n"
    "rotating/custom/2=14 file=8c1f0d2e7a4b9c30\n"
    "time/rotating/custom/2=51200 file=8c1f0d2e7a4b9c30\n"
    "daily/slidingrotating/2026-12-18=23\n"
    "time/daily/slidingrotating/2026-12-18=83412\n"
    "hints/rotating/easy=3\n"
    "hints/sliding/randomeasy=1\n"
    "hints/slidingrotating/daily=2\n";

std::string Without(const std::string &text, const std::regex &lines)
{
    std::istringstream in(text);
    std::string line, kept;
    while (std::getline(in, line))
        if (!std::regex_match(line, lines))
            kept += line + "\n";
    return kept;
}

// The lines of moves alone, as README and the game before times describe
// them: a level of a set, or a daily, each with its fewest moves (and a
// custom level's file).
const std::regex kMovesLine(
    R"re(([A-Za-z0-9_-]+/[A-Za-z0-9_-]+/[1-9][0-9]{0,8}|daily/[a-z]+/[0-9]{4}-[0-9]{2}-[0-9]{2})=(0|[1-9][0-9]{0,8})( file=[0-9a-f]{16})?)re");
const std::regex kTimeOrCountLine(R"re((time|hints)/.*)re");

TEST(BestTimes, AFileWithTimesLosesNoMovesToAReaderOfMovesAlone)
{
    // Every line of times and counts is one a reader of moves alone takes
    // for damage (no level's name before its "="), so it passes it over and
    // keeps every other line.
    std::istringstream in(kWithTimes);
    std::string line;
    int timesAndCounts = 0;
    while (std::getline(in, line)) {
        const bool extra = std::regex_match(line, kTimeOrCountLine);
        timesAndCounts += extra;
        EXPECT_NE(extra, std::regex_match(line, kMovesLine)) << line;
    }
    EXPECT_EQ(timesAndCounts, 6);
    // And this reader keeps every line of the file, the moves' as a file
    // without times gives them.
    int passedOver = -1;
    const std::vector<RecordEntry> all = ReadRecordText(kWithTimes, &passedOver);
    EXPECT_EQ(passedOver, 0);
    EXPECT_EQ(RecordText(all), kWithTimes);
    std::vector<RecordEntry> moves;
    for (const RecordEntry &e : all)
        if (e.level.compare(0, 5, "time/") != 0 && e.level.compare(0, 6, "hints/") != 0)
            moves.push_back(e);
    EXPECT_EQ(RecordText(moves), RecordText(ReadRecordText(Without(kWithTimes, kTimeOrCountLine))));
}

TEST(BestTimes, ADamagedTimeOrCountLineCostsOnlyItself)
{
    struct Case {
        const char *line;
    };
    const Case damaged[] = {
        {"time/rotating/tutorial/1=5.3"},   {"time/rotating/tutorial/1="},
        {"time/rotating/tutorial/1=-5"},    {"time/rotating/tutorial/1=1234567890"},
        {"time/rotating/tutorial=5300"},    {"time/rotating/custom/2=51200 file=XYZ"},
        {"time//rotating/tutorial/1=5300"}, {"time/daily/rotating/2026-02-30=5300"},
        {"hints/rotating/easy=x"},          {"hints/spiral/easy=3"},
        {"hints/rotating/=3"},              {"hints/rotating/easy=3 file=8c1f0d2e7a4b9c30"},
        {"hints/rotating/ea sy=3"},         {"time/rotating/tutorial/1=0053"},
    };
    for (const Case &c : damaged) {
        SCOPED_TRACE(c.line);
        const std::string text = std::string("rotating/tutorial/1=2\n") + c.line + "\nrotating/easy/1=9\n";
        int passedOver = -1;
        EXPECT_EQ(RecordText(ReadRecordText(text, &passedOver)), "rotating/tutorial/1=2\nrotating/easy/1=9\n");
        EXPECT_EQ(passedOver, 1);
    }
}

TEST(BestTimes, ALevelsTimeIsOfferedAsItsMovesAreAndHoldsForItsLevelFile)
{
    struct Case {
        const char *what;
        const char *before;
        RecordedLevel level;
        int ms;
        int outcome;
        const char *after;
    };
    const RecordedLevel easy = RecordedLevelOf(GAME_ROTATING, LEVEL_EASY, 1, "");
    const RecordedLevel custom = RecordedLevelOf(GAME_ROTATING, LEVEL_CUSTOM, 2, "8c1f0d2e7a4b9c30");
    const Case cases[] = {
        {"a first time goes after the moves", "rotating/easy/1=9\n", easy, 83412, RECORD_FIRST,
         "rotating/easy/1=9\ntime/rotating/easy/1=83412\n"},
        {"a faster time beats it in its place", "time/rotating/easy/1=83412\nrotating/easy/1=9\n", easy, 60000,
         RECORD_BEATEN, "time/rotating/easy/1=60000\nrotating/easy/1=9\n"},
        {"a slower time keeps it", "time/rotating/easy/1=60000\n", easy, 61000, RECORD_KEPT,
         "time/rotating/easy/1=60000\n"},
        {"the same time keeps it", "time/rotating/easy/1=60000\n", easy, 60000, RECORD_KEPT,
         "time/rotating/easy/1=60000\n"},
        {"a time of another custom file is replaced", "time/rotating/custom/2=1000 file=0123456789abcdef\n", custom,
         5000, RECORD_FIRST, "time/rotating/custom/2=5000 file=8c1f0d2e7a4b9c30\n"},
        {"a daily's time by its day", "",
         RecordedDaily(GAME_SLIDING, DailyDate{2026, 12, 18}), 1000, RECORD_FIRST,
         "time/daily/sliding/2026-12-18=1000\n"},
        {"a random level keeps none", "", RecordedLevelOf(GAME_ROTATING, LEVEL_RANDOM_EASY, 1, ""), 1000,
         RECORD_NONE, ""},
        {"a time past nine digits keeps none", "", easy, 1000000000, RECORD_NONE, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<RecordEntry> entries = ReadRecordText(c.before);
        EXPECT_EQ(OfferMoves(&entries, RecordedTimeOf(c.level), c.ms), c.outcome);
        EXPECT_EQ(RecordText(entries), c.after);
    }
    // The time's line and the moves' are the level's two records, apart.
    const std::vector<RecordEntry> entries = ReadRecordText("rotating/easy/1=9\ntime/rotating/easy/1=83412\n");
    ASSERT_TRUE(HoldingRecord(entries, easy));
    EXPECT_EQ(HoldingRecord(entries, easy)->moves, 9);
    ASSERT_TRUE(HoldingRecord(entries, RecordedTimeOf(easy)));
    EXPECT_EQ(HoldingRecord(entries, RecordedTimeOf(easy))->moves, 83412);
}

TEST(BestTimes, TwoCopiesMergeTimesAsMovesAndAddTheirHints)
{
    struct Case {
        const char *what;
        const char *inFile;
        const char *own;
        std::vector<std::string> fresh;
        const char *added;
        const char *merged;
    };
    const Case cases[] = {
        {"this copy's faster time", "rotating/easy/1=9\ntime/rotating/easy/1=83412\n",
         "rotating/easy/1=9\ntime/rotating/easy/1=60000\n", {"time/rotating/easy/1"}, "",
         "rotating/easy/1=9\ntime/rotating/easy/1=60000\n"},
        {"the other copy's faster time, fresh or not", "time/rotating/easy/1=50000\n", "time/rotating/easy/1=60000\n",
         {"time/rotating/easy/1"}, "", "time/rotating/easy/1=50000\n"},
        {"fewer moves from one copy, a faster time from the other",
         "rotating/easy/1=8\ntime/rotating/easy/1=90000\n", "rotating/easy/1=9\ntime/rotating/easy/1=60000\n",
         {"time/rotating/easy/1"}, "", "rotating/easy/1=8\ntime/rotating/easy/1=60000\n"},
        {"a custom time for the level file as it is now",
         "time/rotating/custom/2=1000 file=1111111111111111\n", "time/rotating/custom/2=5000 file=2222222222222222\n",
         {"time/rotating/custom/2"}, "", "time/rotating/custom/2=5000 file=2222222222222222\n"},
        {"a time the file lost comes back", "rotating/easy/1=9\n", "rotating/easy/1=9\ntime/rotating/easy/1=60000\n",
         {}, "", "rotating/easy/1=9\ntime/rotating/easy/1=60000\n"},
        {"hints: the file's count and what this copy added since its last save",
         "hints/rotating/easy=5\n", "hints/rotating/easy=4\n", {}, "hints/rotating/easy=2\n",
         "hints/rotating/easy=7\n"},
        {"hints this copy only read: the file's count", "hints/rotating/easy=5\n", "hints/rotating/easy=3\n", {}, "",
         "hints/rotating/easy=5\n"},
        {"hints the file lost: this copy's count", "rotating/easy/1=9\n", "hints/rotating/easy=4\n", {},
         "hints/rotating/easy=1\n", "rotating/easy/1=9\nhints/rotating/easy=4\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RecordText(MergeRecords(ReadRecordText(c.inFile), ReadRecordText(c.own), c.fresh,
                                          ReadRecordText(c.added))),
                  c.merged);
    }
}

TEST(BestTimes, HintCountsBySetAndDaily)
{
    EXPECT_EQ(HintsRecordName(GAME_ROTATING, LEVEL_EASY), "hints/rotating/easy");
    EXPECT_EQ(HintsRecordName(GAME_SLIDING_ROTATING, LEVEL_CUSTOM), "hints/slidingrotating/custom");
    EXPECT_EQ(HintsRecordName(GAME_SLIDING, LEVEL_RANDOM_MEDIUM), "hints/sliding/randommedium");
    EXPECT_EQ(HintsRecordName(GAME_SLIDING, LEVEL_RANDOM_HARD, true), "hints/sliding/daily");
    EXPECT_EQ(HintsRecordName(7, LEVEL_EASY), "");
    EXPECT_EQ(HintsRecordName(GAME_ROTATING, 9), "");
    std::vector<RecordEntry> entries = ReadRecordText("rotating/easy/1=9\n");
    AddCount(&entries, HintsRecordName(GAME_ROTATING, LEVEL_EASY), 2);
    AddCount(&entries, HintsRecordName(GAME_ROTATING, LEVEL_EASY), 3);
    AddCount(&entries, HintsRecordName(GAME_ROTATING, LEVEL_HARD), 0);
    EXPECT_EQ(RecordText(entries), "rotating/easy/1=9\nhints/rotating/easy=5\n");
    EXPECT_EQ(CountOf(entries, "hints/rotating/easy"), 5);
    EXPECT_EQ(CountOf(entries, "hints/rotating/hard"), 0);
    // A count stops at nine digits rather than writing a line no reader takes.
    AddCount(&entries, "hints/rotating/easy", 999999998);
    EXPECT_EQ(CountOf(entries, "hints/rotating/easy"), 999999999);
    EXPECT_EQ(RecordText(ReadRecordText(RecordText(entries))), RecordText(entries));
}

}  // namespace
