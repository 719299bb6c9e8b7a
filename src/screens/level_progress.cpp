#include "screens/level_progress.h"

#include "app/records.h"
#include "app/settings.h"
#include "app/shared_levels.h"
#include "app/state.h"
#include "puzzle/progress.h"

int SolvedMoves = -1;
int SolvedRecord = RECORD_NONE;
int SolvedHints = 0;

namespace {

// The decision of the latest solve, until it is taken.
bool decided = false;
SolvedLevelEarns earned = {};

// The progress entry of the current set; null for a set without one.
int *CurrentProgress()
{
    return KeepsProgress(GameType, LevelType) ? &Progress[GameType][LevelType] : nullptr;
}

}  // namespace

void EarnSolvedLevel(int moves, int hints)
{
    int *progress = CurrentProgress();
    earned = WhatSolvingEarns(GameType, LevelType, LevelNumber, progress ? *progress : 0);
    decided = true;
    SolvedMoves = moves;
    SolvedHints = hints;
    // A solve that took a hint keeps no record; a daily puzzle keeps its
    // record by day; other random levels keep none.
    SolvedRecord = hints > 0     ? RECORD_NONE
                   : BoardIsDaily ? TakeDailyRecord(GameType, BoardDailyDate, moves)
                                  : TakeRecord(GameType, LevelType, LevelNumber, moves);
}

void KeepSolvedLevel()
{
    int *progress = CurrentProgress();
    if (decided && earned.save && progress) {
        const int now = *progress;
        *progress = earned.progress;
        WriteSettings();
        *progress = now;
    }
    SaveRecords();
}

void TakeSolvedLevel()
{
    if (!decided)
        return;
    decided = false;
    LevelNumber = earned.levelNumber;
    if (int *progress = CurrentProgress())
        *progress = earned.progress;
}
