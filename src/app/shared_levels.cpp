/*
 * Keeps a random level's code, daily flag and date in step with the board. Requested and daily
 * levels pass through PutCodeOnBoard; new random ones bring their code from the board.
 * BoardShareLine reads all three values.
 */
#include "app/shared_levels.h"

#include <time.h>

#include "app/game.h"
#include "app/records.h"
#include "app/state.h"
#include "puzzle/board.h"

LevelCode BoardCode = {-1, 0, 0};
bool BoardIsDaily = false;
DailyDate BoardDailyDate = {0, 0, 0};

DailyDate Today()
{
    const time_t now = time(nullptr);
    struct tm local = {};
    if (!localtime_r(&now, &local))
        return {0, 0, 0};
    // tm_year counts from 1900 and tm_mon from 0: 124, 0, 5 becomes {2024, 1, 5}.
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
    // Building comes first, so a refused code leaves the current level's globals untouched.
    if (!GameBoard || !GameBoard->MakeLevelFromCode(code))
        return false;
    GameType = code.gameType;
    LevelType = RandomLevelTypeOfSide(code.gameType, code.side);
    LevelNumber = 1;
    BoardCode = code;
    BoardIsDaily = daily && ValidDailyDate(*daily);
    BoardDailyDate = BoardIsDaily ? *daily : DailyDate{0, 0, 0};
    return true;
}

void PutNewRandomLevelOnBoard()
{
    // Clears an earlier daily's flag and date, which MakeRandomLevel's code would not replace.
    ForgetBoardCode();
    if (GameBoard)
        BoardCode = GameBoard->MakeRandomLevel(GameType, LevelType);
}

void PutTodaysDailyOnBoard()
{
    // One clock reading serves code and date, so midnight cannot split them.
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

std::string BoardShareLine(int moves)
{
    if (BoardCode.gameType < 0)
        return std::string();
    return ShareLine(BoardCode, BoardIsDaily ? &BoardDailyDate : nullptr, moves);
}
