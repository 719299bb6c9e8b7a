#include "puzzle/daily_streak.h"

#include <stdio.h>

#include <algorithm>

namespace {

// `format` (two %s) with the two texts in their places.
std::string Both(const char *format, const std::string &first, const std::string &second)
{
    char text[256];
    snprintf(text, sizeof text, format, first.c_str(), second.c_str());
    return text;
}

}  // namespace

DailyStreak CountDailyStreak(const std::vector<DailyDate> &solved, const DailyDate &today)
{
    std::vector<int> days;
    for (const DailyDate &date : solved) {
        const int day = DayNumber(date);
        if (day >= 0)
            days.push_back(day);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    // A clock that gives no date (or one before 2000) is far in the past:
    // every run then ends after "yesterday".
    const int yesterday = ValidDailyDate(today) ? DayNumber(today) - 1 : -1;
    DailyStreak streak = {0, 0};
    size_t start = 0;
    for (size_t i = 0; i < days.size(); i++) {
        const bool runEnds = i + 1 == days.size() || days[i + 1] != days[i] + 1;
        if (!runEnds)
            continue;
        const int length = (int)(i - start + 1);
        streak.longest = std::max(streak.longest, length);
        if (days[i] >= yesterday)
            streak.current = std::max(streak.current, length);
        start = i + 1;
    }
    return streak;
}

std::string DaysText(int days, const Words &words)
{
    // TRANSLATORS: panel line. A count of days (the daily streak's).
    return WithNumber(words.NTr("%d day", "%d days", (unsigned long)(days < 0 ? 0 : days)), days);
}

std::string DailyStreakLine(const DailyStreak &streak, const Words &words)
{
    if (streak.longest <= 0)
        // TRANSLATORS: page line. Under the statistics table, before any daily puzzle was solved.
        return words.Tr("Daily streak: none yet");
    // TRANSLATORS: page line. Under the statistics table: the days solved one after
    // another up to today, then the longest such run ever; each %s is a count of days.
    return Both(words.Tr("Daily streak: %s, longest %s"), DaysText(streak.current, words),
                DaysText(streak.longest, words));
}
