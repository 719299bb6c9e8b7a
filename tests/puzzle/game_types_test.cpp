// The game-type table: the level folders the game reads are the ones the
// repository ships, names go both ways, and unknown numbers and names get
// the answers the panels and the level tool rely on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "puzzle/game_types.h"

namespace {

bool IsFolder(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

TEST(GameTypes, EveryFileSetHasItsShippedFolderAndNamesGoBothWays)
{
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        const GameTypeFacts *game = GameTypeOf(g);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(GameTypeByFolder(game->folder), g);
        EXPECT_STREQ(GameTypeFolder(g), game->folder);
        EXPECT_TRUE(game->turns || game->slides) << game->folder << " allows no move";
        for (int l = 0; l < LEVEL_TYPE_COUNT; l++) {
            const LevelTypeFacts *level = LevelTypeOf(l);
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(LevelTypeFromFiles(l), level->folder != nullptr);
            // Exactly the first four sets lock their levels.
            EXPECT_EQ(level->keepsProgress, l < PROGRESS_LEVEL_TYPES);
            if (level->folder) {
                const std::string dir = std::string(PLUMBIX_SOURCE_DIR "/data/levels/") + game->folder + "/" + level->folder;
                EXPECT_TRUE(IsFolder(dir)) << dir;
            } else {
                EXPECT_GE(level->randomSize, 0);
            }
        }
    }
}

TEST(GameTypes, UnknownTypesAndNames)
{
    for (int g : {-1, GAME_TYPE_COUNT, 1000}) {
        EXPECT_EQ(GameTypeOf(g), nullptr);
        EXPECT_STREQ(GameTypeName(g), "");
        EXPECT_STREQ(GameTypeFolder(g), "?");
        EXPECT_FALSE(GameTypeTurns(g));
        EXPECT_FALSE(GameTypeSlides(g));
    }
    for (const char *name : {"", "Rotating", "rotating/", "slide", "tutorial"})
        EXPECT_EQ(GameTypeByFolder(name), -1) << name;
    EXPECT_EQ(GameTypeByFolder(nullptr), -1);
    EXPECT_EQ(LevelTypeOf(-1), nullptr);
    EXPECT_EQ(LevelTypeOf(LEVEL_TYPE_COUNT), nullptr);
    EXPECT_FALSE(LevelTypeFromFiles(LEVEL_TYPE_COUNT));
}

}  // namespace
