// Gamepads on a desktop. With SDL12COMPAT_USE_GAME_CONTROLLERS=1 (which the
// launcher and the play command set) SDL presents every pad it knows as
// joystick 0 with one standard layout; the screens, written for the
// handheld, expect the handheld's button numbers. PollInput translates the
// standard layout into them before any screen sees an event. The handheld's
// own buttons are never translated.
#pragma once
#include <SDL.h>

// Button numbers of a pad in the standard layout, as SDL delivers them.
// Face buttons are named by the Xbox pad's letters: A bottom, B right,
// X left, Y top.
enum {
    PAD_A = 0,
    PAD_B = 1,
    PAD_X = 2,
    PAD_Y = 3,
    PAD_BACK = 4,
    PAD_GUIDE = 5,
    PAD_START = 6,
    PAD_LEFT_STICK = 7,
    PAD_RIGHT_STICK = 8,
    PAD_LEFT_SHOULDER = 9,
    PAD_RIGHT_SHOULDER = 10,
    PAD_DPAD_UP = 11,
    PAD_DPAD_DOWN = 12,
    PAD_DPAD_LEFT = 13,
    PAD_DPAD_RIGHT = 14,
};

// The handheld button (BUTTON_ in platform/buttons.h) that a standard-layout
// pad button stands for, from the pad's rows of the controls table
// (controls.h); -1 for the pad's buttons the handheld does not have (guide,
// stick clicks and anything past the d-pad).
int HandheldButtonForPad(int padButton);

// True when joystick 0 is open and SDL presents it in the standard pad
// layout; false on the handheld, where joystick 0 is the built-in buttons,
// and when no pad is open. Asks SDL: the game reads no setting of its own
// for this.
bool StandardPadOpen();

// Rewrites a button event of a standard-layout joystick 0 into the
// handheld's number. False when the event is to be dropped (a pad button the
// handheld has no counterpart for); every other event passes unchanged.
bool TranslatePadEvent(SDL_Event *event);

// Makes sure SDL delivers the standard-layout pad's button events at all:
// SDL 1.2 over SDL2 (sdl12-compat) presents a pad in the standard layout
// without starting SDL2's game controller events, so without this the
// buttons only show in their state, never as events. Does nothing without a
// standard-layout pad, or when the events already flow.
void EnablePadEvents();

// Test seam: -1 (the default) asks SDL; 0 answers "handheld buttons",
// 1 answers "standard pad" for StandardPadOpen.
extern int PadLayoutAnswer;
