// What solving a level earns and where a finished set leads: the rules the
// level-completed screen and a window closed while solving both follow.
#include <gtest/gtest.h>

#include "puzzle/game_types.h"
#include "puzzle/progress.h"

namespace {

// Tables of cases check what a solved level earns, which set follows a finished one, and which
// sets end with a picture. WhatSolvingEarns is given the level and the progress so far, and
// returns the level to play next, the new progress and whether to save it. Only a solved level
// that raises the progress asks for a save; a custom level moves on without one.
struct EarnCase {
    const char *name;
    int gameType, levelType, levelNumber, progress;
    int nextLevel, progressAfter;
    bool save;
};

const EarnCase kEarns[] = {
    {"the highest open level opens the next", GAME_ROTATING, LEVEL_EASY, 4, 4, 5, 5, true},
    {"every set with progress alike", GAME_SLIDING_ROTATING, LEVEL_TUTORIAL, 1, 1, 2, 2, true},
    {"a replayed level earns nothing", GAME_SLIDING, LEVEL_HARD, 2, 6, 2, 6, false},
    {"a custom level moves on without progress", GAME_ROTATING, LEVEL_CUSTOM, 3, 0, 4, 0, false},
    {"a random level earns nothing", GAME_ROTATING, LEVEL_RANDOM_MEDIUM, 1, 1, 1, 1, false},
    {"an unknown game type earns nothing", 9, LEVEL_EASY, 1, 1, 1, 1, false},
    {"an unknown level type earns nothing", GAME_ROTATING, 42, 1, 1, 1, 1, false},
};

}  // namespace

TEST(Progress, WhatSolvingALevelEarns)
{
    for (const EarnCase &c : kEarns) {
        // Solving level 4 at progress 4 gives 5 and 5, while replaying level 2 at progress 6
        // leaves both as they are.
        const SolvedLevelEarns e = WhatSolvingEarns(c.gameType, c.levelType, c.levelNumber, c.progress);
        EXPECT_EQ(e.levelNumber, c.nextLevel) << c.name;
        EXPECT_EQ(e.progress, c.progressAfter) << c.name;
        EXPECT_EQ(e.save, c.save) << c.name;
    }
}

TEST(Progress, AFinishedSetLeadsToTheNextOrToTheTitle)
{
    const struct {
        int finished, next;
        bool toTitle;
    } cases[] = {
        {LEVEL_TUTORIAL, LEVEL_EASY, false}, {LEVEL_EASY, LEVEL_MEDIUM, false},
        {LEVEL_MEDIUM, LEVEL_HARD, false},   {LEVEL_HARD, LEVEL_EASY, true},
        {LEVEL_CUSTOM, LEVEL_EASY, true},    {LEVEL_RANDOM_HARD, LEVEL_EASY, true},
        {-1, LEVEL_EASY, true},
    };
    for (const auto &c : cases) {
        // Where the way leads to the title, the level type still has a value: easy.
        const AfterFinishedSet after = WhereFinishingLeads(c.finished);
        EXPECT_EQ(after.levelType, c.next) << "after set " << c.finished;
        EXPECT_EQ(after.toTitle, c.toTitle) << "after set " << c.finished;
    }
    // The step back from the level past the last one, for the sets with progress only.
    EXPECT_EQ(ProgressOfFinishedSet(GAME_ROTATING, LEVEL_MEDIUM, 13), 12);
    // Custom levels keep no progress, so 13 comes back without the step down to 12.
    EXPECT_EQ(ProgressOfFinishedSet(GAME_ROTATING, LEVEL_CUSTOM, 13), 13);
}

TEST(Progress, EverySetFromFilesEndsWithAPictureAndNoRandomSetDoes)
{
    for (int l = 0; l < LEVEL_TYPE_COUNT; l++) {
        const LevelTypeFacts *set = LevelTypeOf(l);
        // Comparing the two truth values checks both directions: a picture missing from a file set
        // fails, and so does one on a random set.
        EXPECT_EQ(set->finishedPicture != nullptr, LevelTypeFromFiles(l)) << set->shownName;
    }
}
