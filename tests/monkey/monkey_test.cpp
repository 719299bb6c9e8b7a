// The whole game under a stream of random input: the real start-up, the real
// state loop and every screen, fed random button, key and other events, with
// random quits and restarts. Nothing may crash, every screen must free what it
// made, every shutdown must leave no surface behind and write a complete
// settings file, and the next start must read back the progress as it was.
//
// The default run is short. PLUMBIX_MONKEY_EVENTS=N sets the number of events
// (a long run: 1000000 or more), PLUMBIX_MONKEY_SEED=S the seed.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "display/display.h"
#include "app/game.h"
#include "app/settings.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "harness/harness.h"
#include "harness/level_text.h"
#include "platform/clock.h"
#include "platform/pad_mapping.h"
#include "platform/tvout.h"
#include "screen_visits.h"
#include "surface_count.h"

namespace {

const long DEFAULT_EVENTS = 20000;
const unsigned DEFAULT_SEED = 20240611;
// Frames a screen may take to act on a quit before the run counts it as stuck.
const long QUIT_GRACE_FRAMES = 2000;

long EnvNumber(const char *name, long fallback)
{
    const char *value = getenv(name);
    if (!value || !*value)
        return fallback;
    const long n = strtol(value, nullptr, 10);
    return n > 0 ? n : fallback;
}

const char *const STATE_NAMES[STATE_COUNT] = {
    "quit",    "intro",   "play",           "title",          "level done",  "level select",
    "congratulations", "credits", "level type menu", "game type menu", "no levels", "level overview",
    "statistics"};

// The level files of the run: in every game type a tutorial set of three
// (solved, one move short, solved), an easy set of one solved level, a hard
// set of one level a move short, no medium levels, and a custom set.
void WriteLevels(harness::RunDir &dir)
{
    // A source straight between two dead ends: solved as it stands.
    const std::string solved = harness::LevelText(harness::RowsAt(3, 4, {{21, 6, 23}}));
    // The right dead end turned away: one turn short.
    const std::string oneShort = harness::LevelText(harness::RowsAt(3, 4, {{21, 6, 24}}));
    std::string busy;
    std::mt19937 rng(7);
    for (int i = 0; i < 100; i++)
        busy += std::to_string(1 + rng() % 26) + (i % 10 == 9 ? ",\n" : ",");
    dir.Remove("levels");
    for (const char *game : {"rotating", "sliding", "slidingrotating"}) {
        const std::string base = std::string("levels/") + game + "/";
        dir.Write(base + "tutorial/level1.lev", solved);
        dir.Write(base + "tutorial/level2.lev", oneShort);
        dir.Write(base + "tutorial/level3.lev", solved);
        dir.Write(base + "easy/level1.lev", solved);
        dir.Write(base + "hard/level1.lev", oneShort);
        dir.Write(base + "custom/level1.lev", solved);
        dir.Write(base + "custom/level2.lev", busy);
    }
}
// Level files per set: [game type][tutorial, easy, medium, hard].
const int LEVELS_IN_SET[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES] = {{3, 1, 0, 1}, {3, 1, 0, 1}, {3, 1, 0, 1}};

struct Saved {
    int volume, keptX, keptY;
    int progress[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES];
    std::string skin;
};

// The TV position as the file holds it: the one in use on a TV, the kept one
// on the LCD.
Saved Current()
{
    Saved s;
    s.volume = Volume;
    s.keptX = TvOut ? StartScreenX : KeptStartScreenX;
    s.keptY = TvOut ? StartScreenY : KeptStartScreenY;
    memcpy(s.progress, Progress, sizeof Progress);
    s.skin = SkinName;
    return s;
}

std::string Describe(const Saved &s)
{
    std::ostringstream out;
    out << "Volume " << s.volume << ", TV position " << s.keptX << "," << s.keptY << ", skin '" << s.skin << "', progress";
    for (auto &sets : s.progress)
        for (int p : sets)
            out << " " << p;
    return out.str();
}

bool Same(const Saved &a, const Saved &b)
{
    return a.volume == b.volume && a.keptX == b.keptX && a.keptY == b.keptY && a.skin == b.skin &&
           memcmp(a.progress, b.progress, sizeof a.progress) == 0;
}

// The file as the game wrote it: sixteen lines, each key in its place, and
// the values of `expected`. Empty when it is so, else what is wrong.
std::string CheckSettingsFile(const std::string &text, const Saved &expected)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (text.empty() || text.back() != '\n')
        return "the file does not end with a line break";
    if (lines.size() != 16)
        return "the file has " + std::to_string(lines.size()) + " lines";
    std::vector<std::string> keys = {"Volume", "StartScreenX", "StartScreenY"};
    const int fileOrder[PROGRESS_LEVEL_TYPES] = {LEVEL_EASY, LEVEL_MEDIUM, LEVEL_HARD, LEVEL_TUTORIAL};
    std::vector<int> values = {expected.volume, expected.keptX, expected.keptY};
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        for (int set = 0; set < PROGRESS_LEVEL_TYPES; set++) {
            keys.push_back(std::to_string(g) + std::to_string(set));
            values.push_back(expected.progress[g][fileOrder[set]]);
        }
    }
    for (size_t i = 0; i < 15; i++) {
        const std::string want = keys[i] + "=" + std::to_string(values[i]);
        if (lines[i] != want)
            return "line " + std::to_string(i + 1) + " is '" + lines[i] + "', expected '" + want + "'";
    }
    if (lines[15] != "Skin=" + expected.skin)
        return "line 16 is '" + lines[15] + "', expected 'Skin=" + expected.skin + "'";
    return "";
}

// One random event. Mostly what the screens read, some of what they do not;
// skin switches (slow: 54 pictures each) and quits are rare.
SDL_Event RandomEvent(std::mt19937 &rng, long *skinSwitches)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    const int r = (int)(rng() % 10000);
    if (r < 10)
        return harness::QuitEvent();
    if (r < 20) {
        (*skinSwitches)++;
        static const int switches[] = {10, 11};
        static const SDLKey keys[] = {SDLK_PAGEUP, SDLK_PAGEDOWN};
        if (rng() % 2)
            return harness::ButtonPress(switches[rng() % 2]);
        return harness::KeyPress(keys[rng() % 2]);
    }
    if (r < 5030) {
        // The handheld's buttons but L and R; SELECT and the volume less often.
        static const int common[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 0, 2, 4, 6, 8, 12, 13, 14, 15};
        const int pick = (int)(rng() % 40);
        int button;
        if (pick < 2)
            button = 9;
        else if (pick < 4)
            button = 16 + (int)(rng() % 2);
        else
            button = common[rng() % (sizeof common / sizeof common[0])];
        return harness::ButtonPress(button);
    }
    if (r < 6200)
        return harness::ButtonRelease((int)(rng() % 18));
    if (r < 8700) {
        static const SDLKey keys[] = {SDLK_UP,     SDLK_DOWN,  SDLK_LEFT,    SDLK_RIGHT,    SDLK_RETURN,
                                      SDLK_SPACE,  SDLK_UP,    SDLK_DOWN,    SDLK_LEFT,     SDLK_RIGHT,
                                      SDLK_RETURN, SDLK_SPACE, SDLK_KP_PLUS, SDLK_KP_MINUS, SDLK_ESCAPE};
        return harness::KeyPress(keys[rng() % (sizeof keys / sizeof keys[0])]);
    }
    if (r < 9200) {
        e = harness::KeyPress((SDLKey)(rng() % 2 ? SDLK_UP + rng() % 12 : SDLK_SPACE + rng() % 3));
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        return e;
    }
    // What the game does not read (other keys, buttons past the handheld's,
    // a second joystick, the stick, the hat, window events), and the mouse.
    switch (rng() % 8) {
    case 0: {
        static const SDLKey keys[] = {SDLK_a, SDLK_TAB, SDLK_F1, SDLK_0, SDLK_BACKSPACE, SDLK_LSHIFT, SDLK_KP5, SDLK_s};
        return harness::KeyPress(keys[rng() % (sizeof keys / sizeof keys[0])]);
    }
    case 1:
        return harness::ButtonPress(18 + (int)(rng() % 40));
    case 2:
        e = harness::ButtonPress((int)(rng() % 18));
        e.jbutton.which = 1;
        return e;
    case 3:
        e.type = SDL_JOYAXISMOTION;
        e.jaxis.axis = (Uint8)(rng() % 4);
        e.jaxis.value = (Sint16)(rng() % 65536 - 32768);
        return e;
    case 4:
        e.type = SDL_JOYHATMOTION;
        e.jhat.value = (Uint8)(rng() % 16);
        return e;
    case 5:
        // The mouse: moves, clicks of all three buttons and the wheel, also
        // beyond the picture (on a TV's border), and buttons coming up.
        if (rng() % 2) {
            e = harness::MouseMove((int)(rng() % 400), (int)(rng() % 300));
        } else {
            e = harness::MouseClick((int)(rng() % 400), (int)(rng() % 300), 1 + (int)(rng() % 5));
            if (rng() % 4 == 0) {
                e.type = SDL_MOUSEBUTTONUP;
                e.button.state = SDL_RELEASED;
            }
        }
        return e;
    case 6:
        e.type = rng() % 2 ? SDL_ACTIVEEVENT : SDL_VIDEOEXPOSE;
        return e;
    default:
        e.type = SDL_USEREVENT;
        e.user.code = (int)rng();
        return e;
    }
}

struct MonkeyRun {
    std::mt19937 rng;
    long budget = 0;
    long events = 0;
    long frames = 0;
    long sessionFrames = 0;
    long quitFrames = 0;
    long skinSwitches = 0;
    long framesIn[STATE_COUNT] = {};
    std::vector<std::string> stuck;
};
MonkeyRun *run = nullptr;

void MonkeyFrame()
{
    run->frames++;
    run->sessionFrames++;
    AdvanceClock(16);
    if (GameState >= 0 && GameState < STATE_COUNT)
        run->framesIn[GameState]++;
    if (run->events >= run->budget) {
        // The budget is spent: ask the game to quit, as a window close would.
        SDL_Event quit = harness::QuitEvent();
        SDL_PushEvent(&quit);
        if (++run->quitFrames > QUIT_GRACE_FRAMES) {
            run->stuck.push_back(std::string("the ") +
                                 (GameState >= 0 && GameState < STATE_COUNT ? STATE_NAMES[GameState] : "?") +
                                 " screen did not act on SDL_QUIT");
            GameState = STATE_QUIT;
        }
        return;
    }
    const int count = (int)(run->rng() % 4);
    for (int i = 0; i < count && run->events < run->budget; i++) {
        SDL_Event e = RandomEvent(run->rng, &run->skinSwitches);
        SDL_PushEvent(&e);
        // A long run shows how far it has come.
        if (++run->events % 100000 == 0) {
            fprintf(stderr, "monkey: %ld events, %ld frames\n", run->events, run->frames);
        }
    }
}

// Each set's progress only grows from one run to the next, except that a
// finished set steps back from one past its last level to its last level.
std::string CheckProgressKept(const Saved &before, const Saved &after)
{
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        for (int l = 0; l < PROGRESS_LEVEL_TYPES; l++) {
            const int was = before.progress[g][l], now = after.progress[g][l];
            const int last = LEVELS_IN_SET[g][l];
            const bool stepBack = was == last + 1 && now == last;
            if ((now < was && !stepBack) || now < 1 || now > last + 1) {
                return "progress of set " + std::to_string(g) + "/" + std::to_string(l) + " went from " +
                       std::to_string(was) + " to " + std::to_string(now);
            }
        }
    }
    return "";
}

TEST(Monkey, RandomInputNeverCrashesLeaksOrLosesProgress)
{
    MonkeyRun state;
    run = &state;
    state.budget = EnvNumber("PLUMBIX_MONKEY_EVENTS", DEFAULT_EVENTS);
    const unsigned seed = (unsigned)EnvNumber("PLUMBIX_MONKEY_SEED", DEFAULT_SEED);
    state.rng.seed(seed);

    harness::RunDir dir;
    WriteLevels(dir);
    bool haveSaved = false;
    Saved saved{}, previousEnd{};
    long sessions = 0;
    std::vector<std::string> faults;

    while (state.events < state.budget) {
        // Every third run plays on a desktop pad in the standard layout, and
        // every fourth on a TV, where released directions move the picture.
        PadLayoutAnswer = sessions % 3 == 2 ? 1 : 0;
        TvOutAnswer = sessions % 4 == 3 ? 1 : 0;
        ASSERT_TRUE(harness::StartGame()) << "start-up failed in run " << sessions;
        const Saved loaded = Current();
        if (haveSaved && !Same(loaded, saved)) {
            faults.push_back("run " + std::to_string(sessions) + " read back " + Describe(loaded) + "; saved was " +
                             Describe(saved));
        }
        const int baseline = LiveSurfaces();
        EXPECT_EQ(baseline, IMAGE_COUNT + 2) << "the 54 pictures, Buffer and OutputBuffer after start-up";

        state.sessionFrames = 0;
        state.quitFrames = 0;
        FramePresentedHook = MonkeyFrame;
        RunStateLoop();
        FramePresentedHook = nullptr;

        const Saved atQuit = Current();
        if (TvOut && (StartScreenX < 0 || StartScreenY < 0 || StartScreenX > Screen->w - Buffer->w ||
                      StartScreenY > Screen->h - Buffer->h))
            faults.push_back("run " + std::to_string(sessions) + ": the picture was moved off the TV to " +
                             std::to_string(StartScreenX) + "," + std::to_string(StartScreenY));
        if (haveSaved) {
            const std::string lost = CheckProgressKept(previousEnd, atQuit);
            if (!lost.empty())
                faults.push_back("run " + std::to_string(sessions) + ": " + lost);
        }
        EXPECT_EQ(LiveSurfaces(), baseline) << "surfaces held when the state loop ended, run " << sessions;
        harness::StopGame();
        EXPECT_EQ(LiveSurfaces(), 0) << "surfaces left after ShutDown, run " << sessions;

        const std::string problem = CheckSettingsFile(dir.Read("settings.dat"), atQuit);
        if (!problem.empty())
            faults.push_back("run " + std::to_string(sessions) + " settings.dat: " + problem);
        saved = atQuit;
        previousEnd = atQuit;
        haveSaved = true;
        sessions++;
        if (!faults.empty() || !ScreenLeaks().empty() || !state.stuck.empty() || HasFailure())
            break;  // the first fault is the one worth reading
    }
    PadLayoutAnswer = -1;
    TvOutAnswer = -1;
    run = nullptr;

    // The figures of the run.
    printf("monkey: seed %u, %ld events, %ld frames, %ld runs, %ld skin switches, %ld surfaces made\n", seed,
           state.events, state.frames, sessions, state.skinSwitches, MadeSurfaces());
    for (int s = 1; s < STATE_COUNT; s++)
        printf("monkey:   %-16s %7ld visits %9ld frames\n", STATE_NAMES[s], ScreenVisits(s), state.framesIn[s]);

    for (const std::string &f : faults)
        ADD_FAILURE() << f;
    for (const std::string &leak : ScreenLeaks())
        ADD_FAILURE() << leak;
    for (const std::string &s : state.stuck)
        ADD_FAILURE() << s;
    EXPECT_GE(state.events, state.budget);
    // A walk this long reaches the screens behind the menus.
    if (state.budget >= DEFAULT_EVENTS) {
        for (int s : {STATE_INTRO, STATE_TITLE, STATE_GAME_TYPE_MENU, STATE_LEVEL_TYPE_MENU, STATE_LEVEL_SELECT,
                      STATE_GAME, STATE_CREDITS, STATE_NO_LEVELS})
            EXPECT_GT(ScreenVisits(s), 0) << STATE_NAMES[s] << " never visited";
    }
}

}  // namespace
