#include "puzzle/level_code.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "puzzle/board.h"
#include "puzzle/game_types.h"
#include "puzzle/hint.h"
#include "puzzle/level_random.h"
#include "puzzle/rotating_solver.h"
#include "puzzle/scramble.h"
#include "puzzle/sliding_solver.h"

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

bool IsLeapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// 32-bit FNV-1a: the daily's seed from its name, the same on every machine.
uint32_t Fnv1a(const std::string &text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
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
        Say(why, "its check character does not match: a character is mistyped");
        return false;
    }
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
        char text2[128];
        snprintf(text2, sizeof text2, "its size %d is no size of a %s level (%d to %d)", read.side,
                 game->shownName, game->randomSide[0], game->randomSide[2] + 1);
        Say(why, text2);
        return false;
    }
    if (code)
        *code = read;
    return true;
}

bool ValidDailyDate(const DailyDate &date)
{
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
    const int y = date.month < 3 ? date.year - 1 : date.year;
    const int sunday0 = (y + y / 4 - y / 100 + y / 400 + shift[date.month - 1] + date.day) % 7;
    return (sunday0 + 6) % 7;
}

LevelCode DailyLevelCode(int gameType, const DailyDate &date)
{
    const GameTypeFacts *game = GameTypeOf(gameType);
    if (!game || !ValidDailyDate(date))
        return {-1, 0, 0};
    // Monday to Sunday: each random set's two sizes in turn, the largest twice.
    static const int setOfDay[7] = {0, 0, 1, 1, 2, 2, 2};
    static const int extraOfDay[7] = {0, 1, 0, 1, 0, 1, 1};
    const int day = DayOfWeek(date);
    const int side = game->randomSide[setOfDay[day]] + extraOfDay[day];
    const uint32_t seed = Fnv1a(std::string("daily/") + game->folder + "/" + DailyDateText(date)) % LEVEL_SEED_LIMIT;
    return {gameType, side, seed};
}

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
    std::string rest = lower.substr(5);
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
    if (!ValidDailyDate(date)) {
        Say(why, "today's date is unknown");
        return false;
    }
    if (request)
        *request = {DailyLevelCode(gameType, date), true, date};
    return true;
}

bool Board::MakeLevelFromCode(const LevelCode &code)
{
    if (!ValidLevelCode(code))
        return false;
    SeedLevelRandom(code.seed);
    // The number that chooses the size within a random set is drawn and
    // passed over (the code names the size), so that the rest fall as they
    // fell for the level the code was taken from.
    NextLevelRandom();
    MakeScrambledMaze(code.gameType, code.side);
    return true;
}

namespace {

// The scramble undone: every slide taken back, then every tile turned the
// short way round to where the solved network had it. Another solution may
// be shorter, so this is only "at most".
RandomPar ScrambleUndone(const LevelCode &code)
{
    Board solved;
    SeedLevelRandom(code.seed);
    NextLevelRandom();
    solved.GenerateMaze(code.side, code.side);
    solved.CentrePlayArea();
    Board turned = solved;
    int moves = 0;
    if (GameTypeTurns(code.gameType)) {
        turned.ScrambleRotations();
        for (int x = 0; x < BOARD_SIZE; x++) {
            for (int y = 0; y < BOARD_SIZE; y++) {
                const TileFacts &tile = TileOf(turned.tiles[x][y]);
                int steps = 0;
                for (int t = turned.tiles[x][y]; t != solved.tiles[x][y] && steps < 4; t = TileOf(t).clockwise)
                    steps++;
                moves += steps < tile.familySize - steps ? steps : tile.familySize - steps;
            }
        }
    }
    if (GameTypeSlides(code.gameType))
        moves += SCRAMBLE_SLIDES;
    return {moves, true};
}

// The solvers' shortest way from the level's start, within the hints'
// budgets (a panel asks for it as the level opens; it must not hold up a
// frame): exact when the search ran to its end, otherwise the shorter of
// what it found and `bound`, still "at most".
RandomPar Searched(const LevelCode &code, RandomPar bound)
{
    // Making the level again records its scramble: the board in play keeps
    // the one it was made with.
    const std::vector<Move> scramble = RandomLevelScramble;
    Board start;
    start.MakeLevelFromCode(code);
    RandomLevelScramble = scramble;
    if (!GameTypeSlides(code.gameType)) {
        const RotatingSearch search = SolveRotations(start, 1, HINT_TURNING_NODES, true);
        if (search.complete && !search.found.empty())
            return {search.found[0].turns, false};
        return bound;
    }
    const int longest = bound.moves < HINT_SEARCH_MOVES ? bound.moves : HINT_SEARCH_MOVES;
    const SlideSearch search = GameTypeTurns(code.gameType)
                                   ? SolveSlidingRotating(start, longest, HINT_SLIDING_NODES)
                                   : SolveSliding(start, longest, HINT_SLIDING_NODES);
    if (!search.found || (int)search.moves.size() > bound.moves)
        return bound;
    return {(int)search.moves.size(), !search.shortest};
}

}  // namespace

RandomPar RandomLevelPar(const LevelCode &code)
{
    if (!ValidLevelCode(code))
        return {-1, false};
    // Every panel of the level asks, every frame it draws: the latest
    // answer is kept.
    static LevelCode lastCode = {-1, 0, 0};
    static RandomPar lastPar = {-1, false};
    if (code.gameType == lastCode.gameType && code.side == lastCode.side && code.seed == lastCode.seed)
        return lastPar;
    lastPar = Searched(code, ScrambleUndone(code));
    lastCode = code;
    return lastPar;
}

std::string RandomParText(const RandomPar &par)
{
    if (par.moves < 0)
        return std::string();
    return (par.atMost ? "at most " : "") + std::to_string(par.moves);
}

std::string ShareLine(const LevelCode &code, const DailyDate *daily, int moves)
{
    if (!ValidLevelCode(code))
        return std::string();
    std::string line = "Plumbix";
    if (daily && ValidDailyDate(*daily))
        line += " daily " + DailyDateText(*daily);
    line += std::string(", ") + GameTypeName(code.gameType);
    if (moves >= 0)
        line += ", " + std::to_string(moves) + (moves == 1 ? " move" : " moves");
    const RandomPar par = RandomLevelPar(code);
    if (par.moves >= 0)
        line += " (par " + RandomParText(par) + ")";
    return line;
}
