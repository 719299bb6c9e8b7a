// A solve's time as the panels show it and as the share line says it.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/game_types.h"
#include "puzzle/random_par.h"
#include "puzzle/solve_time.h"

namespace {

// Both texts come from the same milliseconds: 3723000 is 3723 seconds, or 1 hour, 2 minutes and 3
// seconds, so the clock says 1:02:03 and the words stop at the minutes. A negative time, meaning
// none, gives two empty texts.
TEST(SolveTime, AClockOnThePanelsWordsInTheShareLine)
{
    struct Case {
        long long ms;
        const char *clock;
        const char *spoken;
    };
    const Case cases[] = {
        {0, "0:00", "0 seconds"},
        {999, "0:00", "0 seconds"},  // whole seconds, rounded down
        {1000, "0:01", "1 second"},
        {7500, "0:07", "7 seconds"},
        {60000, "1:00", "1 minute"},
        {61000, "1:01", "1 minute 1 second"},
        {83412, "1:23", "1 minute 23 seconds"},
        {120000, "2:00", "2 minutes"},
        {3599999, "59:59", "59 minutes 59 seconds"},
        {3600000, "1:00:00", "1 hour"},
        {3723000, "1:02:03", "1 hour 2 minutes"},  // past an hour, without the seconds
        {7260000, "2:01:00", "2 hours 1 minute"},
        {45296000, "12:34:56", "12 hours 34 minutes"},
        {-1, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(ClockTimeText(c.ms), c.clock);
        EXPECT_EQ(SpokenTimeText(c.ms), c.spoken);
    }
}

// The parts of the line drop out separately: the date with a null day, the par when it is -1, the
// time when it is negative.
TEST(SolveTime, TheShareLineEndsWithTheTimeInWords)
{
    const LevelCode code = {GAME_SLIDING_ROTATING, 5, 99};
    const DailyDate day = {2026, 12, 18};
    // The true beside the 19 marks a par that is only an upper bound, hence "at most".
    EXPECT_EQ(ShareLine(code, &day, 23, {19, true}, 83412),
              "Plumbix daily 2026-12-18, Slide & Rotate, 23 moves (par at most 19), 1 minute 23 seconds");
    EXPECT_EQ(ShareLine(code, nullptr, 1, {-1, false}, 5000), "Plumbix, Slide & Rotate, 1 move, 5 seconds");
    // Not timed, or not solved: no time.
    EXPECT_EQ(ShareLine(code, &day, 23, {19, true}, -1), "Plumbix daily 2026-12-18, Slide & Rotate, 23 moves (par at most 19)");
    // Without a move count the time goes too, though one is given; the par stays.
    EXPECT_EQ(ShareLine(code, &day, -1, {19, true}, 83412), "Plumbix daily 2026-12-18, Slide & Rotate (par at most 19)");
}

}  // namespace
