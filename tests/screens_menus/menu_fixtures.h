// Fixtures for the menu, intro, credits and notice screens: the game started
// under the dummy drivers, with the pictures these screens draw replaced by
// plain coloured rectangles, so that a frame shows exactly which picture lies
// where.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "display/display.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "harness/harness.h"
#include "harness/sound_recorder.h"
#include "platform/tvout.h"

namespace menutest {

// A colour as the 16-bit Buffer shows it, read back as 0xRRGGBB.
inline Uint32 Shown(Uint8 r, Uint8 g, Uint8 b)
{
    Uint32 pixel = SDL_MapRGB(Buffer->format, r, g, b);
    Uint8 rr, gg, bb;
    SDL_GetRGB(pixel, Buffer->format, &rr, &gg, &bb);
    return (rr << 16) | (gg << 8) | bb;
}

struct TestPicture {
    SDL_Surface **global;
    int w, h;
    Uint8 r, g, b;
};

// Every picture of these screens, its size and its colour. The backgrounds
// are bright in green so that the fade-in can be measured on that channel.
inline const std::vector<TestPicture> &TestPictures()
{
    static const std::vector<TestPicture> pictures = {
        {&ImgTitleScreen, 320, 240, 0, 252, 248},
        {&ImgPlay1, 160, 40, 248, 0, 0},
        {&ImgPlay2, 160, 40, 120, 0, 0},
        {&ImgCredits1, 160, 40, 248, 0, 248},
        {&ImgCredits2, 160, 40, 120, 0, 120},
        {&ImgQuit1, 160, 40, 248, 128, 0},
        {&ImgQuit2, 160, 40, 120, 64, 0},
        {&ImgSelect2, 200, 100, 64, 64, 64},
        {&ImgRotating, 100, 40, 200, 0, 0},
        {&ImgSliding, 100, 40, 0, 200, 0},
        {&ImgSlidingRotating, 100, 40, 0, 0, 200},
        {&ImgSelect, 200, 100, 96, 96, 96},
        {&ImgTutorial, 100, 40, 8, 4, 8},
        {&ImgEasy, 100, 40, 16, 8, 16},
        {&ImgMedium, 100, 40, 24, 12, 24},
        {&ImgHard, 100, 40, 32, 16, 32},
        {&ImgCustom, 100, 40, 40, 20, 40},
        {&ImgRandomEasy, 100, 40, 48, 24, 48},
        {&ImgRandomMedium, 100, 40, 56, 28, 56},
        {&ImgRandomHard, 100, 40, 64, 32, 64},
        {&ImgIntro1, 320, 240, 248, 252, 0},
        {&ImgIntro2, 320, 240, 0, 252, 0},
        {&ImgIntro3, 320, 240, 128, 252, 128},
        {&ImgCreditsInfo1, 280, 100, 200, 100, 0},
        {&ImgCreditsInfo2, 280, 100, 0, 100, 200},
        {&ImgCreditsInfo3, 280, 100, 200, 0, 100},
        {&ImgNoLevelsFound, 240, 40, 248, 248, 248},
        {&ImgBack, 320, 240, 0, 0, 64},
        {&ImgCongratulations, 100, 20, 248, 0, 0},
        {&ImgYouHaveFinishedThe, 200, 20, 0, 252, 0},
        {&ImgTutorialLevels, 160, 20, 248, 252, 0},
        {&ImgEasyLevels, 160, 20, 0, 252, 248},
        {&ImgMediumLevels, 160, 20, 248, 0, 248},
        {&ImgHardLevels, 160, 20, 128, 128, 248},
        {&ImgCustomLevels, 160, 20, 248, 128, 128},
        // What a touch screen shows in place of the intro's first page and
        // the carousels' frames.
        {&ImgIntro1Touch, 320, 240, 248, 128, 64},
        {&ImgSelect2Touch, 200, 100, 32, 32, 32},
        {&ImgSelectTouch, 200, 100, 160, 160, 160},
    };
    return pictures;
}

// The colour a test picture shows on Buffer.
inline Uint32 ColourOf(SDL_Surface **global)
{
    for (const TestPicture &p : TestPictures()) {
        if (p.global == global)
            return Shown(p.r, p.g, p.b);
    }
    ADD_FAILURE() << "not a test picture";
    return 0;
}

// Puts the test pictures in place of the loaded ones and gives the loaded
// ones back afterwards. A skin switch in between reloads the whole set and
// frees the test pictures itself: the loaded ones are then only freed here.
class PictureSwap {
public:
    void Install()
    {
        for (const TestPicture &p : TestPictures()) {
            SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, p.w, p.h, Buffer->format->BitsPerPixel,
                                                  Buffer->format->Rmask, Buffer->format->Gmask,
                                                  Buffer->format->Bmask, 0);
            SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, p.r, p.g, p.b));
            slots_.push_back({p.global, {*p.global, s}});
            *p.global = s;
        }
    }

    void Restore()
    {
        for (auto &slot : slots_) {
            SDL_Surface *loaded = slot.second.first, *mine = slot.second.second;
            if (*slot.first == mine) {
                *slot.first = loaded;
                SDL_FreeSurface(mine);
            } else if (loaded) {
                SDL_FreeSurface(loaded);
            }
        }
        slots_.clear();
    }

private:
    std::vector<std::pair<SDL_Surface **, std::pair<SDL_Surface *, SDL_Surface *>>> slots_;
};

// The game started with the test pictures; TvOutDisplay() chooses the TV mode.
class ScreenTest : public ::testing::Test {
protected:
    virtual bool TvOutDisplay() const { return false; }
    // Runs before the game starts: the place to change the run directory.
    virtual void PrepareRunDir() {}

    void SetUp() override
    {
        PrepareRunDir();
        TvOutAnswer = TvOutDisplay() ? 1 : 0;
        ASSERT_TRUE(harness::StartGame());
        started_ = true;
        soundOn_ = SoundOn;
        pictures_.Install();
    }

    void TearDown() override
    {
        SoundTrace = nullptr;
        if (started_) {
            pictures_.Restore();
            SoundOn = soundOn_;
            harness::StopGame();
        }
        TvOutAnswer = -1;
    }

    harness::RunDir dir_;
    PictureSwap pictures_;
    bool started_ = false;
    unsigned char soundOn_ = 1;
};

class TvScreenTest : public ScreenTest {
protected:
    bool TvOutDisplay() const override { return true; }
};

}  // namespace menutest
