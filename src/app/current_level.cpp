#include "app/current_level.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <utility>

#include "app/game.h"
#include "app/level_files.h"
#include "app/records.h"
#include "app/settings.h"
#include "app/state.h"
#include "platform/clock.h"
#include "platform/fullscreen.h"
#include "puzzle/code_board.h"
#include "puzzle/daily_code.h"
#include "puzzle/game_types.h"
#include "puzzle/hint.h"
#include "puzzle/progress.h"
#include "puzzle/record_rules.h"
#include "puzzle/solve_time.h"

namespace {

// Where the level on the board came from, beyond the chosen set and number.
struct Origin {
    int source = LEVEL_FROM_FILE;
    LevelCode code = {-1, 0, 0};
    bool daily = false;
    DailyDate date = {0, 0, 0};
    // A code's level as it was made, and the moves that scrambled it: taken
    // back, they are its known way.
    Board start;
    std::vector<Move> scramble;
    // Counts the levels put on the board: a level opened again is read
    // again (a custom level's file may have changed, and its record with it).
    int opened = 0;
} origin;

bool SameCode(const LevelCode &a, const LevelCode &b)
{
    return a.gameType == b.gameType && a.side == b.side && a.seed == b.seed;
}

bool SameDate(const DailyDate &a, const DailyDate &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// A random level's par is a search (within the hints' budgets): worked out
// once for each code, not for every panel that shows it.
struct ParOfCode {
    LevelCode code = {-1, 0, 0};
    RandomPar par = {-1, false};
} latestPar;

RandomPar ParOf(const LevelCode &code)
{
    if (!SameCode(code, latestPar.code)) {
        latestPar.par = RandomLevelPar(code);
        latestPar.code = code;
    }
    return latestPar.par;
}

// What the current level's facts were worked out from: they stand while
// all of it does.
struct FactsKey {
    int gameType, levelType, levelNumber, source;
    LevelCode code;
    bool daily;
    DailyDate date;
    int records;
    int progress;
    int opened;

    bool operator==(const FactsKey &o) const
    {
        return gameType == o.gameType && levelType == o.levelType && levelNumber == o.levelNumber &&
               source == o.source && SameCode(code, o.code) && daily == o.daily && SameDate(date, o.date) &&
               records == o.records && progress == o.progress && opened == o.opened;
    }
};

// A set's progress entry; null for a set without one.
int *ProgressEntry(int gameType, int levelType)
{
    return KeepsProgress(gameType, levelType) ? &Progress[gameType][levelType] : nullptr;
}

int ProgressOf(int gameType, int levelType)
{
    const int *progress = ProgressEntry(gameType, levelType);
    return progress ? *progress : 0;
}

bool LevelOpen(int gameType, int levelType, int levelNumber)
{
    const int *progress = ProgressEntry(gameType, levelType);
    return !progress || *progress >= levelNumber;
}

// A code counts for a random set's level only: a level from a file has none.
bool HasCode(int levelType)
{
    return origin.source != LEVEL_FROM_FILE && LevelTypeOf(levelType) && !LevelTypeFromFiles(levelType) &&
           ValidLevelCode(origin.code);
}

// The decision of the latest solve, until it is taken.
SolveEarned latest;
bool decided = false;

// The current level's time in play.
Stopwatch solveTime;

int *ChosenProgress()
{
    return ProgressEntry(GameType, LevelType);
}

void ForgetOrigin()
{
    origin.source = LEVEL_FROM_FILE;
    origin.code = {-1, 0, 0};
    origin.daily = false;
    origin.date = {0, 0, 0};
    origin.scramble.clear();
    origin.opened++;
}

}  // namespace

LevelFacts SetLevelFacts(int gameType, int levelType, int levelNumber)
{
    LevelFacts f;
    f.gameType = gameType;
    f.levelType = levelType;
    f.levelNumber = levelNumber;
    f.levelTypeName = LevelTypeName(levelType);
    f.number = std::to_string(levelNumber);
    if (!LevelTypeOf(levelType))
        return f;
    f.open = LevelOpen(gameType, levelType, levelNumber);
    if (KeepsProgress(gameType, levelType))
        // TRANSLATORS: panel line. Under the level's number: the level may be played.
        // The English is spelt so on purpose; translate it as "Unlocked".
        f.lockLine = f.open ? N_("Unocked")
                            // TRANSLATORS: panel line. Under the level's number: not reached yet.
                            : N_("Locked");
    f.record = RecordFor(gameType, levelType, levelNumber);
    f.par.moves = ParFor(gameType, levelType, levelNumber);
    f.parText = RandomParText(f.par);
    // A record says it was solved; in a set that keeps progress, so does
    // every level below the progress.
    f.solved = f.record >= 0 || (KeepsProgress(gameType, levelType) && levelNumber < Progress[gameType][levelType]);
    return f;
}

LevelFacts CodeLevelFacts(int gameType, int levelType, const LevelCode &code, const DailyDate *daily)
{
    LevelFacts f;
    f.gameType = gameType;
    f.levelType = levelType;
    f.levelNumber = 1;
    f.levelTypeName = LevelTypeName(levelType);
    f.number = "1";
    if (!LevelTypeOf(levelType) || LevelTypeFromFiles(levelType) || !ValidLevelCode(code))
        return f;
    f.source = LEVEL_FROM_RANDOM;
    f.code = code;
    f.codeLine = LevelCodeText(code);
    f.par = ParOf(code);
    f.parText = RandomParText(f.par);
    if (daily && ValidDailyDate(*daily)) {
        f.source = LEVEL_FROM_DAILY;
        f.daily = true;
        f.date = *daily;
        f.levelTypeName = N_("Daily");
        f.number = DailyDateText(*daily);
        f.record = DailyRecordFor(gameType, *daily);
        f.solved = f.record >= 0;
    }
    return f;
}

const LevelFacts &CurrentLevel()
{
    static LevelFacts facts;
    static FactsKey key;
    static bool known = false;
    const FactsKey now = {GameType,  LevelType,   LevelNumber,     origin.source,
                          origin.code, origin.daily, origin.date,     RecordsVersion(),
                          ProgressOf(GameType, LevelType), origin.opened};
    if (known && now == key)
        return facts;
    if (HasCode(LevelType)) {
        facts = CodeLevelFacts(GameType, LevelType, origin.code, origin.daily ? &origin.date : nullptr);
        // A code from a link or the command line stays one.
        if (origin.source == LEVEL_FROM_CODE)
            facts.source = LEVEL_FROM_CODE;
    } else {
        facts = SetLevelFacts(GameType, LevelType, LevelNumber);
    }
    key = now;
    known = true;
    return facts;
}

bool OpenSetLevel(int levelNumber)
{
    if (!GameBoard || !LevelTypeFromFiles(LevelType) || !LoadLevelFile(GameType, LevelType, levelNumber, GameBoard))
        return false;
    ForgetOrigin();
    LevelNumber = levelNumber;
    return true;
}

bool SetHasLevel(int gameType, int levelType, int levelNumber)
{
    Board probe;
    return LevelTypeFromFiles(levelType) && LoadLevelFile(gameType, levelType, levelNumber, &probe);
}

int OpenChosenLevel()
{
    if (!LevelTypeFromFiles(LevelType)) {
        OpenNewRandomLevel();
        return OPENED_LEVEL;
    }
    ForgetOrigin();
    if (OpenSetLevel(LevelNumber))
        return OPENED_LEVEL;
    if (LevelNumber <= 1)
        return OPENED_NO_LEVELS;
    // Solving the last level raised the progress to the number of a level
    // that does not exist; take that step back.
    if (int *progress = ChosenProgress())
        *progress = ProgressOfFinishedSet(GameType, LevelType, *progress);
    return OPENED_SET_DONE;
}

// The level of `code` on the board, its origin kept; the chosen set as it was.
static bool PutCode(const LevelCode &code, int source, const DailyDate *daily)
{
    MadeLevel made;
    if (!GameBoard || !MakeLevelFromCode(code, &made))
        return false;
    ForgetOrigin();
    *GameBoard = made.board;
    origin.source = source;
    origin.code = code;
    origin.daily = daily && ValidDailyDate(*daily);
    origin.date = origin.daily ? *daily : DailyDate{0, 0, 0};
    origin.start = made.board;
    origin.scramble = std::move(made.scramble);
    return true;
}

void OpenNewRandomLevel()
{
    const LevelTypeFacts *set = LevelTypeOf(LevelType);
    if (!GameBoard || !GameTypeOf(GameType) || !set || set->randomSize < 0) {
        ForgetOrigin();
        return;  // the other level types come from files
    }
    // Each new level has a seed of its own, from the C library's rand()
    // (seeded from the clock at start-up): the seed and the size are its code.
    PutCode(RandomLevelCode(GameType, LevelType, (uint32_t)rand() % LEVEL_SEED_LIMIT), LEVEL_FROM_RANDOM, nullptr);
}

void OpenTodaysDaily()
{
    const DailyDate today = Today();
    PutCode(DailyLevelCode(GameType, today), LEVEL_FROM_DAILY, &today);
}

bool OpenCodeLevel(const LevelCode &code, const DailyDate *daily)
{
    const int set = RandomLevelTypeOfSide(code.gameType, code.side);
    if (set < 0 || !PutCode(code, daily ? LEVEL_FROM_DAILY : LEVEL_FROM_CODE, daily))
        return false;
    GameType = code.gameType;
    LevelType = set;
    LevelNumber = 1;
    return true;
}

void ForgetCurrentLevel()
{
    ForgetOrigin();
    latest = SolveEarned();
    decided = false;
    solveTime.Reset();
}

DailyDate Today()
{
    const time_t now = time(nullptr);
    struct tm local = {};
    if (!localtime_r(&now, &local))
        return {0, 0, 0};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool ReadPlayArgument(const std::string &text, PlayRequest *request, std::string *why)
{
    // "daily" names the game type of the last daily, which the records hold.
    return ReadPlayRequest(text, LastDailyRecordGameType(), Today(), request, why);
}

void OpenPlayRequest(const PlayRequest &request)
{
    if (OpenCodeLevel(request.code, request.daily ? &request.date : nullptr))
        GameState = STATE_GAME;
}

std::vector<Move> CurrentKnownWay()
{
    std::vector<Move> known;
    if (HasCode(LevelType))
        known = UndoScramble(origin.start, origin.scramble);
    else if (LevelTypeFromFiles(LevelType))
        ReadKnownWayFile(GameType, LevelType, LevelNumber, &known);
    return known;
}

std::string CurrentShareLine(int moves, int ms)
{
    const LevelFacts &f = CurrentLevel();
    if (!ValidLevelCode(f.code))
        return std::string();
    return ShareLine(f.code, f.daily ? &f.date : nullptr, moves, f.par, ms);
}

DailyStreak CurrentDailyStreak()
{
    return CountDailyStreak(SolvedDailyDays(), Today());
}

std::vector<MapLevel> ReadSetMap(int gameType, int levelType)
{
    std::vector<MapLevel> levels;
    if (!LevelTypeFromFiles(levelType))
        return levels;
    for (int number = 1; number <= MAP_MOST_LEVELS; number++) {
        MapLevel level;
        if (!LoadLevelFile(gameType, levelType, number, &level.board))
            break;
        level.board.Flow();
        level.facts = SetLevelFacts(gameType, levelType, number);
        levels.push_back(level);
    }
    return levels;
}

void NoteSolved(int moves, int hints, int ms)
{
    latest = SolveEarned();
    latest.moves = moves;
    latest.hints = hints;
    latest.ms = moves >= 0 ? ms : -1;
    if (moves < 0)
        solveTime.Reset();
}

void StartSolveTime()
{
    solveTime.Start();
}

void HoldSolveTime(bool held)
{
    solveTime.Hold(held);
}

int SolveTimeMs()
{
    return solveTime.Ms();
}

std::string RunningTimeText()
{
    return TimerWanted() ? ClockTimeText(SolveTimeMs()) : std::string();
}

void LeaveUnsolved(int hints)
{
    solveTime.Reset();
    if (hints <= 0)
        return;
    const LevelFacts &facts = CurrentLevel();
    TakeHints(facts.gameType, facts.levelType, facts.daily, hints);
}

const SolveEarned &EarnSolve()
{
    const LevelFacts facts = CurrentLevel();
    const int moves = latest.moves, hints = latest.hints;
    int *progress = ChosenProgress();
    const SolvedLevelEarns earns = WhatSolvingEarns(GameType, LevelType, LevelNumber, progress ? *progress : 0);
    // A solve that took a hint keeps no record, of its moves or its time; a
    // daily puzzle keeps its records by day; other random levels keep none.
    latest.recordOutcome = hints > 0    ? RECORD_NONE
                           : facts.daily ? TakeDailyRecord(facts.gameType, facts.date, moves)
                                         : TakeRecord(GameType, LevelType, LevelNumber, moves);
    if (hints == 0 && latest.ms >= 0) {
        const RecordedLevel level = facts.daily ? RecordedDaily(facts.gameType, facts.date)
                                                : RecordedLevelOf(GameType, LevelType, LevelNumber,
                                                                  LevelFileHash(GameType, LevelType, LevelNumber));
        latest.timeOutcome = TakeTimeRecordOf(level, latest.ms);
    }
    TakeHints(facts.gameType, facts.levelType, facts.daily, hints);
    latest.newBest = latest.recordOutcome == RECORD_BEATEN;
    latest.record = CurrentLevel().record;
    latest.nextLevel = earns.levelNumber;
    latest.progress = earns.progress;
    latest.saveProgress = earns.save;
    latest.shareLine = CurrentShareLine(moves, latest.ms);
    latest.streak = facts.daily ? CurrentDailyStreak() : DailyStreak{0, 0};
    decided = true;
    return latest;
}

const SolveEarned &LatestSolve()
{
    return latest;
}

void KeepSolve()
{
    int *progress = ChosenProgress();
    if (decided && latest.saveProgress && progress) {
        const int now = *progress;
        *progress = latest.progress;
        WriteSettings();
        *progress = now;
    }
    SaveRecords();
}

void TakeSolve()
{
    if (!decided)
        return;
    decided = false;
    LevelNumber = latest.nextLevel;
    if (int *progress = ChosenProgress())
        *progress = latest.progress;
}
