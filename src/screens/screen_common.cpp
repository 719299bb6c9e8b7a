#include "screens/screen_common.h"

#include "app/display.h"
#include "assets/sound.h"
#include "assets/text.h"
#include "platform/buttons.h"

SDL_Surface *MakeWorkSurface()
{
    return SDL_DisplayFormat(Buffer);
}

void FreeWorkSurface(SDL_Surface *work)
{
    if (work)
        SDL_FreeSurface(work);
}

SDL_Surface *FrameSurface(SDL_Surface *work)
{
    return work ? work : Buffer;
}

void FadeStep(SDL_Surface *work, int *fade)
{
    if (*fade == 255)
        return;
    if (*fade + 20 <= 150) {
        *fade += 10;
        if (work)
            SDL_SetAlpha(work, SDL_SRCALPHA | SDL_RLEACCEL, (Uint8)*fade);
        return;
    }
    *fade = 255;
    // Fully faded in. A blend at alpha 255 gives the same picture as a plain
    // copy, but SDL would still take its per-pixel blending path for every
    // frame of the screen: drop the per-surface alpha instead.
    if (work)
        SDL_SetAlpha(work, 0, 255);
}

void ShowFrame(SDL_Surface *work)
{
    if (work) {
        SDL_Rect at = {0, 0, 0, 0};
        SDL_BlitSurface(work, nullptr, Buffer, &at);
    }
    PresentFrame();
}

bool ButtonDown(const SDL_Event &event, int button)
{
    return event.type == SDL_JOYBUTTONDOWN && event.jbutton.button == button;
}

bool ButtonUp(const SDL_Event &event, int button)
{
    return event.type == SDL_JOYBUTTONUP && event.jbutton.button == button;
}

bool KeyDown(const SDL_Event &event, SDLKey key)
{
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == key;
}

bool AnyButtonDown(const SDL_Event &event)
{
    return event.type == SDL_JOYBUTTONDOWN;
}

bool AnyKeyDown(const SDL_Event &event)
{
    return event.type == SDL_KEYDOWN;
}

bool HandleVolume(const SDL_Event &event)
{
    if (ButtonDown(event, BUTTON_VOL_UP) || KeyDown(event, SDLK_KP_PLUS)) {
        VolumeUp();
        return true;
    }
    if (ButtonDown(event, BUTTON_VOL_DOWN) || KeyDown(event, SDLK_KP_MINUS)) {
        VolumeDown();
        return true;
    }
    return false;
}

bool HandleSkinAndVolume(const SDL_Event &event)
{
    if (ButtonDown(event, BUTTON_L) || KeyDown(event, SDLK_PAGEUP)) {
        NextSkin();
        return true;
    }
    if (ButtonDown(event, BUTTON_R) || KeyDown(event, SDLK_PAGEDOWN)) {
        PreviousSkin();
        return true;
    }
    return HandleVolume(event);
}
