/*
 * Joins the folder names of the game's and the set's facts into a relative path; it opens no file
 * and takes any level number.
 */
#include "puzzle/level_paths.h"

#include "puzzle/game_types.h"

std::string LevelFilePath(int gameType, int levelType, int levelNumber, const char *extension)
{
    const GameTypeFacts *game = GameTypeOf(gameType);
    const LevelTypeFacts *level = LevelTypeOf(levelType);
    if (!game || !level || !level->folder)
        return std::string();
    return std::string("./levels/") + game->folder + "/" + level->folder + "/level" + std::to_string(levelNumber) +
           "." + extension;
}
