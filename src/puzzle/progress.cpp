/*
 * Decides by plain lookups in the level type facts and KeepsProgress, changing nothing itself: the
 * caller stores what is returned.
 */
#include "puzzle/progress.h"

#include "puzzle/game_types.h"

SolvedLevelEarns WhatSolvingEarns(int gameType, int levelType, int levelNumber, int progress)
{
    const LevelTypeFacts *set = LevelTypeOf(levelType);
    // Only the highest open level raises progress: with progress 5, solving 5 gives 6 and a save,
    // solving 3 does not.
    if (KeepsProgress(gameType, levelType) && progress == levelNumber)
        return {levelNumber + 1, levelNumber + 1, true};
    if (set && set->stepsOnWhenSolved)
        return {levelNumber + 1, progress, false};
    return {levelNumber, progress, false};
}

int ProgressOfFinishedSet(int gameType, int levelType, int progress)
{
    return KeepsProgress(gameType, levelType) ? progress - 1 : progress;
}

AfterFinishedSet WhereFinishingLeads(int levelType)
{
    const LevelTypeFacts *set = LevelTypeOf(levelType);
    if (set && set->nextSet >= 0)
        return {set->nextSet, false};
    return {LEVEL_EASY, true};
}
