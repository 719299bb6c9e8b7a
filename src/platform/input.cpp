#include "platform/input.h"

int PollInput(SDL_Event *event)
{
    return SDL_PollEvent(event);
}
