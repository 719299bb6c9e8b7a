// The board of a level code: the generator's recipe on the code's seed,
// made whole each time from the code alone, so that the same code gives the
// same level whatever was made before it.
#pragma once
#include <stdint.h>

#include <vector>

#include "puzzle/board.h"
#include "puzzle/level_code.h"
#include "puzzle/move.h"

// A level the generator made, and what it did to it: `scramble` holds the
// moves from the level the generator made to the one the player gets, in
// order. Taken back they solve it (the hints' known way for random levels);
// their number is the scramble's length.
struct MadeLevel {
    Board board;
    std::vector<Move> scramble;
};

// The level of `code`. False, *made untouched, for a code that names no level.
bool MakeLevelFromCode(const LevelCode &code, MadeLevel *made);

// The code of a random set's level (level types LEVEL_RANDOM_*) on `seed`,
// which the caller draws from a source of its own (below LEVEL_SEED_LIMIT):
// its size is drawn from the generator's numbers on that seed. Game type -1
// for a level type that is no random set, an unknown game type or a seed
// past the limit.
LevelCode RandomLevelCode(int gameType, int levelType, uint32_t seed);
