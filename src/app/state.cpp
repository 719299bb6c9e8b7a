#include "app/state.h"

#include "screens/change_note.h"
#include "screens/screens.h"

int GameState = STATE_INTRO;
int GameType = GAME_ROTATING;
int LevelType = LEVEL_TUTORIAL;
int LevelNumber = 1;
int StatisticsReturn = STATE_TITLE;

ScreenFunction ScreenFor(int state)
{
    static const ScreenFunction screens[STATE_COUNT] = {
        nullptr,                // STATE_QUIT
        IntroScreen,            // STATE_INTRO
        PlayScreen,             // STATE_GAME
        TitleScreen,            // STATE_TITLE
        LevelCompletedScreen,   // STATE_LEVEL_DONE
        LevelSelectScreen,      // STATE_LEVEL_SELECT
        CongratulationsScreen,  // STATE_CONGRATULATIONS
        CreditsScreen,          // STATE_CREDITS
        LevelTypeMenuScreen,    // STATE_LEVEL_TYPE_MENU
        GameTypeMenuScreen,     // STATE_GAME_TYPE_MENU
        NoLevelsScreen,         // STATE_NO_LEVELS
        LevelOverviewScreen,    // STATE_LEVEL_OVERVIEW
        StatisticsScreen,       // STATE_STATISTICS
    };
    if (state < 0 || state >= STATE_COUNT)
        return nullptr;
    return screens[state];
}

void StartScreensAfresh()
{
    ForgetChangeNote();
}

void RunStateLoop()
{
    while (GameState != STATE_QUIT) {
        ScreenFunction screen = ScreenFor(GameState);
        if (!screen) {
            // No screen answers this state: end the run through the normal
            // shutdown rather than spinning.
            GameState = STATE_QUIT;
            break;
        }
        screen();
    }
}
