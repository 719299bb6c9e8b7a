#include "display/display.h"

#include "platform/host.h"

int Scale = 1;
int ScreenWidth = 320 * Scale;
int ScreenHeight = 240 * Scale;
int TileWidth = 24 * Scale;
int TileHeight = 24 * Scale;

unsigned char TvOut = 0;
SDL_Surface *Screen = nullptr;
SDL_Surface *Buffer = nullptr;
SDL_Surface *OutputBuffer = nullptr;
int StartScreenX = 0;
int StartScreenY = 0;

TTF_Font *SmallFont = nullptr;
TTF_Font *BigFont = nullptr;

void (*FramePresentedHook)() = nullptr;

void PresentFrame()
{
    SDL_FillRect(OutputBuffer, nullptr, SDL_MapRGB(OutputBuffer->format, 0, 0, 0));
    SDL_Rect at = {(Sint16)StartScreenX, (Sint16)StartScreenY, (Uint16)Buffer->w, (Uint16)Buffer->h};
    SDL_BlitSurface(Buffer, nullptr, OutputBuffer, &at);
    SDL_Rect origin = {0, 0, 0, 0};
    SDL_BlitSurface(OutputBuffer, nullptr, Screen, &origin);
    SDL_Flip(Screen);
    if (FramePresentedHook)
        FramePresentedHook();
    WaitForNextFrame();
}
