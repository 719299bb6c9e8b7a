// The puzzle model's per-frame work and the random level maker.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "app/state.h"
#include "puzzle/board.h"
#include "puzzle/code_board.h"
#include "puzzle/game_types.h"
#include "puzzle/level_random.h"

namespace {

// A full 10x10 board with water everywhere: a comb of straight tubes hanging
// from a top row of T-junctions, closed by corners, the source in the middle
// of the top row.
Board FullWateredBoard()
{
    Board b;
    for (int x = 0; x < BOARD_SIZE; x++) {
        b.tiles[x][0] = x == 0 ? 17 : x == BOARD_SIZE - 1 ? 20 : 14;  // corner, T, ..., corner
        for (int y = 1; y < BOARD_SIZE - 1; y++)
            b.tiles[x][y] = 15;
        b.tiles[x][BOARD_SIZE - 1] = 22;
    }
    b.tiles[4][0] = 4;  // the source T-junction
    b.minX = b.minY = 0;
    b.maxX = b.maxY = BOARD_SIZE - 1;
    b.sourceX = 4;
    b.sourceY = 0;
    return b;
}

void BM_FlowAndCompletionTest(benchmark::State &state)
{
    Board b = FullWateredBoard();
    if (!b.IsSolved()) {
        state.SkipWithError("the benchmark board is not solved");
        return;
    }
    for (auto _ : state) {
        bool solved = b.IsSolved();
        benchmark::DoNotOptimize(solved);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FlowAndCompletionTest);

// A new level of a random set, as a step in its selector makes one: a seed
// from rand(), its code, and the code's level made whole with its scramble.
void BM_MakeRandomLevel(benchmark::State &state)
{
    const int game = (int)state.range(0);
    const int level = (int)state.range(1);
    const char *games[] = {"rotating", "sliding", "sliding+rotating"};
    const char *levels[] = {"easy", "medium", "hard"};
    state.SetLabel(std::string(games[game]) + " random " + levels[level - LEVEL_RANDOM_EASY]);
    MadeLevel made;
    srand(1);
    for (auto _ : state) {
        MakeLevelFromCode(RandomLevelCode(game, level, (uint32_t)rand() % LEVEL_SEED_LIMIT), &made);
        benchmark::DoNotOptimize(made.board.tiles);
    }
}
BENCHMARK(BM_MakeRandomLevel)
    ->ArgsProduct({{GAME_ROTATING, GAME_SLIDING, GAME_SLIDING_ROTATING},
                   {LEVEL_RANDOM_EASY, LEVEL_RANDOM_MEDIUM, LEVEL_RANDOM_HARD}});

// The largest network alone: a 10x10 maze before centring and scrambling.
void BM_GenerateMaze10x10(benchmark::State &state)
{
    Board b;
    LevelRandom random(1);
    for (auto _ : state) {
        b.GenerateMaze(10, 10, random);
        benchmark::DoNotOptimize(b.tiles);
    }
}
BENCHMARK(BM_GenerateMaze10x10);

}  // namespace
