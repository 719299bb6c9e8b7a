// Small stand-in pictures for the tests: every file of the picture set as a
// tiny BMP under its PNG name (the picture loader goes by content), each in
// a colour of its own so that a test can tell which file a picture came from.
#pragma once
#include <SDL.h>
#include <sys/stat.h>

#include <string>

#include "assets/images.h"
#include "harness/harness.h"

namespace fakeart {

enum Kind { KEYED_RLE, KEYED, OPAQUE, ALPHA, ALPHA_SCALE_FIRST };

struct PictureFile {
    const char *file;
    SDL_Surface **image;
    Kind kind;
};

// The 49 pictures in load order, with how each is prepared.
inline const PictureFile AllPictures[] = {
    {"cursor.png", &ImgCursor, KEYED_RLE},
    {"tubesconnected.png", &ImgTubesConnected, KEYED_RLE},
    {"titlescreen.png", &ImgTitleScreen, OPAQUE},
    {"play1.png", &ImgPlay1, KEYED_RLE},
    {"play2.png", &ImgPlay2, KEYED_RLE},
    {"credits1.png", &ImgCredits1, KEYED_RLE},
    {"credits2.png", &ImgCredits2, KEYED_RLE},
    {"quit1.png", &ImgQuit1, KEYED_RLE},
    {"quit2.png", &ImgQuit2, KEYED_RLE},
    {"select.png", &ImgSelect, KEYED_RLE},
    {"easy.png", &ImgEasy, KEYED_RLE},
    {"medium.png", &ImgMedium, KEYED_RLE},
    {"hard.png", &ImgHard, KEYED_RLE},
    {"tutorial.png", &ImgTutorial, KEYED_RLE},
    {"custom.png", &ImgCustom, KEYED_RLE},
    {"randomeasy.png", &ImgRandomEasy, KEYED_RLE},
    {"randommedium.png", &ImgRandomMedium, KEYED_RLE},
    {"randomhard.png", &ImgRandomHard, KEYED_RLE},
    {"select2.png", &ImgSelect2, KEYED_RLE},
    {"rotating.png", &ImgRotating, KEYED_RLE},
    {"sliding.png", &ImgSliding, KEYED_RLE},
    {"slidingrotating.png", &ImgSlidingRotating, KEYED_RLE},
    {"tubes.png", &ImgTubes, KEYED},
    {"arrows.png", &ImgArrows, KEYED},
    {"nolevelsfound.png", &ImgNoLevelsFound, KEYED},
    {"back.png", &ImgBack, OPAQUE},
    {"creditsinfo1.png", &ImgCreditsInfo1, ALPHA},
    {"creditsinfo2.png", &ImgCreditsInfo2, ALPHA},
    {"creditsinfo3.png", &ImgCreditsInfo3, ALPHA},
    {"intro1.png", &ImgIntro1, ALPHA},
    {"intro2.png", &ImgIntro2, ALPHA},
    {"intro3.png", &ImgIntro3, ALPHA},
    {"l1.png", &ImgL1, ALPHA_SCALE_FIRST},
    {"l2.png", &ImgL2, ALPHA_SCALE_FIRST},
    {"e.png", &ImgE, ALPHA_SCALE_FIRST},
    {"v.png", &ImgV, ALPHA_SCALE_FIRST},
    {"c.png", &ImgC, ALPHA_SCALE_FIRST},
    {"o.png", &ImgO, ALPHA_SCALE_FIRST},
    {"m.png", &ImgM, ALPHA_SCALE_FIRST},
    {"p.png", &ImgP, ALPHA_SCALE_FIRST},
    {"t.png", &ImgT, ALPHA_SCALE_FIRST},
    {"d.png", &ImgD, ALPHA_SCALE_FIRST},
    {"congratulations.png", &ImgCongratulations, ALPHA_SCALE_FIRST},
    {"youhavefinishedthe.png", &ImgYouHaveFinishedThe, ALPHA_SCALE_FIRST},
    {"easylevels.png", &ImgEasyLevels, ALPHA_SCALE_FIRST},
    {"mediumlevels.png", &ImgMediumLevels, ALPHA_SCALE_FIRST},
    {"hardlevels.png", &ImgHardLevels, ALPHA_SCALE_FIRST},
    {"tutoriallevels.png", &ImgTutorialLevels, ALPHA_SCALE_FIRST},
    {"customlevels.png", &ImgCustomLevels, ALPHA_SCALE_FIRST},
};
const int PICTURE_COUNT = (int)(sizeof AllPictures / sizeof AllPictures[0]);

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
