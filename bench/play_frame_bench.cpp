// One frame of the play screen, the game's busiest loop: a full 10x10 board
// with water in every tile, the full text panel, cursor, fade finished.
//
// The whole game runs as it does for the player (its own start-up, under
// SDL's dummy drivers unless others are set) from the run directory: the
// current folder when it holds "font.ttf", else $PLUMBIX_RUN_DIR, else the
// build's "game" folder beside this program's folder.
//
// Under valgrind --tool=callgrind the measured frames of the fixed-count
// variant are dumped on their own ("play screen frames"), so instructions per
// frame are that dump's total divided by the frame count.
#include <benchmark/benchmark.h>

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <SDL_mixer.h>

#include "display/display.h"
#include "app/game.h"
#include "app/state.h"
#include "assets/images.h"
#include "platform/buttons.h"
#include "platform/clock.h"
#include "puzzle/board.h"
#include "screens/screens.h"

namespace {

bool MoveToRunDir()
{
    if (access("font.ttf", R_OK) == 0)
        return true;
    const char *env = getenv("PLUMBIX_RUN_DIR");
    if (env && chdir(env) == 0 && access("font.ttf", R_OK) == 0)
        return true;
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return false;
    exe[n] = 0;
    std::string dir(exe);
    dir = dir.substr(0, dir.rfind('/')) + "/../game";
    return chdir(dir.c_str()) == 0 && access("font.ttf", R_OK) == 0;
}

// The game stays up for the whole benchmark program; it is never shut down,
// so no settings file is written into the run directory.
bool GameUp()
{
    static int up = -1;
    if (up < 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        UseVirtualClock(true);
        up = MoveToRunDir() && StartUp();
        // The mixer's thread would otherwise still run while the program's
        // libraries are taken down at exit.
        if (up == 1)
            atexit([] { Mix_CloseAudio(); });
    }
    return up == 1;
}

// A comb of straight tubes hanging from a row of T-junctions, the source a
// cross in the middle of the top row: water reaches all 100 tiles, and the
// source's open top keeps the level unsolved, so the screen runs on.
void PutFullBoard(Board *b)
{
    for (int x = 0; x < BOARD_SIZE; x++) {
        b->tiles[x][0] = x == 0 ? 17 : x == BOARD_SIZE - 1 ? 20 : 14;
        for (int y = 1; y < BOARD_SIZE - 1; y++)
            b->tiles[x][y] = 15;
        b->tiles[x][BOARD_SIZE - 1] = 22;
    }
    b->tiles[4][0] = 26;
    b->minX = b->minY = 0;
    b->maxX = b->maxY = BOARD_SIZE - 1;
    b->sourceX = 4;
    b->sourceY = 0;
}

// How the frames of one run differ.
enum Variant {
    STEADY = 0,       // nothing pressed: the frame is not composed again
    MOVE_EACH = 1,    // a counted move (the source cross turned) every frame: new text every frame
    CURSOR_EACH = 2,  // the cursor moved every frame: composed afresh, the panel text the same
};

const int WARM_UP = 15;  // the fade-in's frames, not measured

struct FrameRun {
    benchmark::State *state = nullptr;
    Variant variant = STEADY;
    int frames = 0;
};
FrameRun run;

void Press(int button)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = SDL_PRESSED;
    SDL_PushEvent(&e);
}

void AfterFrame()
{
    run.frames++;
    if (run.frames < WARM_UP)
        return;
    if (run.frames == WARM_UP)
        CALLGRIND_ZERO_STATS;
    if (!run.state->KeepRunning()) {
        CALLGRIND_DUMP_STATS_AT("play screen frames");
        GameState = STATE_LEVEL_SELECT;
        return;
    }
    if (run.variant == MOVE_EACH)
        Press(BUTTON_B);
    if (run.variant == CURSOR_EACH)
        Press(BUTTON_RIGHT);
}

void BM_PlayScreenFrame(benchmark::State &state)
{
    if (!GameUp()) {
        state.SkipWithError("the game did not start: run from the run directory or set PLUMBIX_RUN_DIR");
        return;
    }
    const Variant variant = (Variant)state.range(0);
    const char *labels[] = {"no press: not composed again", "a move every frame: panel drawn anew",
                            "the cursor moved every frame: panel kept"};
    state.SetLabel(labels[variant]);

    PutFullBoard(GameBoard);
    GameType = GAME_SLIDING_ROTATING;
    LevelType = LEVEL_RANDOM_MEDIUM;
    LevelNumber = 1;

    run = FrameRun();
    run.state = &state;
    run.variant = variant;
    FramePresentedHook = AfterFrame;
    GameState = STATE_GAME;
    PlayScreen();
    FramePresentedHook = nullptr;

    if (GameState != STATE_LEVEL_SELECT)
        state.SkipWithError("the play screen ended by itself");
    state.counters["frames/s"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayScreenFrame)->Arg(STEADY)->Arg(MOVE_EACH)->Arg(CURSOR_EACH)->Unit(benchmark::kMicrosecond);
// A fixed count of frames, for callgrind.
BENCHMARK(BM_PlayScreenFrame)->Name("BM_PlayScreenFrame300")->Arg(STEADY)->Arg(MOVE_EACH)->Arg(CURSOR_EACH)
    ->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
