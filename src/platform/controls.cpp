#include "platform/controls.h"

#include <SDL.h>

#include "platform/buttons.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"

// A key that stands for a button keeps it whatever is held; the commands of
// play want Ctrl held or not held, so that Ctrl+Z is undo where Z alone is
// the A button's turn. A key's chords come before its plain row.
const Control CONTROLS[] = {
    // The directions, the handheld's joystick.
    {CONTROL_KEY, SDLK_UP, MODS_ANY, BUTTON_UP, COMMAND_NONE, "Up"},
    {CONTROL_KEY, SDLK_DOWN, MODS_ANY, BUTTON_DOWN, COMMAND_NONE, "Down"},
    {CONTROL_KEY, SDLK_LEFT, MODS_ANY, BUTTON_LEFT, COMMAND_NONE, "Left"},
    {CONTROL_KEY, SDLK_RIGHT, MODS_ANY, BUTTON_RIGHT, COMMAND_NONE, "Right"},
    // The window's own: fullscreen on and off (never a screen's, input.cpp).
    {CONTROL_KEY, SDLK_F11, MODS_ANY, -1, COMMAND_FULLSCREEN, "F11"},
    {CONTROL_KEY, SDLK_RETURN, MODS_ALT, -1, COMMAND_FULLSCREEN, "Alt+Enter"},
    {CONTROL_KEY, SDLK_KP_ENTER, MODS_ALT, -1, COMMAND_FULLSCREEN, "Alt+Enter"},
    // Return and Space take and turn clockwise like B; Z and X are A and B,
    // the two turns side by side under the left hand; Escape steps back like
    // Select.
    {CONTROL_KEY, SDLK_RETURN, MODS_ANY, BUTTON_B, COMMAND_NONE, "Return"},
    {CONTROL_KEY, SDLK_SPACE, MODS_ANY, BUTTON_B, COMMAND_NONE, "Space"},
    {CONTROL_KEY, SDLK_z, MODS_CTRL_SHIFT, -1, COMMAND_REDO, "Ctrl+Shift+Z"},
    {CONTROL_KEY, SDLK_z, MODS_CTRL_NO_SHIFT, -1, COMMAND_UNDO, "Ctrl+Z"},
    {CONTROL_KEY, SDLK_z, MODS_ANY, BUTTON_A, COMMAND_NONE, "Z"},
    {CONTROL_KEY, SDLK_x, MODS_ANY, BUTTON_B, COMMAND_NONE, "X"},
    {CONTROL_KEY, SDLK_ESCAPE, MODS_ANY, BUTTON_SELECT, COMMAND_NONE, "Escape"},
    // The page keys switch skins like the shoulder buttons.
    {CONTROL_KEY, SDLK_PAGEUP, MODS_ANY, BUTTON_L, COMMAND_NONE, "PgUp"},
    {CONTROL_KEY, SDLK_PAGEDOWN, MODS_ANY, BUTTON_R, COMMAND_NONE, "PgDn"},
    // The volume, on the keypad and on the main keyboard's + and - (+ shares
    // its key with =, and is named for what it does).
    {CONTROL_KEY, SDLK_KP_PLUS, MODS_ANY, BUTTON_VOL_UP, COMMAND_NONE, "+"},
    {CONTROL_KEY, SDLK_PLUS, MODS_ANY, BUTTON_VOL_UP, COMMAND_NONE, "+"},
    {CONTROL_KEY, SDLK_EQUALS, MODS_ANY, BUTTON_VOL_UP, COMMAND_NONE, "+"},
    {CONTROL_KEY, SDLK_KP_MINUS, MODS_ANY, BUTTON_VOL_DOWN, COMMAND_NONE, "-"},
    {CONTROL_KEY, SDLK_MINUS, MODS_ANY, BUTTON_VOL_DOWN, COMMAND_NONE, "-"},
    // The level selector's: the first and the highest open level, the map.
    {CONTROL_KEY, SDLK_HOME, MODS_ANY, -1, COMMAND_FIRST, "Home"},
    {CONTROL_KEY, SDLK_END, MODS_ANY, -1, COMMAND_LAST, "End"},
    {CONTROL_KEY, SDLK_TAB, MODS_ANY, -1, COMMAND_OVERVIEW, "Tab"},
    {CONTROL_KEY, SDLK_d, MODS_NO_CTRL, -1, COMMAND_DAILY, "D"},
    // The statistics page, from the title menu and the map of a set.
    {CONTROL_KEY, SDLK_s, MODS_NO_CTRL, -1, COMMAND_STATISTICS, "S"},
    // Play's.
    {CONTROL_KEY, SDLK_BACKSPACE, MODS_NO_CTRL, -1, COMMAND_UNDO, "Backspace"},
    {CONTROL_KEY, SDLK_y, MODS_CTRL, -1, COMMAND_REDO, "Ctrl+Y"},
    {CONTROL_KEY, SDLK_r, MODS_NO_CTRL, -1, COMMAND_RESTART, "R"},
    {CONTROL_KEY, SDLK_c, MODS_NO_CTRL, -1, COMMAND_LOCK, "C"},
    {CONTROL_KEY, SDLK_g, MODS_NO_CTRL, -1, COMMAND_HINT, "G"},
    // The help pages, on every screen that offers them.
    {CONTROL_KEY, SDLK_F1, MODS_NO_CTRL, -1, COMMAND_HELP, "F1"},
    {CONTROL_KEY, SDLK_h, MODS_NO_CTRL, -1, COMMAND_HELP, "H"},

    // A standard-layout pad's buttons by their place, as on the handheld:
    // A on the left, B on the right, Y on top and X at the bottom. The guide
    // button and the stick clicks have no row: the game drops them.
    {CONTROL_PAD, PAD_X, MODS_ANY, BUTTON_A, COMMAND_NONE, "X"},
    {CONTROL_PAD, PAD_B, MODS_ANY, BUTTON_B, COMMAND_NONE, "B"},
    {CONTROL_PAD, PAD_Y, MODS_ANY, BUTTON_Y, COMMAND_NONE, "Y"},
    {CONTROL_PAD, PAD_A, MODS_ANY, BUTTON_X, COMMAND_NONE, "A"},
    {CONTROL_PAD, PAD_START, MODS_ANY, BUTTON_START, COMMAND_NONE, "Start"},
    {CONTROL_PAD, PAD_BACK, MODS_ANY, BUTTON_SELECT, COMMAND_NONE, "Back"},
    {CONTROL_PAD, PAD_LEFT_SHOULDER, MODS_ANY, BUTTON_L, COMMAND_NONE, "LB"},
    {CONTROL_PAD, PAD_RIGHT_SHOULDER, MODS_ANY, BUTTON_R, COMMAND_NONE, "RB"},
    {CONTROL_PAD, PAD_DPAD_UP, MODS_ANY, BUTTON_UP, COMMAND_NONE, "Up"},
    {CONTROL_PAD, PAD_DPAD_DOWN, MODS_ANY, BUTTON_DOWN, COMMAND_NONE, "Down"},
    {CONTROL_PAD, PAD_DPAD_LEFT, MODS_ANY, BUTTON_LEFT, COMMAND_NONE, "Left"},
    {CONTROL_PAD, PAD_DPAD_RIGHT, MODS_ANY, BUTTON_RIGHT, COMMAND_NONE, "Right"},

    // The web page's buttons beside the picture on a touch screen, each the
    // key it sends (page.js: PAD_KEYS) and named as its label.
    {CONTROL_PAGE, SDLK_ESCAPE, MODS_ANY, BUTTON_SELECT, COMMAND_NONE, "Back"},
    {CONTROL_PAGE, SDLK_BACKSPACE, MODS_ANY, -1, COMMAND_UNDO, "Undo"},
    {CONTROL_PAGE, SDLK_r, MODS_ANY, -1, COMMAND_RESTART, "Restart"},
    {CONTROL_PAGE, SDLK_g, MODS_ANY, -1, COMMAND_HINT, "Hint"},
    {CONTROL_PAGE, SDLK_TAB, MODS_ANY, -1, COMMAND_OVERVIEW, "Levels"},
};
const int CONTROL_COUNT = sizeof CONTROLS / sizeof CONTROLS[0];

bool ModsHeld(int mods, int mod)
{
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    switch (mods) {
    case MODS_NO_CTRL: return !ctrl;
    case MODS_CTRL: return ctrl;
    case MODS_CTRL_SHIFT: return ctrl && shift;
    case MODS_CTRL_NO_SHIFT: return ctrl && !shift;
    case MODS_ALT: return (mod & KMOD_ALT) != 0;
    default: return true;
    }
}

const Control *FindControl(int kind, int code, int mod)
{
    for (const Control &control : CONTROLS) {
        if (control.kind == kind && control.code == code && (kind != CONTROL_KEY || ModsHeld(control.mods, mod)))
            return &control;
    }
    return nullptr;
}

bool PageButtonSends(int key)
{
    return FindControl(CONTROL_PAGE, key) != nullptr;
}
