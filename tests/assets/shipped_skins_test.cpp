// The skins the build ships, as the game finds them in its run directory:
// every one is listed, and Page Down (R) on the title reaches the
// high-contrast skin like any other, whose own pictures and text colour are
// then the ones in use.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/state.h"
#include "assets/images.h"
#include "display/display.h"
#include "harness/harness.h"
#include "screens/screens.h"
#include "started_game.h"

namespace {

using ShippedSkins = StartedGame;

// A picture file as the game shows it: in the screen's format, enlarged.
harness::Frame AsShown(const std::string &path)
{
    SDL_Surface *loaded = IMG_Load(path.c_str());
    EXPECT_NE(loaded, nullptr) << path;
    if (!loaded)
        return {};
    SDL_Surface *shown = SDL_DisplayFormat(loaded);
    SDL_FreeSurface(loaded);
    harness::Frame frame = harness::ReadSurface(shown);
    SDL_FreeSurface(shown);
    return frame;
}

// Every pixel of the picture file at its place in `surface` (which the game
// enlarged by Scale).
bool ShowsFile(SDL_Surface *surface, const std::string &path)
{
    const harness::Frame file = AsShown(path), shown = harness::ReadSurface(surface);
    if (file.width * Scale != shown.width || file.height * Scale != shown.height)
        return false;
    for (int y = 0; y < file.height; y++)
        for (int x = 0; x < file.width; x++)
            if (file.At(x, y) != shown.At(x * Scale, y * Scale))
                return false;
    return true;
}

TEST_F(ShippedSkins, PageDownOnTheTitleReachesTheHighContrastSkinWhichLoadsItsOwnSet)
{
    const std::vector<std::string> listed(SkinList, SkinList + SkinCount);
    for (const char *name : {"copper", "garden", "high-contrast"})
        EXPECT_EQ(std::count(listed.begin(), listed.end(), name), 1) << name << " is not listed once";

    // Page Down steps along the ring from the default look, one skin a press.
    int presses = 0;
    while (std::string(SkinName) != "high-contrast" && presses <= SkinCount) {
        harness::At(1, harness::KeyPress(SDLK_PAGEDOWN));
        harness::At(2, harness::KeyRelease(SDLK_PAGEDOWN));
        harness::RunScreen(TitleScreen, STATE_TITLE, 4);
        presses++;
    }
    ASSERT_EQ(std::string(SkinName), "high-contrast") << "not reached in " << presses << " presses";
    EXPECT_EQ(SkinList[SkinIndex], std::string("high-contrast"));
    EXPECT_STREQ(MissingImage, "") << "a picture did not load";

    // The skin's own pictures, not the default set's, are in use.
    const std::string skin = "./skins/high-contrast/";
    const struct {
        SDL_Surface *const *shown;
        const char *file;
    } pictures[] = {
        {&ImgTubes, "tubes.png"},        {&ImgTubesConnected, "tubesconnected.png"}, {&ImgBack, "back.png"},
        {&ImgTitleScreen, "titlescreen.png"}, {&ImgCursor, "cursor.png"},           {&ImgPlay1, "play1.png"},
        {&ImgLock, "lock.png"},
    };
    for (const auto &p : pictures) {
        ASSERT_NE(*p.shown, nullptr) << p.file;
        EXPECT_TRUE(ShowsFile(*p.shown, skin + p.file)) << p.file << " is not the skin's";
        EXPECT_FALSE(ShowsFile(*p.shown, std::string("./graphics/") + p.file)) << p.file << " is the default set's";
    }

    // and its text colour, as its colour file gives it
    FILE *colour = fopen((skin + "color.txt").c_str(), "r");
    ASSERT_NE(colour, nullptr);
    int r = -1, g = -1, b = -1;
    EXPECT_EQ(fscanf(colour, "R=%d\nG=%d\nB=%d\n", &r, &g, &b), 3);
    fclose(colour);
    EXPECT_EQ(TextColor.r, r);
    EXPECT_EQ(TextColor.g, g);
    EXPECT_EQ(TextColor.b, b);
    EXPECT_FALSE(r == 255 && g == 255 && b == 255) << "the default's white tells nothing";

    // The title the screen now shows is the skin's.
    harness::RunResult title = harness::RunScreen(TitleScreen, STATE_TITLE, 40, true);
    ASSERT_FALSE(title.captured.empty());
    const harness::Frame frame = title.captured.back(), file = AsShown(skin + "titlescreen.png");
    EXPECT_EQ(frame.At(2 * Scale, 237 * Scale), file.At(2, 237));
}

}  // namespace
