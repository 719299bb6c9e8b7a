#include "puzzle/code_board.h"

#include <utility>

#include "puzzle/game_types.h"
#include "puzzle/level_random.h"

LevelCode RandomLevelCode(int gameType, int levelType, uint32_t seed)
{
    const GameTypeFacts *game = GameTypeOf(gameType);
    const LevelTypeFacts *level = LevelTypeOf(levelType);
    if (!game || !level || level->randomSize < 0 || seed >= LEVEL_SEED_LIMIT)
        return {-1, 0, 0};  // the other level types come from files
    // The seed's first number chooses between the set's two sizes.
    LevelRandom random(seed);
    return {gameType, game->randomSide[level->randomSize] + random.Next() % 2, seed};
}

bool MakeLevelFromCode(const LevelCode &code, MadeLevel *made)
{
    if (!ValidLevelCode(code))
        return false;
    LevelRandom random(code.seed);
    // The number that chose the size within its random set is drawn and
    // passed over (the code names the size), so that the rest fall as they
    // fell for the level the code was taken from.
    random.Next();
    MadeLevel level;
    level.board.MakeScrambledMaze(code.gameType, code.side, random, &level.scramble);
    *made = std::move(level);
    return true;
}
