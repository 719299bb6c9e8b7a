// The picture set: one table of the 49 picture files, loaded for the current
// skin with "./graphics/" as the fallback, converted to the display format
// once so that every draw is a plain rectangle copy.
#include "assets/images.h"

#include <stdio.h>

#include <string>

#include <SDL_image.h>

#include "display/display.h"

SDL_Surface *ImgCursor, *ImgTubesConnected, *ImgTitleScreen, *ImgPlay1, *ImgPlay2, *ImgCredits1, *ImgCredits2,
    *ImgQuit1, *ImgQuit2, *ImgSelect, *ImgEasy, *ImgMedium, *ImgHard, *ImgTutorial, *ImgCustom, *ImgRandomEasy,
    *ImgRandomMedium, *ImgRandomHard, *ImgSelect2, *ImgRotating, *ImgSliding, *ImgSlidingRotating, *ImgTubes,
    *ImgArrows, *ImgNoLevelsFound, *ImgBack, *ImgCreditsInfo1, *ImgCreditsInfo2, *ImgCreditsInfo3, *ImgIntro1,
    *ImgIntro2, *ImgIntro3, *ImgL1, *ImgL2, *ImgE, *ImgV, *ImgC, *ImgO, *ImgM, *ImgP, *ImgT, *ImgD,
    *ImgCongratulations, *ImgYouHaveFinishedThe, *ImgEasyLevels, *ImgMediumLevels, *ImgHardLevels,
    *ImgTutorialLevels, *ImgCustomLevels;

SDL_Color TextColor = {255, 255, 255, 0};
char MissingImage[64];

namespace {

// How a picture is prepared once it is loaded.
enum Treatment {
    KEYED_RLE,         // display format, magenta transparent, run-length accelerated (menus, cursor)
    KEYED,             // display format, magenta transparent, plain key (sheets copied from many times)
    OPAQUE,            // display format, no transparency (backgrounds)
    ALPHA,             // display format with alpha, enlarged after conversion
    ALPHA_SCALE_FIRST, // display format with alpha, enlarged before conversion
};

struct Picture {
    const char *file;
    SDL_Surface **image;
    Treatment treatment;
};

// In load order.
const Picture Pictures[] = {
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
static_assert(sizeof Pictures / sizeof Pictures[0] == IMAGE_COUNT, "one table entry per picture");

std::string SkinFolder()
{
    return std::string("./skins/") + SkinName + "/";
}

// The skin's own file when it has one that loads, else the default picture.
SDL_Surface *LoadPictureFile(const char *file)
{
    SDL_Surface *loaded = nullptr;
    const std::string skinPath = SkinFolder() + file;
    if (FileExists(skinPath.c_str()))
        loaded = IMG_Load(skinPath.c_str());
    if (!loaded)
        loaded = IMG_Load((std::string("./graphics/") + file).c_str());
    return loaded;
}

// Takes ownership of `loaded`; returns the finished picture or null.
SDL_Surface *Prepare(SDL_Surface *loaded, Treatment treatment)
{
    if (treatment == ALPHA_SCALE_FIRST) {
        // Enlarging before the conversion keeps the letters' edges as drawn.
        SDL_Surface *source = loaded;
        if (Scale > 1) {
            source = ScaleSurface(loaded, Scale);
            SDL_FreeSurface(loaded);
            if (!source)
                return nullptr;
        }
        SDL_Surface *converted = SDL_DisplayFormatAlpha(source);
        SDL_FreeSurface(source);
        return converted;
    }

    SDL_Surface *converted = treatment == ALPHA ? SDL_DisplayFormatAlpha(loaded) : SDL_DisplayFormat(loaded);
    SDL_FreeSurface(loaded);
    if (!converted)
        return nullptr;
    if (Scale > 1) {
        SDL_Surface *enlarged = ScaleSurface(converted, Scale);
        SDL_FreeSurface(converted);
        converted = enlarged;
        if (!converted)
            return nullptr;
    }
    if (treatment == KEYED_RLE || treatment == KEYED) {
        const Uint32 flags = treatment == KEYED_RLE ? SDL_SRCCOLORKEY | SDL_RLEACCEL : SDL_SRCCOLORKEY;
        SDL_SetColorKey(converted, flags, SDL_MapRGB(converted->format, 255, 0, 255));
    }
    return converted;
}

}  // namespace

// "R=", "G=" and "B=" lines; a component the file does not hold stays 255.
void ReadTextColor()
{
    int red = 255, green = 255, blue = 255;
    FILE *file = fopen((SkinFolder() + "color.txt").c_str(), "r");
    if (file) {
        int value;
        if (fscanf(file, "R=%d\n", &value) == 1)
            red = value;
        if (fscanf(file, "G=%d\n", &value) == 1)
            green = value;
        if (fscanf(file, "B=%d\n", &value) == 1)
            blue = value;
        fclose(file);
    }
    TextColor.r = (Uint8)red;
    TextColor.g = (Uint8)green;
    TextColor.b = (Uint8)blue;
}

bool FileExists(const char *path)
{
    FILE *file = fopen(path, "rb");
    if (!file)
        return false;
    fclose(file);
    return true;
}

bool LoadImages()
{
    ReadTextColor();
    ReleaseImages();
    MissingImage[0] = 0;
    bool complete = true;
    for (const Picture &picture : Pictures) {
        SDL_Surface *loaded = LoadPictureFile(picture.file);
        *picture.image = loaded ? Prepare(loaded, picture.treatment) : nullptr;
        if (!*picture.image && complete) {
            // The picture stays null (blitting null draws nothing); the rest still load.
            complete = false;
            snprintf(MissingImage, sizeof MissingImage, "%s", picture.file);
        }
    }
    return complete;
}

void ReleaseImages()
{
    for (const Picture &picture : Pictures) {
        if (*picture.image)
            SDL_FreeSurface(*picture.image);
        *picture.image = nullptr;
    }
}
