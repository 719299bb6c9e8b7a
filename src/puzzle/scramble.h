// What the generator did to the latest random level: the moves that
// scrambled it, in order, from the level it made to the one the player
// gets. Taken back, they solve it (the hints' known way for random levels);
// their number is the scramble's length.
#pragma once
#include <vector>

#include "puzzle/move.h"

extern std::vector<Move> RandomLevelScramble;
