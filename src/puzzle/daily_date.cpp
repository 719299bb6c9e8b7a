/*
 * Turns calendar dates into text, weekdays and day counts, and text back into dates. Writing,
 * reading and day counting all go through ValidDailyDate and refuse what it refuses; DayOfWeek
 * does no check, so its caller must.
 */
#include "puzzle/daily_date.h"

#include <stdio.h>
#include <stdlib.h>

namespace {

bool IsLeapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

}  // namespace

bool ValidDailyDate(const DailyDate &date)
{
    // The month is tested before DaysInMonth uses it as an array index.
    return date.year >= 2000 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

std::string DailyDateText(const DailyDate &date)
{
    if (!ValidDailyDate(date))
        return std::string();
    char text[40];
    snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

bool ReadDailyDate(const std::string &text, DailyDate *date)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    // atoi would accept a sign or leading spaces, so every other position must be a digit first.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return false;
    const DailyDate read = {atoi(text.substr(0, 4).c_str()), atoi(text.substr(5, 2).c_str()),
                            atoi(text.substr(8, 2).c_str())};
    if (!ValidDailyDate(read))
        return false;
    if (date)
        *date = read;
    return true;
}

int DayOfWeek(const DailyDate &date)
{
    // Sakamoto's rule: 0 for Sunday.
    static const int shift[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day adds only to dates after it.
    const int y = date.month < 3 ? date.year - 1 : date.year;
    const int sunday0 = (y + y / 4 - y / 100 + y / 400 + shift[date.month - 1] + date.day) % 7;
    // Moves Sunday from 0 to 6 and Monday from 1 to 0.
    return (sunday0 + 6) % 7;
}

int DayNumber(const DailyDate &date)
{
    if (!ValidDailyDate(date))
        return -1;
    // The whole years since 2000, their leap days, then the months of this
    // year and its day.
    const int years = date.year - 2000;
    // The roundings count 2000 itself as leap: 2001 gives 365 + 1 - 1 + 1 = 366.
    int days = years * 365 + (years + 3) / 4 - (years + 99) / 100 + (years + 399) / 400;
    for (int m = 1; m < date.month; m++)
        days += DaysInMonth(date.year, m);
    return days + date.day - 1;
}
