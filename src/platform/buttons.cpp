/*
 * Opens and closes joystick 0, counting an absent pad as success.
 */
#include "platform/buttons.h"

bool ButtonsFailToOpen = false;

bool OpenButtons(SDL_Joystick **joystick)
{
    *joystick = nullptr;
    if (ButtonsFailToOpen)
        return false;
    if (SDL_NumJoysticks() < 1)
        return true;  // no pad at all: the keyboard plays
    *joystick = SDL_JoystickOpen(0);
    SDL_JoystickEventState(SDL_ENABLE);
    return *joystick != nullptr;
}

void CloseButtons(SDL_Joystick *joystick)
{
    // The handle may outlive the open joystick, so SDL is asked too.
    if (joystick && SDL_JoystickOpened(0))
        SDL_JoystickClose(joystick);
}
