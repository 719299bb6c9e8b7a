#include "platform/keyboard.h"

#include "platform/input.h"

const Control *KeyControl(SDLKey key, int mod)
{
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &control = CONTROLS[i];
        if (control.kind == CONTROL_KEY && control.code == (int)key && control.command != COMMAND_FULLSCREEN &&
            ModsHeld(control.mods, mod))
            return &control;
    }
    return nullptr;
}

bool IsFullscreenKey(SDLKey key, int mod)
{
    const Control *control = FindControl(CONTROL_KEY, key, mod);
    return control && control->command == COMMAND_FULLSCREEN;
}
