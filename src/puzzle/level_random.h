// The random numbers of the level generator: the additive feedback generator
// of the GNU C library's random() and rand() (its default 128-byte state, a
// lag of 31 and 3), written out in fixed-width integers. A seed makes the same
// numbers on every machine and C library, so a level's seed, and so its code,
// makes the same board on a desktop, in a browser (whose C library's rand()
// is another) and on an ARM handheld; with glibc, a seed makes the very
// numbers srand() and rand() make, so the boards of a seed are those the
// game always made from it. The generator draws from the source its caller
// hands it (puzzle/code_board.h seeds one per level), so nothing else that
// draws numbers comes between a seed and its level.
#pragma once
#include <stdint.h>

class LevelRandom {
public:
    explicit LevelRandom(uint32_t seed = 1) { Seed(seed); }
    // As srand(seed): 0 seeds as 1.
    void Seed(uint32_t seed);
    // The next number, 0 to 2^31 - 1, as rand() would give it.
    int Next();

private:
    static const int DEGREE = 31;
    static const int SEPARATION = 3;
    int32_t state_[DEGREE];
    int front_ = SEPARATION;  // the slot that takes the sum
    int rear_ = 0;            // the slot added to it
};
