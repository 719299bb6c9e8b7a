// The font the web page and the port carry is cut to the characters the game
// can draw; every one of them, at both of the game's sizes and scales, comes
// out of SDL_ttf pixel for pixel as from Debian's whole file, with the same
// measures, and the cut file is a fraction of the whole.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_ttf.h>
#include <string.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "harness/harness.h"

namespace {

const char *const kWholeFont = PLUMBIX_RUN_DIR "/font.ttf";

long FileSize(const char *path)
{
    struct stat status;
    return stat(path, &status) == 0 ? (long)status.st_size : -1;
}

// Every character the game's Latin-1 text functions take, a line of 16 at a
// time, and lines as the panels hold them (kerning pairs, spaces).
std::vector<std::string> Lines()
{
    std::vector<std::string> lines;
    for (int first = 0x20; first < 0x100; first += 16) {
        if (first >= 0x80 && first < 0xa0)
            continue;
        std::string line;
        for (int c = first; c < first + 16; c++)
            if (c != 0x7f)
                line += (char)c;
        lines.push_back(line);
    }
    lines.push_back("To Slide/Rotate:");
    lines.push_back("Please Wait Loading Skin:");
    lines.push_back("AVAWAYTaTeToVaWaYa LT Ty");
    lines.push_back("Undo    Redo");
    return lines;
}

std::string Differences(TTF_Font *whole, TTF_Font *cut, const std::string &line)
{
    const SDL_Color colour = {250, 240, 10, 0};
    SDL_Surface *a = TTF_RenderText_Blended(whole, line.c_str(), colour);
    SDL_Surface *b = TTF_RenderText_Blended(cut, line.c_str(), colour);
    std::string result;
    if (!a || !b) {
        result = "not rendered";
    } else if (a->w != b->w || a->h != b->h) {
        result = "sizes " + std::to_string(a->w) + "x" + std::to_string(a->h) + " and " + std::to_string(b->w) +
                 "x" + std::to_string(b->h);
    } else {
        int differing = 0;
        SDL_LockSurface(a);
        SDL_LockSurface(b);
        for (int y = 0; y < a->h; y++)
            differing += memcmp((Uint8 *)a->pixels + y * a->pitch, (Uint8 *)b->pixels + y * b->pitch, a->w * 4) != 0;
        SDL_UnlockSurface(a);
        SDL_UnlockSurface(b);
        if (differing)
            result = std::to_string(differing) + " rows differ";
    }
    if (a)
        SDL_FreeSurface(a);
    if (b)
        SDL_FreeSurface(b);
    return result;
}

}  // namespace

TEST(FontSubset, EveryCharacterTheGameDrawsIsTheSameAsWithTheWholeFont)
{
#ifndef PLUMBIX_FONT_SUBSET
    FAIL() << "no cut font: install python3-fonttools (scripts/setup.sh) and configure again";
#else
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    ASSERT_EQ(0, TTF_Init());
    const long whole = FileSize(kWholeFont), cut = FileSize(PLUMBIX_FONT_SUBSET);
    ASSERT_GT(whole, 0);
    ASSERT_GT(cut, 0);
    EXPECT_LT(cut * 4, whole) << "the cut font is " << cut << " bytes, the whole " << whole;
    // The game's two sizes (9 and 16 points) at scales 1 and 2.
    for (int size : {9, 16, 18, 32}) {
        SCOPED_TRACE(size);
        TTF_Font *a = TTF_OpenFont(kWholeFont, size);
        TTF_Font *b = TTF_OpenFont(PLUMBIX_FONT_SUBSET, size);
        ASSERT_NE(nullptr, a);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(TTF_FontHeight(a), TTF_FontHeight(b));
        EXPECT_EQ(TTF_FontAscent(a), TTF_FontAscent(b));
        EXPECT_EQ(TTF_FontDescent(a), TTF_FontDescent(b));
        EXPECT_EQ(TTF_FontLineSkip(a), TTF_FontLineSkip(b));
        for (const std::string &line : Lines())
            EXPECT_EQ("", Differences(a, b, line)) << line;
        TTF_CloseFont(a);
        TTF_CloseFont(b);
    }
    TTF_Quit();
    SDL_Quit();
#endif
}
