// The game's state machine: which screen runs, and the choices that the
// screens hand to each other (game type, level type, level number).
#pragma once
#include "puzzle/game_types.h"  // GAME_*, LEVEL_*

enum {
    STATE_QUIT = 0,
    STATE_INTRO = 1,
    STATE_GAME = 2,
    STATE_TITLE = 3,
    STATE_LEVEL_DONE = 4,
    STATE_LEVEL_SELECT = 5,
    STATE_CONGRATULATIONS = 6,
    STATE_CREDITS = 7,
    STATE_LEVEL_TYPE_MENU = 8,
    STATE_GAME_TYPE_MENU = 9,
    STATE_NO_LEVELS = 10,
    STATE_LEVEL_OVERVIEW = 11,
    STATE_STATISTICS = 12,
};
const int STATE_COUNT = 13;

extern int GameState;    // the current screen, STATE_*
extern int GameType;     // GAME_*
extern int LevelType;    // LEVEL_*
extern int LevelNumber;  // counted from 1 within the current set
// The screen the statistics page goes back to: the title, or the map of a
// set (whichever opened it).
extern int StatisticsReturn;

// Every screen as at the start of a run: no note of a change showing.
void StartScreensAfresh();

// Calls the screen function of GameState until GameState is STATE_QUIT.
void RunStateLoop();

// The screen function that runs while GameState is `state`; null for
// STATE_QUIT and for values outside the table.
typedef void (*ScreenFunction)();
ScreenFunction ScreenFor(int state);
