#include "puzzle/level_random.h"

void LevelRandom::Seed(uint32_t seed)
{
    if (seed == 0)
        seed = 1;
    // The state's first words: the seed, then 16807 times the one before
    // modulo 2^31 - 1, by Schrage's method so that nothing overflows 32 bits
    // (a seed of 2^31 or more counts as the negative number it is as a
    // signed word, as it does in the C library).
    int32_t word = (int32_t)seed;
    state_[0] = word;
    for (int i = 1; i < DEGREE; i++) {
        const int32_t hi = word / 127773;
        const int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        state_[i] = word;
    }
    front_ = SEPARATION;
    rear_ = 0;
    // The first 310 numbers mix the state and are never given out.
    for (int i = 0; i < DEGREE * 10; i++)
        Next();
}

int LevelRandom::Next()
{
    // Unsigned arithmetic: the sum wraps modulo 2^32 on every machine.
    const uint32_t sum = (uint32_t)state_[front_] + (uint32_t)state_[rear_];
    state_[front_] = (int32_t)sum;
    front_ = (front_ + 1) % DEGREE;
    rear_ = (rear_ + 1) % DEGREE;
    // The lowest bit is the least random: dropped.
    return (int)(sum >> 1);
}
