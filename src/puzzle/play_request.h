// What `plumbix --play` takes: a level code or a daily puzzle.
#pragma once
#include <string>

#include "puzzle/daily_date.h"
#include "puzzle/level_code.h"

// A code, "daily" (the game type played last, `lastGameType`),
// "daily-rotating", "daily-sliding", "daily-both", or any of those with
// "-YYYY-MM-DD" for a past day's. `today` is the local date.
struct PlayRequest {
    LevelCode code;
    bool daily;       // the daily puzzle of `date`
    DailyDate date;   // for a daily
};
bool ReadPlayRequest(const std::string &text, int lastGameType, const DailyDate &today, PlayRequest *request,
                     std::string *why = nullptr);
