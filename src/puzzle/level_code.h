// Level codes: a random level written so that a person can read it aloud,
// type it or send it, and get the very same board back.
//
//   R6-2HX7-QKM    game type (R rotating, S sliding, B both), side of the
//                  square (3 to 9, A for 10), the generator's seed (six
//                  characters, 30 bits) and one check character
//
// The characters are digits and the capital letters but I, L, O and U
// (Crockford's base 32); reading takes small letters too, I and L as 1, O as
// 0, and passes over dashes and spaces. The check character catches any one
// character mistyped and any two swapped.
//
// The daily puzzle is a code too: made from the date and the game type, the
// same everywhere, its size growing from Monday to Sunday.
#pragma once
#include <stdint.h>

#include <string>

struct LevelCode {
    int gameType;   // GAME_*
    int side;       // the square's side, one of the game type's random sizes
    uint32_t seed;  // below 2^30
};

const uint32_t LEVEL_SEED_LIMIT = 1u << 30;

// The code's text, "R6-2HX7-QKM"; empty when the code names no level.
std::string LevelCodeText(const LevelCode &code);
// True when `code` names a level: a game type, a side among its random sizes
// and a seed below the limit.
bool ValidLevelCode(const LevelCode &code);
// Reads a code as a person may type it. False, with the reason in `why`
// (a phrase such as "its check character does not match: a character is
// mistyped"), for anything that is not a code of a level.
bool ReadLevelCode(const std::string &text, LevelCode *code, std::string *why = nullptr);

// The random set whose sizes hold `side` (LEVEL_RANDOM_*), or -1.
int RandomLevelTypeOfSide(int gameType, int side);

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
// The daily puzzle of a game type on a date: the smallest random size on
// Monday, the largest on Saturday and Sunday.
LevelCode DailyLevelCode(int gameType, const DailyDate &date);

// What `plumbix --play` takes: a code, "daily" (the game type played last,
// `lastGameType`), "daily-rotating", "daily-sliding", "daily-both", or any of
// those with "-YYYY-MM-DD" for a past day's. `today` is the local date.
struct PlayRequest {
    LevelCode code;
    bool daily;       // the daily puzzle of `date`
    DailyDate date;   // for a daily
};
bool ReadPlayRequest(const std::string &text, int lastGameType, const DailyDate &today, PlayRequest *request,
                     std::string *why = nullptr);

// The par of a random level: the fewest moves known to solve it, and whether
// that is only an upper bound ("at most").
struct RandomPar {
    int moves;
    bool atMost;
};
RandomPar RandomLevelPar(const LevelCode &code);
// "19" or "at most 19".
std::string RandomParText(const RandomPar &par);

// The line a player sends a friend: "Plumbix, Slide & Rotate, 23 moves (par
// at most 19)", with "daily 2026-12-18" after the name for a daily; without
// the moves for a count below 0 (a level not solved yet).
std::string ShareLine(const LevelCode &code, const DailyDate *daily, int moves);
