#include "puzzle/game_types.h"

#include <string.h>

#include "puzzle/words.h"

namespace {

// One row per game type and per level type, in the order of their numbers:
// the sizes are checked, so a type added to the enum without its row does not build.
// The shown name and the two labels are words of the panels (N_: looked up
// where they are drawn).
constexpr GameTypeFacts GAME_TYPES[] = {
    // TRANSLATORS: panel line. A game type's name; also the statistics page's title and the map's title line.
    {"rotating", N_("Rotating"), true, false,
     // TRANSLATORS: panel line. The play panel's move counter label; the count is on the next line.
     N_("Turns:"),
     // TRANSLATORS: panel line. Over the line that says which button turns a tile.
     N_("To Rotate:"), {5, 7, 9}, 'R', "rotating"},
    // TRANSLATORS: panel line. A game type's name.
    {"sliding", N_("Sliding"), false, true,
     // TRANSLATORS: panel line. The play panel's move counter label.
     N_("Slides:"),
     // TRANSLATORS: panel line. Over the line that says which button slides a row.
     N_("To Slide:"), {3, 5, 7}, 'S', "sliding"},
    // TRANSLATORS: panel line. A game type's name: the tiles both slide and turn.
    {"slidingrotating", N_("Slide & Rotate"), true, true,
     // TRANSLATORS: panel line. The play panel's move counter label.
     N_("Slides + Turns:"),
     // TRANSLATORS: panel line. Over the line that says which button slides or turns.
     N_("To Slide/Rotate:"), {3, 5, 7}, 'B', "both"},
};

static_assert(sizeof GAME_TYPES / sizeof GAME_TYPES[0] == GAME_TYPE_COUNT, "one row per game type");

// folder, shown name, keeps progress, random size, steps on when solved,
// next set, finished picture, records by file (LevelTypeFacts says what each is).
// The shown names are panel words (N_), also the statistics' set column.
constexpr LevelTypeFacts LEVEL_TYPES[] = {
    // TRANSLATORS: panel line. A set of levels; also a row of the statistics table.
    {"tutorial", N_("Tutorial"), true, -1, false, LEVEL_EASY, "tutoriallevels.png", false},
    // TRANSLATORS: panel line. A set of levels.
    {"easy", N_("Easy"), true, -1, false, LEVEL_MEDIUM, "easylevels.png", false},
    // TRANSLATORS: panel line. A set of levels.
    {"medium", N_("Medium"), true, -1, false, LEVEL_HARD, "mediumlevels.png", false},
    // TRANSLATORS: panel line. A set of levels.
    {"hard", N_("Hard"), true, -1, false, -1, "hardlevels.png", false},
    // TRANSLATORS: panel line. The player's own levels.
    {"custom", N_("Custom"), false, -1, true, -1, "customlevels.png", true},
    // TRANSLATORS: panel line. Levels made anew at each step, easy ones.
    {nullptr, N_("Random Easy"), false, 0, false, -1, nullptr, false},
    // TRANSLATORS: panel line. Levels made anew at each step.
    {nullptr, N_("Random Medium"), false, 1, false, -1, nullptr, false},
    // TRANSLATORS: panel line. Levels made anew at each step.
    {nullptr, N_("Random Hard"), false, 2, false, -1, nullptr, false},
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
