#include "screens/screen_common.h"

#include "display/display.h"
#include "assets/sound.h"
#include "assets/skin_switch.h"
#include "platform/buttons.h"
#include "screens/change_note.h"
#include "screens/screen_loop.h"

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

void DrawPicture(SDL_Surface *target, SDL_Surface *picture, int x, int y)
{
    if (!picture || !target)
        return;
    SDL_Rect at = {(Sint16)(x * Scale), (Sint16)(y * Scale), 0, 0};
    SDL_BlitSurface(picture, nullptr, target, &at);
}

void ShowFrame(SDL_Surface *work)
{
    if (work) {
        SDL_Rect at = {0, 0, 0, 0};
        SDL_BlitSurface(work, nullptr, Buffer, &at);
    }
    PresentFrame();
}

bool IsChoosePress(const Input &input)
{
    return Pressed(input, BUTTON_START) || Pressed(input, BUTTON_A) || Pressed(input, BUTTON_B) ||
           Pressed(input, BUTTON_Y) || Pressed(input, BUTTON_X);
}

bool IsBackPress(const Input &input)
{
    return Pressed(input, BUTTON_SELECT);
}

bool HandleVolume(const Input &input)
{
    if (Pressed(input, BUTTON_VOL_UP)) {
        VolumeUp();
        ShowChangeNote(NOTE_VOLUME);
        return true;
    }
    if (Pressed(input, BUTTON_VOL_DOWN)) {
        VolumeDown();
        ShowChangeNote(NOTE_VOLUME);
        return true;
    }
    return false;
}

bool HandleSkinAndVolume(const Input &input)
{
    if (Pressed(input, BUTTON_L)) {
        NextSkin();
        ShowChangeNote(NOTE_SKIN);
        return true;
    }
    if (Pressed(input, BUTTON_R)) {
        PreviousSkin();
        ShowChangeNote(NOTE_SKIN);
        return true;
    }
    return HandleVolume(input);
}

