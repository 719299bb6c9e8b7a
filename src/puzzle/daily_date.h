// The calendar of the daily puzzle: a local date, checked, written and read
// in one form, and its day of the week.
#pragma once
#include <string>

// A local date, checked: a real day of the Gregorian calendar from 2000 on.
struct DailyDate {
    int year, month, day;
};
bool ValidDailyDate(const DailyDate &date);
// "2026-12-18"; reading takes exactly that form.
std::string DailyDateText(const DailyDate &date);
bool ReadDailyDate(const std::string &text, DailyDate *date);
// 0 Monday ... 6 Sunday.
int DayOfWeek(const DailyDate &date);
// The day's number counted from 2000-01-01 (day 0): the day after any day
// is one more, across the ends of months and years. -1 for a date that is
// no day.
int DayNumber(const DailyDate &date);
