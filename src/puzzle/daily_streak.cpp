#include "puzzle/daily_streak.h"

#include <algorithm>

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

std::string DaysText(int days)
{
    return std::to_string(days) + (days == 1 ? " day" : " days");
}

std::string DailyStreakLine(const DailyStreak &streak)
{
    if (streak.longest <= 0)
        return "Daily streak: none yet";
    return "Daily streak: " + DaysText(streak.current) + ", longest " + DaysText(streak.longest);
}
