#include "puzzle/game_types.h"

#include <string.h>

namespace {

// One row per game type and per level type, in the order of their numbers:
// the sizes are checked, so a type added to the enum without its row does not build.
constexpr GameTypeFacts GAME_TYPES[] = {
    {"rotating", "Rotating", true, false, "Turns:", "To Rotate:", {5, 7, 9}, 'R', "rotating"},
    {"sliding", "Sliding", false, true, "Slides:", "To Slide:", {3, 5, 7}, 'S', "sliding"},
    {"slidingrotating", "Slide & Rotate", true, true, "Slides + Turns:", "To Slide/Rotate:", {3, 5, 7}, 'B', "both"},
};

static_assert(sizeof GAME_TYPES / sizeof GAME_TYPES[0] == GAME_TYPE_COUNT, "one row per game type");

// folder, shown name, keeps progress, random size, steps on when solved,
// next set, finished picture, records by file (LevelTypeFacts says what each is).
constexpr LevelTypeFacts LEVEL_TYPES[] = {
    {"tutorial", "Tutorial", true, -1, false, LEVEL_EASY, "tutoriallevels.png", false},
    {"easy", "Easy", true, -1, false, LEVEL_MEDIUM, "easylevels.png", false},
    {"medium", "Medium", true, -1, false, LEVEL_HARD, "mediumlevels.png", false},
    {"hard", "Hard", true, -1, false, -1, "hardlevels.png", false},
    {"custom", "Custom", false, -1, true, -1, "customlevels.png", true},
    {nullptr, "Random Easy", false, 0, false, -1, nullptr, false},
    {nullptr, "Random Medium", false, 1, false, -1, nullptr, false},
    {nullptr, "Random Hard", false, 2, false, -1, nullptr, false},
};
static_assert(sizeof LEVEL_TYPES / sizeof LEVEL_TYPES[0] == LEVEL_TYPE_COUNT, "one row per level type");

// Progress is indexed by level type: the sets that keep it come first.
constexpr bool ProgressSetsComeFirst()
{
    for (int l = 0; l < LEVEL_TYPE_COUNT; l++) {
        if (LEVEL_TYPES[l].keepsProgress != (l < PROGRESS_LEVEL_TYPES))
            return false;
    }
    return true;
}
static_assert(ProgressSetsComeFirst(), "the sets with a Progress entry are level types 0 to PROGRESS_LEVEL_TYPES - 1");

}  // namespace

const GameTypeFacts *GameTypeOf(int gameType)
{
    if (gameType < 0 || gameType >= GAME_TYPE_COUNT)
        return nullptr;
    return &GAME_TYPES[gameType];
}

const char *GameTypeName(int gameType)
{
    const GameTypeFacts *facts = GameTypeOf(gameType);
    return facts ? facts->shownName : "";
}

bool GameTypeTurns(int gameType)
{
    const GameTypeFacts *facts = GameTypeOf(gameType);
    return facts && facts->turns;
}

bool GameTypeSlides(int gameType)
{
    const GameTypeFacts *facts = GameTypeOf(gameType);
    return facts && facts->slides;
}

const char *GameTypeFolder(int gameType)
{
    const GameTypeFacts *facts = GameTypeOf(gameType);
    return facts ? facts->folder : "?";
}

int GameTypeByFolder(const char *folder)
{
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        if (folder && strcmp(GAME_TYPES[g].folder, folder) == 0)
            return g;
    }
    return -1;
}

const LevelTypeFacts *LevelTypeOf(int levelType)
{
    if (levelType < 0 || levelType >= LEVEL_TYPE_COUNT)
        return nullptr;
    return &LEVEL_TYPES[levelType];
}

bool LevelTypeFromFiles(int levelType)
{
    const LevelTypeFacts *facts = LevelTypeOf(levelType);
    return facts && facts->folder;
}

const char *LevelTypeName(int levelType)
{
    const LevelTypeFacts *facts = LevelTypeOf(levelType);
    return facts ? facts->shownName : "";
}

bool KeepsProgress(int gameType, int levelType)
{
    const LevelTypeFacts *facts = LevelTypeOf(levelType);
    return GameTypeOf(gameType) && facts && facts->keepsProgress;
}
