#include "puzzle/game_types.h"

#include <string.h>

namespace {

const GameTypeFacts GAME_TYPES[GAME_TYPE_COUNT] = {
    {"rotating", "Rotating", true, false, "Turns:", "To Rotate:", {5, 7, 9}},
    {"sliding", "Sliding", false, true, "Slides:", "To Slide:", {3, 5, 7}},
    {"slidingrotating", "Slide & Rotate", true, true, "Slides + Turns:", "To Slide/Rotate:", {3, 5, 7}},
};

const LevelTypeFacts LEVEL_TYPES[LEVEL_TYPE_COUNT] = {
    {"tutorial", true, -1}, {"easy", true, -1},   {"medium", true, -1}, {"hard", true, -1},
    {"custom", false, -1},  {nullptr, false, 0},  {nullptr, false, 1},  {nullptr, false, 2},
};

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
