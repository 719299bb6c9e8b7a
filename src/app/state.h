// The game's state machine: which screen runs, and the choices that the
// screens hand to each other (game type, level type, level number).
#pragma once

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
};
const int STATE_COUNT = 11;

enum {
    GAME_ROTATING = 0,
    GAME_SLIDING = 1,
    GAME_SLIDING_ROTATING = 2,
};
const int GAME_TYPE_COUNT = 3;

enum {
    LEVEL_TUTORIAL = 0,
    LEVEL_EASY = 1,
    LEVEL_MEDIUM = 2,
    LEVEL_HARD = 3,
    LEVEL_CUSTOM = 4,
    LEVEL_RANDOM_EASY = 5,
    LEVEL_RANDOM_MEDIUM = 6,
    LEVEL_RANDOM_HARD = 7,
};
const int LEVEL_TYPE_COUNT = 8;
// Tutorial, easy, medium and hard keep a progress entry; custom and random never lock.
const int PROGRESS_LEVEL_TYPES = 4;

extern int GameState;    // the current screen, STATE_*
extern int GameType;     // GAME_*
extern int LevelType;    // LEVEL_*
extern int LevelNumber;  // counted from 1 within the current set

// Calls the screen function of GameState until GameState is STATE_QUIT.
void RunStateLoop();

// The screen function that runs while GameState is `state`; null for
// STATE_QUIT and for values outside the table.
typedef void (*ScreenFunction)();
ScreenFunction ScreenFor(int state);
