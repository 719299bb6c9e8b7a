#include "platform/input.h"

#include "platform/keyboard.h"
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

// The game's meaning of one SDL event; false for an event that has none.
static bool Translate(const SDL_Event &event, Input *input)
{
    input->button = -1;
    switch (event.type) {
    case SDL_QUIT:
        input->kind = INPUT_QUIT;
        input->device = DEVICE_KEYBOARD;
        return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        input->kind = event.type == SDL_JOYBUTTONDOWN ? INPUT_PRESS : INPUT_RELEASE;
        input->button = event.jbutton.button;
        input->device = DEVICE_BUTTONS;
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        input->device = DEVICE_KEYBOARD;
        int button = ButtonForKey(event.key.keysym.sym);
        if (button < 0) {
            // Only a key going down is "another key".
            input->kind = INPUT_OTHER_KEY;
            return event.type == SDL_KEYDOWN;
        }
        input->kind = event.type == SDL_KEYDOWN ? INPUT_PRESS : INPUT_RELEASE;
        input->button = button;
        return true;
    }
    }
    return false;
}

bool ReadInput(Input *input)
{
    SDL_Event event;
    while (PollInput(&event)) {
        if (Translate(event, input))
            return true;
    }
    return false;
}
