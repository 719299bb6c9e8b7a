// The daily streak: how many days in a row the player solved a daily puzzle
// (of any game type), counted from the local dates of the days solved, and
// the longest such run. Dates in, numbers out: the records' daily lines give
// the dates (puzzle/record_rules.h: DailyDaysSolved), the game's clock today.
#pragma once
#include <string>
#include <vector>

#include "puzzle/daily_date.h"
#include "puzzle/words.h"

struct DailyStreak {
    int current;  // days in a row up to today, or up to yesterday while today is not over
    int longest;  // the longest run of days in a row there has been
};

// The days solved may come in any order, repeated, with dates that are no
// day left out. A run of days counts as the current streak while its last
// day is today or yesterday, or a day after today: a clock set back or a
// journey to a time zone behind never loses what the dates prove. Only a
// day missed ends a run. Among several such runs, the longest counts.
DailyStreak CountDailyStreak(const std::vector<DailyDate> &solved, const DailyDate &today);

// "1 day", "3 days" (in the words handed in: puzzle/words.h).
std::string DaysText(int days, const Words &words = ENGLISH_WORDS);
// "Daily streak: 3 days, longest 5 days": what the web page's cover and the
// statistics say; "Daily streak: none yet" before any daily was solved.
std::string DailyStreakLine(const DailyStreak &streak, const Words &words = ENGLISH_WORDS);
