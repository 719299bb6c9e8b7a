#include "display/display.h"

#include <string.h>

#include <vector>

#include "platform/host.h"
#include "platform/input.h"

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

namespace {

Uint32 framesShown = 0;

// The pixels of the frame on the screen, row after row without padding, and
// the video surface they went to.
std::vector<Uint8> shownPixels;
SDL_Surface *shownOn = nullptr;

// True when OutputBuffer holds the frame that is on the screen already;
// otherwise it becomes the one kept as shown.
bool SameAsShown()
{
    const bool redraw = TakeRedrawRequest();
    const size_t rowBytes = (size_t)OutputBuffer->w * OutputBuffer->format->BytesPerPixel;
    const size_t size = rowBytes * OutputBuffer->h;
    if (SDL_MUSTLOCK(OutputBuffer))
        SDL_LockSurface(OutputBuffer);
    const Uint8 *pixels = (const Uint8 *)OutputBuffer->pixels;
    bool same = !redraw && shownOn == Screen && shownPixels.size() == size;
    for (int y = 0; same && y < OutputBuffer->h; y++)
        same = memcmp(&shownPixels[y * rowBytes], pixels + (size_t)y * OutputBuffer->pitch, rowBytes) == 0;
    if (!same) {
        shownPixels.resize(size);
        for (int y = 0; y < OutputBuffer->h; y++)
            memcpy(&shownPixels[y * rowBytes], pixels + (size_t)y * OutputBuffer->pitch, rowBytes);
        shownOn = Screen;
    }
    if (SDL_MUSTLOCK(OutputBuffer))
        SDL_UnlockSurface(OutputBuffer);
    return same;
}

// Where the machine numbers the pictures of its surfaces (a page), what
// the last flipped frame showed: Buffer's number, where it sat and on which
// video surface.
struct ShownPicture {
    unsigned id = 0;
    int x = 0, y = 0;
    SDL_Surface *on = nullptr;
};
ShownPicture shownPicture;

// What the last PresentFrame presented: Buffer's place on which video surface.
struct Presented {
    bool valid = false;
    SDL_Surface *buffer = nullptr;
    SDL_Surface *screen = nullptr;
    int x = 0, y = 0;
};
Presented presented;

void FlipOutput()
{
    SDL_Rect origin = {0, 0, 0, 0};
    SDL_BlitSurface(OutputBuffer, nullptr, Screen, &origin);
    SDL_Flip(Screen);
    framesShown++;
}

void ComposeOutput()
{
    // Black only where Buffer leaves a border (a TV's picture): filling what
    // the copy covers anyway cost more than the copy.
    const bool covered = StartScreenX <= 0 && StartScreenY <= 0 && StartScreenX + Buffer->w >= OutputBuffer->w &&
                         StartScreenY + Buffer->h >= OutputBuffer->h;
    if (!covered)
        SDL_FillRect(OutputBuffer, nullptr, SDL_MapRGB(OutputBuffer->format, 0, 0, 0));
    SDL_Rect at = {(Sint16)StartScreenX, (Sint16)StartScreenY, (Uint16)Buffer->w, (Uint16)Buffer->h};
    SDL_BlitSurface(Buffer, nullptr, OutputBuffer, &at);
}

}  // namespace

void PresentFrame()
{
    // Clicks land on the picture as it is shown, wherever it sits on a TV.
    SetPointerPicture(StartScreenX, StartScreenY, Scale);
    const unsigned picture = SurfacePictureId(Buffer);
    if (picture != 0) {
        // The number tells a picture already on the screen without composing
        // it or reading a pixel: in a page, reading the pixels back from the
        // browser's canvas would cost more than everything else of a frame.
        const bool redraw = TakeRedrawRequest();
        if (redraw || picture != shownPicture.id || StartScreenX != shownPicture.x ||
            StartScreenY != shownPicture.y || Screen != shownPicture.on) {
            ComposeOutput();
            FlipOutput();
            shownPicture = {picture, StartScreenX, StartScreenY, Screen};
        }
    } else {
        ComposeOutput();
        if (!SameAsShown())
            FlipOutput();
    }
    presented = {true, Buffer, Screen, StartScreenX, StartScreenY};
    if (FramePresentedHook)
        FramePresentedHook();
    // 60 frames a second, shown or not (platform/host.h).
    WaitForNextFrame();
}

void PresentUnchangedFrame()
{
    const bool moved = !presented.valid || presented.buffer != Buffer || presented.screen != Screen ||
                       presented.x != StartScreenX || presented.y != StartScreenY;
    if (TakeRedrawRequest()) {
        RequestRedraw();  // PresentFrame takes it
        PresentFrame();
        return;
    }
    if (moved) {
        PresentFrame();
        return;
    }
    SetPointerPicture(StartScreenX, StartScreenY, Scale);
    if (FramePresentedHook)
        FramePresentedHook();
    WaitForNextFrame();
}

Uint32 FramesShown()
{
    return framesShown;
}
