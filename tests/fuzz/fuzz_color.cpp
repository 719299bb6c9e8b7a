// Any bytes as a skin's "color.txt", read the way a skin switch reads it:
// through LoadImages, with a graphics folder of 1x1 pictures. The colour
// never costs a picture, well-formed lines give their numbers cut to 8 bits,
// and the colour written back as a clean file reads back the same.
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

#include "app/display.h"
#include "assets/images.h"
#include "fuzz_common.h"

namespace {

const char *const PictureFiles[IMAGE_COUNT] = {
    "cursor.png", "tubesconnected.png", "titlescreen.png", "play1.png", "play2.png", "credits1.png",
    "credits2.png", "quit1.png", "quit2.png", "select.png", "easy.png", "medium.png", "hard.png",
    "tutorial.png", "custom.png", "randomeasy.png", "randommedium.png", "randomhard.png", "select2.png",
    "rotating.png", "sliding.png", "slidingrotating.png", "tubes.png", "arrows.png", "nolevelsfound.png",
    "back.png", "creditsinfo1.png", "creditsinfo2.png", "creditsinfo3.png", "intro1.png", "intro2.png",
    "intro3.png", "l1.png", "l2.png", "e.png", "v.png", "c.png", "o.png", "m.png", "p.png", "t.png", "d.png",
    "congratulations.png", "youhavefinishedthe.png", "easylevels.png", "mediumlevels.png", "hardlevels.png",
    "tutoriallevels.png", "customlevels.png"};

void SetUpOnce()
{
    static bool done = false;
    if (done)
        return;
    EnterScratchFolder();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0 || !SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE))
        abort();
    // One magenta pixel per picture, stored as BMP: the loader goes by the
    // content, and a BMP costs far less to decode than a PNG, which leaves
    // the time for the colour file.
    mkdir("./graphics", 0755);
    SDL_Surface *pixel = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 24, 0xff0000, 0xff00, 0xff, 0);
    if (!pixel)
        abort();
    SDL_FillRect(pixel, nullptr, SDL_MapRGB(pixel->format, 255, 0, 255));
    for (const char *file : PictureFiles)
        if (SDL_SaveBMP(pixel, (std::string("./graphics/") + file).c_str()) != 0)
            abort();
    SDL_FreeSurface(pixel);
    strcpy(SkinName, "fuzzed");
    done = true;
}

void CheckPictures()
{
    SDL_Surface *const all[] = {ImgCursor, ImgTubesConnected, ImgTitleScreen, ImgBack, ImgTubes, ImgArrows,
                                ImgIntro1, ImgL1, ImgCustomLevels};
    for (SDL_Surface *s : all)
        if (!s || s->w != 1 || s->h != 1)
            abort();
}

// Reads one strictly written line, `key`=digits (at most nine, an optional
// minus) and a newline, from `text` at `*at`; false when it is not one.
bool StrictLine(const std::string &text, size_t *at, char key, int *value)
{
    size_t i = *at;
    if (i + 1 >= text.size() || text[i] != key || text[i + 1] != '=')
        return false;
    i += 2;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        i++;
    }
    const size_t digitsFrom = i;
    long number = 0;
    while (i < text.size() && isdigit((unsigned char)text[i]) && i - digitsFrom < 9)
        number = number * 10 + (text[i++] - '0');
    if (i == digitsFrom || i >= text.size() || text[i] != '\n')
        return false;
    *value = (int)(negative ? -number : number);
    *at = i + 1;
    return true;
}

void LoadColor(const uint8_t *data, size_t size)
{
    WriteInput("./skins/fuzzed/color.txt", data, size);
    if (!LoadImages())
        abort();  // the 49 pictures are all there: a colour file must not cost one
    CheckPictures();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SetUpOnce();
    LoadColor(data, size);
    const SDL_Color read = TextColor;

    // The lines that are written cleanly from the start of the file must be
    // taken as they are, cut to 8 bits.
    const std::string text((const char *)data, size);
    size_t at = 0;
    int value;
    if (StrictLine(text, &at, 'R', &value)) {
        if (read.r != (Uint8)value)
            abort();
        if (StrictLine(text, &at, 'G', &value)) {
            if (read.g != (Uint8)value)
                abort();
            if (StrictLine(text, &at, 'B', &value) && read.b != (Uint8)value)
                abort();
        }
    }
    // A file that starts with none of the three keys leaves the text white.
    if (size == 0 || (data[0] != 'R' && data[0] != 'G' && data[0] != 'B')) {
        if (read.r != 255 || read.g != 255 || read.b != 255)
            abort();
    }

    // The colour written as a clean file reads back the same.
    char clean[64];
    const int length = snprintf(clean, sizeof clean, "R=%d\nG=%d\nB=%d\n", read.r, read.g, read.b);
    LoadColor((const uint8_t *)clean, (size_t)length);
    if (TextColor.r != read.r || TextColor.g != read.g || TextColor.b != read.b)
        abort();
    return 0;
}
