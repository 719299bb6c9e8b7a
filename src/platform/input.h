// Where input enters the game. SDL's events (the handheld's buttons as
// joystick 0, a desktop pad, the keyboard, the mouse, the window closing)
// become one kind of thing the screens ask about: a handheld button pressed
// or released, "another key", the pointer moved, clicked or wheeled over the
// picture, or the window closing. No screen looks at an SDL event itself.
//
// The desktop's own keys never reach a screen: F11 and Alt+Enter switch
// fullscreen on and off here (so they do not count as "any key" either), and
// the Alt keys alone, held for that chord or for the desktop's window
// switching, are passed over.
#pragma once
#include <SDL.h>

#include "platform/buttons.h"

// SDL 1.2's keys run from 1 to SDLK_LAST (323). The web page's SDL numbers
// its keys up to far beyond and stands for none of those here, so a table by
// key, or a walk over the keys, stops at this bound on every machine.
const int KEY_CODES_END = 512;

enum {
    INPUT_PRESS = 0,         // a handheld button went down, or a key that stands for one
    INPUT_RELEASE = 1,       // ... came up again
    INPUT_OTHER_KEY = 2,     // a key that stands for no button: "any other key"
    INPUT_QUIT = 3,          // the window is being closed
    INPUT_POINTER_MOVE = 4,  // the mouse moved over the window; x, y say where
    INPUT_CLICK = 5,         // a mouse button went down; button is MOUSE_*, x, y say where
    INPUT_WHEEL = 6,         // the wheel turned one notch; button is WHEEL_*, x, y say where
};

// Where an input came from: the handheld's own features (moving the picture
// on a TV) and the hints that name the controls need to tell them apart.
enum {
    DEVICE_BUTTONS = 0,   // joystick 0: the handheld's buttons or a pad
    DEVICE_KEYBOARD = 1,
    DEVICE_MOUSE = 2,
    DEVICE_TOUCH = 3,     // the web page on a touch screen: its taps arrive as clicks
};

// The mouse and a finger on a touch screen both point at the picture.
inline bool IsPointerDevice(int device)
{
    return device == DEVICE_MOUSE || device == DEVICE_TOUCH;
}

// The mouse buttons of a click, as SDL numbers them.
enum {
    MOUSE_LEFT = 1,
    MOUSE_MIDDLE = 2,
    MOUSE_RIGHT = 3,
};

// The wheel's two directions: away from the player steps back, toward the
// player steps on (as a page scrolls).
enum {
    WHEEL_BACK = -1,
    WHEEL_ON = 1,
};

// Keys of the desktop keyboard with a meaning of their own on some screens
// (Home and End in the level selector; undo, redo, restart and lock in play;
// help on the menus). Everywhere else they stay "another key", as they were
// before they had a meaning.
enum {
    COMMAND_NONE = 0,
    COMMAND_FIRST = 1,    // Home
    COMMAND_LAST = 2,     // End
    COMMAND_UNDO = 3,     // Backspace, Ctrl+Z
    COMMAND_REDO = 4,     // Ctrl+Y, Ctrl+Shift+Z
    COMMAND_RESTART = 5,  // R
    COMMAND_LOCK = 6,     // C
    COMMAND_HELP = 7,     // F1, H
    COMMAND_HINT = 8,     // G, and START held for START_HOLD_MS
    COMMAND_DAILY = 9,    // D: today's daily puzzle, in a random set's selector
    COMMAND_OVERVIEW = 10,// Tab: the level selector's map of the whole set
    COMMAND_FULLSCREEN = 11,  // F11, Alt+Enter: the window's own, never a screen's
    COMMAND_STATISTICS = 12,  // S: the statistics page, from the title menu and the map of a set
};

// A held direction (an arrow key, a d-pad direction) steps again after
// REPEAT_DELAY_MS and then every REPEAT_EVERY_MS until it comes up: long
// enough that a tap is one step, fast enough to cross the 10-cell grid in
// about a second, slow enough to stop on the cell wanted.
const Uint32 REPEAT_DELAY_MS = 300;
const Uint32 REPEAT_EVERY_MS = 90;

// START held this long is a command of its own (play's hint); let go of
// sooner it is a tap (play's undo). Half a second: a tap is far shorter, and
// a hold is still quick to make.
const Uint32 START_HOLD_MS = 500;

struct Input {
    int kind;     // INPUT_*
    int button;   // BUTTON_* for presses and releases, MOUSE_* for clicks, WHEEL_* for the wheel, -1 otherwise
    int device;   // DEVICE_*
    int x, y;     // pointer inputs: the place in the 320x240 picture's own pixels (may lie outside it on a TV)
    int command;  // COMMAND_* of another key
    bool repeat = false;  // a press made again by a held direction, or a held START: not the player's finger
    // A release of START that ends a tap: pressed on this screen and let go
    // of before START_HOLD_MS.
    bool tap = false;
};

// Takes the next pending input; false when there is none. Events that mean
// nothing to the screens (focus, key releases of other keys, pad buttons the
// handheld does not have, mouse button releases) are
// passed over; a window hidden or shown again (SDL_APPACTIVE) goes to the
// clock (platform/clock.h: SetWindowShown). Once the events are read, a direction held long enough comes
// as another press of it (`repeat` set), on the game's clock.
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

inline bool Clicked(const Input &input, int mouseButton)
{
    return input.kind == INPUT_CLICK && input.button == mouseButton;
}

// Any mouse button went down.
inline bool IsClick(const Input &input)
{
    return input.kind == INPUT_CLICK;
}

// Any button pressed, any key or any mouse click: what "press any key"
// screens wait for. Moving the pointer and turning the wheel are not
// presses, nor is a held direction stepping again.
inline bool AnyPress(const Input &input)
{
    return ((input.kind == INPUT_PRESS || input.kind == INPUT_OTHER_KEY) && !input.repeat) ||
           input.kind == INPUT_CLICK;
}

inline bool IsCommand(const Input &input, int command)
{
    return input.kind == INPUT_OTHER_KEY && input.command == command;
}

// The controls of play beyond the design's: the keyboard's commands, START
// on the handheld (which has no other use in play) tapped for undo and held
// for a hint, the middle mouse button for a lock. A tap's undo comes as
// START is let go of, so that a hold never undoes first.
inline bool IsUndo(const Input &input)
{
    return IsCommand(input, COMMAND_UNDO) || (Released(input, BUTTON_START) && input.tap);
}
inline bool IsHint(const Input &input)
{
    return IsCommand(input, COMMAND_HINT);
}
inline bool IsRedo(const Input &input)
{
    return IsCommand(input, COMMAND_REDO);
}
inline bool IsRestart(const Input &input)
{
    return IsCommand(input, COMMAND_RESTART);
}
inline bool IsLock(const Input &input)
{
    return IsCommand(input, COMMAND_LOCK) || Clicked(input, MOUSE_MIDDLE);
}
inline bool IsHelp(const Input &input)
{
    return IsCommand(input, COMMAND_HELP);
}

// WHEEL_BACK or WHEEL_ON for a notch of the wheel, 0 for anything else.
inline int WheelStep(const Input &input)
{
    return input.kind == INPUT_WHEEL ? input.button : 0;
}

// True for a pointer input (move, click, wheel) inside the rectangle of the
// 320x240 picture with its top-left corner at (x, y).
inline bool PointerIn(const Input &input, int x, int y, int w, int h)
{
    if (input.kind != INPUT_POINTER_MOVE && input.kind != INPUT_CLICK && input.kind != INPUT_WHEEL)
        return false;
    return input.x >= x && input.x < x + w && input.y >= y && input.y < y + h;
}

// The device of the last input read: what the player is playing with now.
// Before the first input, the device the game was started with
// (StartWithDevice).
int LastInputDevice();
// The web page says whether its picture is on a touch screen: the pointer's
// inputs then come from DEVICE_TOUCH, whose panels name taps, not clicks, and
// so do the keys of the page's own buttons (controls.h: PageButtonSends).
void SetTouchScreen(bool touch);
// The device the player holds as the game starts, known from how it was
// started (GameMain): the panels name its controls from the first frame on,
// until an input of another device comes. DEVICE_TOUCH also says that the
// picture is on a touch screen (SetTouchScreen).
void StartWithDevice(int device);
// Back to DEVICE_BUTTONS, as StartUp leaves it before the game knows how it
// was started. Also lets go of a held direction.
void ForgetLastInputDevice();
// A held direction stops stepping, as if it had come up; a held START is
// no longer on its way to a hold or a tap.
void LetGoOfDirections();

// Where the picture lies in the video surface, for turning SDL's mouse
// positions into the picture's own pixels: the picture's offset (on a TV)
// and the display scale. PresentFrame tells it what the shown frame used.
void SetPointerPicture(int offsetX, int offsetY, int scale);

// True once after the window needed its picture again (uncovered, resized,
// switched to or from fullscreen): the next frame must be presented even if
// it looks like the one shown before.
bool TakeRedrawRequest();
void RequestRedraw();

// SDL_PollEvent with a pad's buttons already in the handheld's numbers
// (ReadInput's first step; the pad tests read it directly).
int PollInput(SDL_Event *event);
