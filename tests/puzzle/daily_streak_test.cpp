// The daily streak counted from the local dates of the dailies solved: the
// days in a row up to today (or yesterday, until today is over), and the
// longest run. A clock set back or a time zone behind never loses a run the
// dates prove; a day missed ends one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/daily_date.h"
#include "puzzle/daily_streak.h"
#include "puzzle/game_types.h"
#include "puzzle/record_rules.h"

namespace {

// Turns a date literal into a DailyDate. The check is an EXPECT because gtest's ASSERT macros need
// a function returning void, so a bad literal is reported and the test runs on.
DailyDate Day(const char *text)
{
    DailyDate day = {0, 0, 0};
    EXPECT_TRUE(ReadDailyDate(text, &day)) << text;
    return day;
}

TEST(DailyStreak, DayNumbersFollowOnAcrossMonthsYearsAndLeapDays)
{
    // Numbering starts at 0 on 2000-01-01, so the last day of that 366-day year is 365 and the
    // next New Year 366.
    EXPECT_EQ(DayNumber(Day("2000-01-01")), 0);
    EXPECT_EQ(DayNumber(Day("2000-12-31")), 365);  // 2000 is a leap year
    EXPECT_EQ(DayNumber(Day("2001-01-01")), 366);
    EXPECT_EQ(DayNumber(Day("2100-03-01")) - DayNumber(Day("2100-02-28")), 1);  // 2100 is not
    EXPECT_EQ(DayNumber(Day("2024-03-01")) - DayNumber(Day("2024-02-28")), 2);
    EXPECT_EQ(DayNumber(Day("2027-01-01")) - DayNumber(Day("2026-12-31")), 1);
    // Every day of ten years, one after the other.
    int days = 0;
    // The loops try 31 days in every month and let ValidDailyDate drop those that don't exist.
    for (int y = 2020; y < 2030; y++)
        for (int m = 1; m <= 12; m++)
            for (int d = 1; d <= 31; d++)
                if (ValidDailyDate({y, m, d})) {
                    // The counter moves on only for valid dates, so one number skipped or repeated
                    // by DayNumber puts every later date out of step.
                    EXPECT_EQ(DayNumber({y, m, d}), DayNumber({2020, 1, 1}) + days++) << y << "-" << m << "-" << d;
                }
    // Ten years of 365 days and the leap days of 2020, 2024 and 2028: 3650 + 3.
    EXPECT_EQ(days, 3653);
    // A date that doesn't exist gives -1, which no day from 2000 on shares.
    EXPECT_EQ(DayNumber({2026, 2, 29}), -1);
}

TEST(DailyStreak, CountedFromTheDatesSolved)
{
    struct Case {
        const char *what;
        std::vector<const char *> solved;
        // Null stands for a clock without a date.
        const char *today;
        int current, longest;
    };
    // The current streak is the longest run whose last day is yesterday or later. With today
    // 2026-12-10, the run of the 9th and 10th has 2 days and the later one of the 15th to 17th has
    // 3, so 3 is expected. A run ending on the 16th is over when today is the 18th.
    const Case cases[] = {
        {"none yet", {}, "2026-12-18", 0, 0},
        {"today alone", {"2026-12-18"}, "2026-12-18", 1, 1},
        {"three days up to today", {"2026-12-16", "2026-12-17", "2026-12-18"}, "2026-12-18", 3, 3},
        {"today not solved yet: yesterday's run still counts", {"2026-12-16", "2026-12-17"}, "2026-12-18", 2, 2},
        {"a day missed ends it", {"2026-12-15", "2026-12-16"}, "2026-12-18", 0, 2},
        {"a gap: only the run after it is current",
         {"2026-12-10", "2026-12-11", "2026-12-12", "2026-12-13", "2026-12-16", "2026-12-17", "2026-12-18"},
         "2026-12-18", 3, 4},
        {"across a month's end", {"2026-11-29", "2026-11-30", "2026-12-01"}, "2026-12-01", 3, 3},
        {"across a year's end", {"2026-12-30", "2026-12-31", "2027-01-01", "2027-01-02"}, "2027-01-02", 4, 4},
        {"across a leap day", {"2028-02-28", "2028-02-29", "2028-03-01"}, "2028-03-01", 3, 3},
        {"any order, a day solved in two game types counts once",
         {"2026-12-18", "2026-12-16", "2026-12-17", "2026-12-18", "2026-12-17"}, "2026-12-18", 3, 3},
        {"a clock set back a day: tomorrow's solve still stands in the run",
         {"2026-12-15", "2026-12-16", "2026-12-17", "2026-12-18"}, "2026-12-17", 4, 4},
        {"a clock set back a year: the run the dates prove stays",
         {"2026-12-16", "2026-12-17", "2026-12-18"}, "2025-12-18", 3, 3},
        {"a journey west: the date falls back and today is solved again in the same run",
         {"2026-12-16", "2026-12-17"}, "2026-12-16", 2, 2},
        {"a journey east: the date jumps on a day, yesterday's run still counts",
         {"2026-12-16", "2026-12-17"}, "2026-12-18", 2, 2},
        {"the clock set back behind a gap: the longer run that reaches past it counts",
         {"2026-12-09", "2026-12-10", "2026-12-15", "2026-12-16", "2026-12-17"}, "2026-12-10", 3, 3},
        {"a clock with no date loses nothing", {"2026-12-17", "2026-12-18"}, nullptr, 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<DailyDate> solved;
        for (const char *day : c.solved)
            solved.push_back(Day(day));
        // All zeros is no valid date, and the streak must still come from the solved days alone.
        const DailyDate today = c.today ? Day(c.today) : DailyDate{0, 0, 0};
        const DailyStreak streak = CountDailyStreak(solved, today);
        EXPECT_EQ(streak.current, c.current);
        EXPECT_EQ(streak.longest, c.longest);
    }
    // Dates that are no day are left out.
    EXPECT_EQ(CountDailyStreak({{2026, 2, 29}, {2026, 2, 28}}, Day("2026-02-28")).current, 1);
}

TEST(DailyStreak, TheRecordsDailyLinesGiveTheDays)
{
    // Three of the six lines are solved dailies. The time and hints lines also contain "daily" but
    // must not add a day.
    const std::vector<RecordEntry> entries = ReadRecordText(
        "rotating/easy/1=9\ndaily/rotating/2026-12-17=23\ntime/daily/rotating/2026-12-17=83412\n"
        "daily/sliding/2026-12-18=30\ndaily/slidingrotating/2026-12-18=41\nhints/rotating/daily=2\n");
    const std::vector<DailyDate> all = DailyDaysSolved(entries);
    // A day solved in two game types is listed twice here; CountDailyStreak is what counts it
    // once.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(DailyDateText(all[0]), "2026-12-17");
    EXPECT_EQ(DailyDateText(all[1]), "2026-12-18");
    EXPECT_EQ(DailyDateText(all[2]), "2026-12-18");
    // With a game type given, only that type's daily lines are taken.
    ASSERT_EQ(DailyDaysSolved(entries, GAME_SLIDING).size(), 1u);
    EXPECT_EQ(DailyDaysSolved(entries, GAME_SLIDING_ROTATING).size(), 1u);
    // The 19th isn't solved, so the run of the 17th and 18th still stands: 2 days from three
    // entries.
    const DailyStreak streak = CountDailyStreak(all, Day("2026-12-19"));
    EXPECT_EQ(streak.current, 2);
    EXPECT_EQ(DailyStreakLine(streak), "Daily streak: 2 days, longest 2 days");
    EXPECT_EQ(DailyStreakLine({1, 1}), "Daily streak: 1 day, longest 1 day");
    EXPECT_EQ(DailyStreakLine({0, 5}), "Daily streak: 0 days, longest 5 days");
    // "none yet" needs a longest run of 0; a current streak of 0 alone still prints both numbers.
    EXPECT_EQ(DailyStreakLine({0, 0}), "Daily streak: none yet");
}

}  // namespace
