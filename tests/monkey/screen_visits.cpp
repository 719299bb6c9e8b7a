// Every screen function the state loop calls passes through here first (the
// program is linked with --wrap for each, see extra.cmake): the visits are
// counted per state, and a screen that returns holding more surfaces than
// it found is recorded.
#include "screen_visits.h"

#include <stdio.h>

#include "app/state.h"
#include "surface_count.h"

namespace {

long visits[STATE_COUNT];
std::vector<std::string> leaks;

template <void (*Screen)()>
void Visit(int state, const char *name)
{
    visits[state]++;
    const int before = LiveSurfaces();
    Screen();
    const int after = LiveSurfaces();
    if (after != before) {
        char line[160];
        snprintf(line, sizeof line, "%s returned with %d surfaces, entered with %d", name, after, before);
        leaks.push_back(line);
    }
}

}  // namespace

long ScreenVisits(int state)
{
    return state >= 0 && state < STATE_COUNT ? visits[state] : 0;
}

const std::vector<std::string> &ScreenLeaks()
{
    return leaks;
}

#define WRAP_SCREEN(mangled, name, state)                                                                    \
    extern "C" void __real_##mangled();                                                                    \
    extern "C" void __wrap_##mangled() { Visit<__real_##mangled>(state, #name); }

WRAP_SCREEN(_Z11IntroScreenv, IntroScreen, STATE_INTRO)
WRAP_SCREEN(_Z10PlayScreenv, PlayScreen, STATE_GAME)
WRAP_SCREEN(_Z11TitleScreenv, TitleScreen, STATE_TITLE)
WRAP_SCREEN(_Z20LevelCompletedScreenv, LevelCompletedScreen, STATE_LEVEL_DONE)
WRAP_SCREEN(_Z17LevelSelectScreenv, LevelSelectScreen, STATE_LEVEL_SELECT)
WRAP_SCREEN(_Z21CongratulationsScreenv, CongratulationsScreen, STATE_CONGRATULATIONS)
WRAP_SCREEN(_Z13CreditsScreenv, CreditsScreen, STATE_CREDITS)
WRAP_SCREEN(_Z19LevelTypeMenuScreenv, LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU)
WRAP_SCREEN(_Z18GameTypeMenuScreenv, GameTypeMenuScreen, STATE_GAME_TYPE_MENU)
WRAP_SCREEN(_Z14NoLevelsScreenv, NoLevelsScreen, STATE_NO_LEVELS)
WRAP_SCREEN(_Z19LevelOverviewScreenv, LevelOverviewScreen, STATE_LEVEL_OVERVIEW)
WRAP_SCREEN(_Z16StatisticsScreenv, StatisticsScreen, STATE_STATISTICS)
