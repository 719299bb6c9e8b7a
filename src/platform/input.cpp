#include "platform/input.h"

#include "platform/pad_mapping.h"

int PollInput(SDL_Event *event)
{
    if (!event)
        return SDL_PollEvent(nullptr);
    EnablePadEvents();
    while (SDL_PollEvent(event)) {
        if (TranslatePadEvent(event))
            return 1;
        // A pad button the handheld does not have: the screens never see it.
    }
    return 0;
}
