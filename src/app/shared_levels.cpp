/*
 * Turns a level code into the level on the board and keeps the code, daily flag, date and scramble
 * that go with it. Random, daily and command-line levels all go through PutLevelOfCode, which
 * changes the board only once the level is made. ParOfCode keeps the last par it searched, so
 * panels can ask on every frame; BoardPar and BoardShareLine build on it.
 */
#include "app/shared_levels.h"

#include <stdlib.h>
#include <time.h>

#include "app/game.h"
#include "app/records.h"
#include "app/state.h"
#include "puzzle/board.h"
#include "puzzle/code_board.h"
#include "puzzle/daily_code.h"
#include "puzzle/game_types.h"

LevelCode BoardCode = {-1, 0, 0};
bool BoardIsDaily = false;
DailyDate BoardDailyDate = {0, 0, 0};
std::vector<Move> BoardScramble;

namespace {

// The latest par searched, and its code.
LevelCode parCode = {-1, 0, 0};
RandomPar parOfCode = {-1, false};

bool SameCode(const LevelCode &a, const LevelCode &b)
{
    return a.gameType == b.gameType && a.side == b.side && a.seed == b.seed;
}

// The level of `code` on the board, with its scramble. False, nothing
// changed, for a code that names no level.
bool PutLevelOfCode(const LevelCode &code)
{
    // Made in a local first, so a code that fails leaves both the board and BoardScramble as they
    // were.
    MadeLevel made;
    if (!GameBoard || !MakeLevelFromCode(code, &made))
        return false;
    *GameBoard = made.board;
    BoardScramble = made.scramble;
    return true;
}

}  // namespace

DailyDate Today()
{
    const time_t now = time(nullptr);
    struct tm local = {};
    if (!localtime_r(&now, &local))
        return {0, 0, 0};
    // tm_year counts from 1900 and tm_mon from 0: 125 and 2 give March 2025.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void ForgetBoardCode()
{
    BoardCode = {-1, 0, 0};
    BoardIsDaily = false;
    BoardDailyDate = {0, 0, 0};
}

bool PutCodeOnBoard(const LevelCode &code, const DailyDate *daily)
{
    if (!PutLevelOfCode(code))
        return false;
    GameType = code.gameType;
    LevelType = RandomLevelTypeOfSide(code.gameType, code.side);
    LevelNumber = 1;
    BoardCode = code;
    // Without a valid date the level still goes on the board, but as a plain random one with no
    // day.
    BoardIsDaily = daily && ValidDailyDate(*daily);
    BoardDailyDate = BoardIsDaily ? *daily : DailyDate{0, 0, 0};
    return true;
}

void PutNewRandomLevelOnBoard()
{
    // Forgotten before the checks, so that an early return leaves no old code beside a level from
    // a file.
    ForgetBoardCode();
    const LevelTypeFacts *level = LevelTypeOf(LevelType);
    if (!GameBoard || !GameTypeOf(GameType) || !level || level->randomSize < 0)
        return;  // the other level types come from files
    const LevelCode code = RandomLevelCode(GameType, LevelType, (uint32_t)rand() % LEVEL_SEED_LIMIT);
    if (PutLevelOfCode(code))
        BoardCode = code;
}

void PutTodaysDailyOnBoard()
{
    const DailyDate today = Today();
    PutCodeOnBoard(DailyLevelCode(GameType, today), &today);
}

int LastDailyGameType()
{
    return LastDailyRecordGameType();
}

bool ReadPlayArgument(const std::string &text, PlayRequest *request, std::string *why)
{
    return ReadPlayRequest(text, LastDailyGameType(), Today(), request, why);
}

void OpenPlayRequest(const PlayRequest &request)
{
    if (PutCodeOnBoard(request.code, request.daily ? &request.date : nullptr))
        GameState = STATE_GAME;
}

RandomPar ParOfCode(const LevelCode &code)
{
    if (!ValidLevelCode(code))
        return {-1, false};
    // Only one code is remembered: asking for two in turn searches both each time.
    if (!SameCode(code, parCode)) {
        parOfCode = RandomLevelPar(code);
        parCode = code;
    }
    return parOfCode;
}

RandomPar BoardPar()
{
    return ParOfCode(BoardCode);
}

std::string BoardShareLine(int moves)
{
    if (BoardCode.gameType < 0)
        return std::string();
    return ShareLine(BoardCode, BoardIsDaily ? &BoardDailyDate : nullptr, moves, BoardPar());
}
