#include "puzzle/level_code.h"

#include <stdio.h>
#include <string.h>

#include "puzzle/game_types.h"

namespace {

// Crockford's base 32: no I, L, O or U, which read as 1, 1, 0 or V.
const char SYMBOLS[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
const int SEED_SYMBOLS = 6;
// Game letter, side, seed, check.
const int CODE_SYMBOLS = 2 + SEED_SYMBOLS + 1;

// The value of one typed character, or -1. Small letters count as capitals;
// I and L as 1 and O as 0, as a person reading a code aloud would mean them.
int SymbolValue(char c)
{
    if (c >= 'a' && c <= 'z')
        c = (char)(c - 'a' + 'A');
    if (c == 'I' || c == 'L')
        c = '1';
    if (c == 'O')
        c = '0';
    for (int v = 0; v < 32; v++)
        if (SYMBOLS[v] == c)
            return v;
    return -1;
}

// Multiplying by x in GF(32), modulo x^5 + x^2 + 1 (primitive: x has order 31).
int TimesX(int v)
{
    v <<= 1;
    return v & 32 ? v ^ 0x25 : v;
}

// The check over the first CODE_SYMBOLS - 1 values. With it, the whole code
// is a polynomial in x that is 0: a character mistyped adds e x^k, two
// swapped add (a - b)(x^j - x^k), and neither is ever 0.
int CheckValue(const int *values)
{
    int c = 0;
    for (int i = 0; i < CODE_SYMBOLS - 1; i++)
        c = TimesX(c) ^ values[i];
    return TimesX(c);
}

void Say(std::string *why, const std::string &text)
{
    if (why)
        *why = text;
}

}  // namespace

int RandomLevelTypeOfSide(int gameType, int side)
{
    const GameTypeFacts *game = GameTypeOf(gameType);
    if (!game)
        return -1;
    for (int l = 0; l < LEVEL_TYPE_COUNT; l++) {
        const LevelTypeFacts *level = LevelTypeOf(l);
        if (level->randomSize >= 0 && (side == game->randomSide[level->randomSize] ||
                                       side == game->randomSide[level->randomSize] + 1))
            return l;
    }
    return -1;
}

bool ValidLevelCode(const LevelCode &code)
{
    return RandomLevelTypeOfSide(code.gameType, code.side) >= 0 && code.seed < LEVEL_SEED_LIMIT;
}

std::string LevelCodeText(const LevelCode &code)
{
    if (!ValidLevelCode(code))
        return std::string();
    int values[CODE_SYMBOLS];
    values[0] = SymbolValue(GameTypeOf(code.gameType)->codeLetter);
    values[1] = code.side;
    for (int i = 0; i < SEED_SYMBOLS; i++)
        values[2 + i] = (int)((code.seed >> (5 * (SEED_SYMBOLS - 1 - i))) & 31);
    values[CODE_SYMBOLS - 1] = CheckValue(values);
    std::string text;
    for (int i = 0; i < CODE_SYMBOLS; i++) {
        // Dashes after the game and size, and before the last three: "R6-2HX7-QKM".
        if (i == 2 || i == CODE_SYMBOLS - 3)
            text += '-';
        text += SYMBOLS[values[i]];
    }
    return text;
}

// The level a code's values name, the check already passed. False, with
// the reason, for a first letter that is no game type or a size that is no
// size of it.
static bool CodeOfValues(const int *values, LevelCode *code, std::string *why)
{
    LevelCode read = {-1, values[1], 0};
    for (int g = 0; g < GAME_TYPE_COUNT; g++)
        if (SymbolValue(GameTypeOf(g)->codeLetter) == values[0])
            read.gameType = g;
    if (read.gameType < 0) {
        std::string letters;
        for (int g = 0; g < GAME_TYPE_COUNT; g++)
            letters += std::string(letters.empty() ? "" : g + 1 < GAME_TYPE_COUNT ? ", " : " or ") +
                       GameTypeOf(g)->codeLetter;
        Say(why, "its first letter is no game type (" + letters + ")");
        return false;
    }
    for (int i = 0; i < SEED_SYMBOLS; i++)
        read.seed = read.seed << 5 | (uint32_t)values[2 + i];
    if (!ValidLevelCode(read)) {
        const GameTypeFacts *game = GameTypeOf(read.gameType);
        char text[128];
        snprintf(text, sizeof text, "its size %d is no size of a %s level (%d to %d)", read.side, game->shownName,
                 game->randomSide[0], game->randomSide[2] + 1);
        Say(why, text);
        return false;
    }
    *code = read;
    return true;
}

bool ReadLevelCode(const std::string &text, LevelCode *code, std::string *why)
{
    int values[CODE_SYMBOLS];
    int count = 0;
    for (char c : text) {
        if (c == '-' || c == ' ')
            continue;
        const int v = SymbolValue(c);
        if (v < 0) {
            if (c == 'u' || c == 'U')
                Say(why, "U is in no code");
            else if ((unsigned char)c >= 0x20 && (unsigned char)c < 0x7f)
                Say(why, std::string("'") + c + "' is in no code");
            else
                Say(why, "it holds a character that is in no code");
            return false;
        }
        if (count == CODE_SYMBOLS) {
            Say(why, "it is too long: a code has " + std::to_string(CODE_SYMBOLS) + " letters and digits");
            return false;
        }
        values[count++] = v;
    }
    if (count == 0) {
        Say(why, "it is empty");
        return false;
    }
    if (count < CODE_SYMBOLS) {
        Say(why, "it is too short: a code has " + std::to_string(CODE_SYMBOLS) + " letters and digits");
        return false;
    }
    if (CheckValue(values) != values[CODE_SYMBOLS - 1]) {
        // The check tells a swap of two characters from a mistyped one:
        // where swapping two back gives a code of a level, they were likely
        // swapped, and the code meant is named when only one swap gives one.
        int swaps = 0;
        LevelCode meant = {-1, 0, 0};
        for (int i = 0; i < CODE_SYMBOLS; i++) {
            for (int j = i + 1; j < CODE_SYMBOLS; j++) {
                if (values[i] == values[j])
                    continue;
                int swapped[CODE_SYMBOLS];
                memcpy(swapped, values, sizeof swapped);
                swapped[i] = values[j];
                swapped[j] = values[i];
                LevelCode candidate;
                if (CheckValue(swapped) == swapped[CODE_SYMBOLS - 1] && CodeOfValues(swapped, &candidate, nullptr)) {
                    swaps++;
                    meant = candidate;
                }
            }
        }
        if (swaps == 1)
            Say(why, "its check character does not match: two characters look swapped (" + LevelCodeText(meant) + "?)");
        else if (swaps > 1)
            Say(why, "its check character does not match: two characters look swapped");
        else
            Say(why, "its check character does not match: a character is mistyped");
        return false;
    }
    LevelCode read;
    if (!CodeOfValues(values, &read, why))
        return false;
    if (code)
        *code = read;
    return true;
}
