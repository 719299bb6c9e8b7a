#include "screens/screen_common.h"

#include <string.h>

#include "display/display.h"
#include "assets/images.h"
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
    // The fade counts up in tens from 0: at 130 the sum 150 still passes and gives 140, at 140 the
    // sum is 160 and the fade jumps to 255.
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

SDL_Surface *PictureForDevice(SDL_Surface *picture, SDL_Surface *touchPicture)
{
    return LastInputDevice() == DEVICE_TOUCH && touchPicture ? touchPicture : picture;
}

void FillWithPanelColour(SDL_Surface *target)
{
    // The lock is the last test, so an early return never leaves ImgBack locked. Its pixels are
    // read only between lock and unlock.
    if (!target || !ImgBack || ImgBack->w < 1 || ImgBack->h < 1 || SDL_LockSurface(ImgBack) != 0)
        return;
    const SDL_PixelFormat *f = ImgBack->format;
    const Uint8 *row = (const Uint8 *)ImgBack->pixels + (ImgBack->h - 1) * ImgBack->pitch;
    const Uint8 *p = row + (ImgBack->w - 1) * f->BytesPerPixel;
    Uint32 pixel = 0;
    switch (f->BytesPerPixel) {
    case 1: pixel = *p; break;
    case 2: pixel = *(const Uint16 *)p; break;
    case 4: pixel = *(const Uint32 *)p; break;
    default: memcpy(&pixel, p, 3); break;
    }
    SDL_UnlockSurface(ImgBack);
    Uint8 r = 0, g = 0, b = 0;
    // The colour goes through RGB because the target may have another pixel format than ImgBack.
    SDL_GetRGB(pixel, ImgBack->format, &r, &g, &b);
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, r, g, b));
}

void ShowFrame(SDL_Surface *work)
{
    if (work) {
        SDL_Rect at = {0, 0, 0, 0};
        // During the fade this blends over what Buffer still holds, so the new picture builds up
        // over the old one frame by frame.
        SDL_BlitSurface(work, nullptr, Buffer, &at);
    }
    PresentFrame();
}

void ShowSameFrame()
{
    PresentUnchangedFrame();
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

void FillBox(SDL_Surface *frame, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Rect box = {(Sint16)(x * Scale), (Sint16)(y * Scale), (Uint16)(w * Scale), (Uint16)(h * Scale)};
    SDL_FillRect(frame, &box, SDL_MapRGB(frame->format, r, g, b));
}
