#include "platform/keyboard.h"

#include "platform/buttons.h"
#include "platform/input.h"

namespace {

struct KeyButton {
    SDLKey key;
    int button;
};

// Return and Space take and turn clockwise like B; Z and X are A and B, the
// two turns side by side under the left hand; Escape steps back like Select;
// the page keys switch skins like the shoulder buttons. The volume is on the
// keypad and on the main keyboard's + and - (+ shares its key with =).
const KeyButton KEYS[] = {
    {SDLK_UP, BUTTON_UP},          {SDLK_DOWN, BUTTON_DOWN},          {SDLK_LEFT, BUTTON_LEFT},
    {SDLK_RIGHT, BUTTON_RIGHT},    {SDLK_RETURN, BUTTON_B},           {SDLK_SPACE, BUTTON_B},
    {SDLK_z, BUTTON_A},            {SDLK_x, BUTTON_B},
    {SDLK_ESCAPE, BUTTON_SELECT},  {SDLK_PAGEUP, BUTTON_L},           {SDLK_PAGEDOWN, BUTTON_R},
    {SDLK_KP_PLUS, BUTTON_VOL_UP}, {SDLK_KP_MINUS, BUTTON_VOL_DOWN},
    {SDLK_PLUS, BUTTON_VOL_UP},    {SDLK_EQUALS, BUTTON_VOL_UP},      {SDLK_MINUS, BUTTON_VOL_DOWN},
};

}  // namespace

int ButtonForKey(SDLKey key)
{
    for (const KeyButton &entry : KEYS) {
        if (entry.key == key)
            return entry.button;
    }
    return -1;
}

int CommandForKey(SDLKey key)
{
    switch (key) {
    case SDLK_HOME: return COMMAND_FIRST;
    case SDLK_END: return COMMAND_LAST;
    case SDLK_TAB: return COMMAND_OVERVIEW;
    default: return COMMAND_NONE;
    }
}

int ChordCommand(SDLKey key, int mod)
{
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    if (ctrl) {
        // With Ctrl held, Z is undo, not the A button's turn.
        if (key == SDLK_z)
            return shift ? COMMAND_REDO : COMMAND_UNDO;
        if (key == SDLK_y)
            return COMMAND_REDO;
        return COMMAND_NONE;
    }
    switch (key) {
    case SDLK_BACKSPACE: return COMMAND_UNDO;
    case SDLK_r: return COMMAND_RESTART;
    case SDLK_c: return COMMAND_LOCK;
    case SDLK_g: return COMMAND_HINT;
    case SDLK_F1:
    case SDLK_h: return COMMAND_HELP;
    case SDLK_d: return COMMAND_DAILY;
    default: return COMMAND_NONE;
    }
}
