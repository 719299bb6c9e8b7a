// The handheld's buttons, delivered by SDL as joystick 0, and their numbers.
#pragma once
#include <SDL.h>

enum {
    BUTTON_UP = 0,
    BUTTON_UP_LEFT = 1,
    BUTTON_LEFT = 2,
    BUTTON_DOWN_LEFT = 3,
    BUTTON_DOWN = 4,
    BUTTON_DOWN_RIGHT = 5,
    BUTTON_RIGHT = 6,
    BUTTON_UP_RIGHT = 7,
    BUTTON_START = 8,
    BUTTON_SELECT = 9,
    BUTTON_L = 10,
    BUTTON_R = 11,
    BUTTON_A = 12,
    BUTTON_B = 13,
    BUTTON_Y = 14,
    BUTTON_X = 15,
    BUTTON_VOL_UP = 16,
    BUTTON_VOL_DOWN = 17,
};
const int BUTTON_COUNT = 18;

// Opens joystick 0 where SDL has one. On a desktop without any joystick the
// game is played on the keyboard, which every screen reads: that succeeds with
// a null handle. False only when a joystick is there but cannot be opened.
bool OpenButtons(SDL_Joystick **joystick);
// Closes joystick 0 when it is open.
void CloseButtons(SDL_Joystick *joystick);

// Test seam: makes OpenButtons report failure, as on a handheld whose
// joystick cannot be opened.
extern bool ButtonsFailToOpen;
