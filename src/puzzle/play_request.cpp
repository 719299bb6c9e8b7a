/*
 * Reads typed text as either a level code or a daily and fills one request from it. Text starting
 * with "daily", in capitals or not, has its game type read first, then its date, and the level
 * code is made from both. `request` is written only once everything has been accepted.
 */
#include "puzzle/play_request.h"

#include "puzzle/daily_code.h"
#include "puzzle/game_types.h"

namespace {

void Say(std::string *why, const std::string &text)
{
    if (why)
        *why = text;
}

std::string Lower(const std::string &s)
{
    std::string out = s;
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
    return out;
}

// Before <= is compared as year, month, day.
bool AfterDay(const DailyDate &a, const DailyDate &b)
{
    if (a.year != b.year)
        return a.year > b.year;
    if (a.month != b.month)
        return a.month > b.month;
    return a.day > b.day;
}

}  // namespace

bool ReadPlayRequest(const std::string &text, int lastGameType, const DailyDate &today, PlayRequest *request,
                     std::string *why)
{
    const std::string lower = Lower(text);
    if (lower.compare(0, 5, "daily") != 0) {
        PlayRequest read = {};
        if (!ReadLevelCode(text, &read.code, why))
            return false;
        if (request)
            *request = read;
        return true;
    }
    // "Daily-Both-2024-03-05" leaves "-both-2024-03-05" here; the loop cuts that to "-2024-03-05",
    // and the date is read without its dash.
    std::string rest = lower.substr(5);
    // Stands when the text names no game type.
    int gameType = GameTypeOf(lastGameType) ? lastGameType : GAME_ROTATING;
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        const std::string name = std::string("-") + GameTypeOf(g)->dailyName;
        if (rest.compare(0, name.size(), name) == 0) {
            gameType = g;
            rest = rest.substr(name.size());
            break;
        }
    }
    DailyDate date = today;
    if (!rest.empty()) {
        if (rest[0] != '-' || !ReadDailyDate(rest.substr(1), &date)) {
            Say(why, "a daily is daily, daily-rotating, daily-sliding or daily-both, with -YYYY-MM-DD for a past day");
            return false;
        }
        if (AfterDay(date, today)) {
            Say(why, "that day has not come yet");
            return false;
        }
    }
    // With no date typed this tests `today` itself, before a code is made from it.
    if (!ValidDailyDate(date)) {
        Say(why, "today's date is unknown");
        return false;
    }
    if (request)
        *request = {DailyLevelCode(gameType, date), true, date};
    return true;
}
