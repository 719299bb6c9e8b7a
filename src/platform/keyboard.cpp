/*
 * Looks keys up through KeyRowInUse, passing false for the game's controls and true for the
 * fullscreen test.
 */
#include "platform/keyboard.h"

#include "platform/desktop_keys.h"
#include "platform/input.h"

const Control *KeyControl(SDLKey key, int mod)
{
    return KeyRowInUse(key, mod, false);
}

bool IsFullscreenKey(SDLKey key, int mod)
{
    const Control *control = KeyRowInUse(key, mod, true);
    // A null row means the key is not fullscreen's.
    return control && control->command == COMMAND_FULLSCREEN;
}
