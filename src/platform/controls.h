// Every control of the game in one table: each key of the keyboard (with the
// modifiers it wants held, where it is a chord), each button of a pad in the
// standard layout and each of the web page's own buttons, with what it stands
// for (a handheld button or a command) and the name the panels, the help
// pages and README give it. The keyboard's lookups (keyboard.h), the pad's
// translation (pad_mapping.h) and the touch screen's page buttons (input.cpp)
// read it; the help page, README and the page's script are checked against
// it (tests/platform/controls_test.cpp, tools/pagecheck).
#pragma once

// Where a control is.
enum {
    CONTROL_KEY = 0,   // a key of the keyboard: `code` is its SDLKey
    CONTROL_PAD = 1,   // a button of a standard-layout pad: `code` is its PAD_* (pad_mapping.h)
    CONTROL_PAGE = 2,  // a button of the web page on a touch screen: `code` is the SDLKey it sends
};

// The modifiers a key's row wants held. A key pressed with modifiers stands
// for the first of its rows whose modifiers are held.
enum {
    MODS_ANY = 0,          // whatever is held: Ctrl+Up is still Up
    MODS_NO_CTRL = 1,      // Ctrl not held (Shift and Alt may be): Ctrl+R is no restart
    MODS_CTRL = 2,         // Ctrl held, Shift or not
    MODS_CTRL_SHIFT = 3,   // Ctrl and Shift held
    MODS_CTRL_NO_SHIFT = 4,// Ctrl held without Shift
    MODS_ALT = 5,          // Alt held
};

struct Control {
    int kind;          // CONTROL_*
    int code;          // the key, the pad's button or the key the page's button sends (see CONTROL_*)
    int mods;          // MODS_*: for keys; MODS_ANY for the others
    int button;        // the handheld button (BUTTON_*, buttons.h) it stands for, or -1 for a command
    int command;       // the command (COMMAND_*, input.h) it stands for, or COMMAND_NONE for a button
    const char *name;  // as the panels, the help pages and README name it: "Backspace", "Ctrl+Z", "PgUp"
};

extern const Control CONTROLS[];
extern const int CONTROL_COUNT;

// True when a key pressed with the modifiers `mod` (SDLMod) held is one for
// the row's modifiers.
bool ModsHeld(int mods, int mod);

// The first row of `kind` for `code` whose modifiers `mod` holds; null when
// there is none. For a pad or page button, `mod` is not looked at.
const Control *FindControl(int kind, int code, int mod = 0);

// True for a key that one of the web page's buttons sends: pressed on a
// touch screen, it is the finger's, and the panels keep naming taps.
bool PageButtonSends(int key);
