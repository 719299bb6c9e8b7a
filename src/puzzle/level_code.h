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
// The board a code makes is puzzle/code_board.h's; the daily puzzle's code
// puzzle/daily_code.h's.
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
// mistyped", or "... two characters look swapped (R6-2HX7-QKM?)" when
// swapping two back gives a code of a level), for anything that is not a
// code of a level.
bool ReadLevelCode(const std::string &text, LevelCode *code, std::string *why = nullptr);

// The random set whose sizes hold `side` (LEVEL_RANDOM_*), or -1.
int RandomLevelTypeOfSide(int gameType, int side);
