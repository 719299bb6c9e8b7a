// Small stand-in pictures for the tests: every file of the picture set as a
// tiny BMP under its PNG name (the picture loader goes by content), each in
// a colour of its own so that a test can tell which file a picture came from.
#pragma once
#include <SDL.h>
#include <sys/stat.h>

#include <string>

#include "assets/images.h"
#include "assets/picture_table.h"
#include "harness/harness.h"

namespace fakeart {

// The game's own table of the 54 pictures, in load order, with how each is prepared.
inline const PictureFile (&AllPictures)[IMAGE_COUNT] = PICTURE_FILES;
const int PICTURE_COUNT = IMAGE_COUNT;

// Width and height of every stand-in picture.
const int W = 5, H = 3;

// Each picture's own colour; `variant` 1 marks a skin's copy, 0 the default one.
struct Rgb {
    Uint8 r, g, b;
};
inline Rgb ColourOf(int index, int variant)
{
    return {(Uint8)(8 * (index % 30) + 8), (Uint8)(64 * (index / 30) + 128 * variant), (Uint8)(200 - 100 * variant)};
}

// Pixel (0, 0) is magenta, pixel (1, 0) is the picture's colour at half
// alpha, every other pixel is the picture's colour, opaque.
inline bool WritePicture(const std::string &path, Rgb colour)
{
    for (size_t i = 1; i < path.size(); i++) {
        if (path[i] == '/')
            mkdir(path.substr(0, i).c_str(), 0755);
    }
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, W, H, 32, 0xff0000, 0xff00, 0xff, 0xff000000);
    if (!s)
        return false;
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            Uint32 alpha = (x == 1 && y == 0) ? 0x80 : 0xff;
            Uint32 value = (alpha << 24) | (colour.r << 16) | (colour.g << 8) | colour.b;
            if (x == 0 && y == 0)
                value = 0xffff00ff;
            ((Uint32 *)((Uint8 *)s->pixels + y * s->pitch))[x] = value;
        }
    }
    bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Replaces the run directory's "graphics" with a complete stand-in set.
inline void WriteGraphics(harness::RunDir &run)
{
    run.Remove("graphics");
    mkdir((run.path() + "/graphics").c_str(), 0755);
    for (int i = 0; i < PICTURE_COUNT; i++)
        WritePicture(run.path() + "/graphics/" + AllPictures[i].file, ColourOf(i, 0));
}

// Raw pixel value at (x, y), whatever the depth.
inline Uint32 RawPixel(SDL_Surface *s, int x, int y)
{
    const Uint8 *p = (const Uint8 *)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1: return *p;
    case 2: return *(const Uint16 *)p;
    case 3: return p[0] | (p[1] << 8) | (p[2] << 16);
    default: return *(const Uint32 *)p;
    }
}

// True when the pixel at (x, y) is `colour` in the surface's own format.
inline bool PixelIs(SDL_Surface *s, int x, int y, Rgb colour)
{
    return RawPixel(s, x, y) == SDL_MapRGB(s->format, colour.r, colour.g, colour.b);
}

}  // namespace fakeart
