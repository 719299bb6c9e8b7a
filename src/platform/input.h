// Where input enters the game. SDL's events (the handheld's buttons as
// joystick 0, a desktop pad, the keyboard, the window closing) become one
// kind of thing the screens ask about: a handheld button pressed or
// released, "another key", or the window closing. No screen looks at an SDL
// event itself.
#pragma once
#include <SDL.h>

enum {
    INPUT_PRESS = 0,      // a handheld button went down, or a key that stands for one
    INPUT_RELEASE = 1,    // ... came up again
    INPUT_OTHER_KEY = 2,  // a key that stands for no button: "any other key"
    INPUT_QUIT = 3,       // the window is being closed
};

// Where an input came from. Only the handheld's own features (moving the
// picture on a TV) need to tell them apart.
enum {
    DEVICE_BUTTONS = 0,   // joystick 0: the handheld's buttons or a pad
    DEVICE_KEYBOARD = 1,
};

struct Input {
    int kind;    // INPUT_*
    int button;  // BUTTON_* for presses and releases, -1 otherwise
    int device;  // DEVICE_*
};

// Takes the next pending input; false when there is none. Events that mean
// nothing to the game (motion, focus, key releases of other keys, pad
// buttons the handheld does not have) are passed over.
bool ReadInput(Input *input);

inline bool Pressed(const Input &input, int button)
{
    return input.kind == INPUT_PRESS && input.button == button;
}

inline bool Released(const Input &input, int button)
{
    return input.kind == INPUT_RELEASE && input.button == button;
}

inline bool IsQuit(const Input &input)
{
    return input.kind == INPUT_QUIT;
}

// Any button pressed or any key: what "press any key" screens wait for.
inline bool AnyPress(const Input &input)
{
    return input.kind == INPUT_PRESS || input.kind == INPUT_OTHER_KEY;
}

// SDL_PollEvent with a pad's buttons already in the handheld's numbers
// (ReadInput's first step; the pad tests read it directly).
int PollInput(SDL_Event *event);
