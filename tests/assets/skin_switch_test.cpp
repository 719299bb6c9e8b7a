// Switching skins while the game runs: the ring of skins, the banner shown at
// once, and the reload of the picture set.
#include <gtest/gtest.h>
#include <string.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "display/display.h"
#include "harness/fake_art.h"
#include "assets/images.h"
#include "assets/sdl_spy.h"
#include "assets/skin_switch.h"
#include "harness/harness.h"

using fakeart::ColourOf;

namespace {

const int TUBES = 22;  // "tubes.png" in the load order

struct Presented {
    int count = 0;
    harness::Frame buffer;
    SDL_Surface *tubesAtPresent = nullptr;
};
Presented presented;

void RecordPresent()
{
    presented.count++;
    presented.buffer = harness::CaptureBuffer();
    presented.tubesAtPresent = ImgTubes;
}

class SkinSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakeart::WriteGraphics(run);
        run.Remove("skins");
        mkdir((run.path() + "/skins").c_str(), 0755);
    }
    void Start()
    {
        started = harness::StartGame();
        ASSERT_TRUE(started);
        presented = Presented();
        FramePresentedHook = RecordPresent;
        spy::Clear();
    }
    void TearDown() override
    {
        FramePresentedHook = nullptr;
        if (started)
            harness::StopGame();
    }
    // Two skins, each with its own tubes and text colour.
    void MakeTwoSkins()
    {
        fakeart::WritePicture(run.path() + "/skins/first/tubes.png", {40, 80, 120});
        run.Write("skins/first/color.txt", "R=1\nG=2\nB=3\n");
        fakeart::WritePicture(run.path() + "/skins/second/tubes.png", {200, 100, 0});
        run.Write("skins/second/color.txt", "R=7\nG=8\nB=9\n");
    }
    static void Fill(Uint8 r, Uint8 g, Uint8 b) { SDL_FillRect(Buffer, nullptr, SDL_MapRGB(Buffer->format, r, g, b)); }

    harness::RunDir run;
    bool started = false;
};

// Glyph coverage of one banner line, placed where the banner puts it.
struct Glyphs {
    SDL_Surface *surface;
    int y;
    Uint8 Alpha(int x, int y0) const
    {
        const int gx = x - 5, gy = y0 - y;
        if (gx < 0 || gy < 0 || gx >= surface->w || gy >= surface->h)
            return 0;
        Uint8 r, g, b, a;
        SDL_GetRGBA(fakeart::RawPixel(surface, gx, gy), surface->format, &r, &g, &b, &a);
        return a;
    }
};

Uint8 Channel(Uint32 rgb, int shift) { return (Uint8)(rgb >> shift); }

// The banner over a grey picture: a light border, a dark translucent inside,
// the two lines of white text, and the picture untouched below row 48.
void ExpectBanner(const harness::Frame &frame, const std::string &secondLine)
{
    ASSERT_EQ(320, frame.width);
    const Uint32 untouched = frame.At(100, 200);
    for (int x = 0; x < 320; x += 7)
        EXPECT_EQ(untouched, frame.At(x, 49)) << x;
    for (auto corner : {std::make_pair(0, 0), std::make_pair(319, 0), std::make_pair(0, 48), std::make_pair(319, 48),
                        std::make_pair(160, 48), std::make_pair(0, 30)}) {
        const Uint32 p = frame.At(corner.first, corner.second);
        for (int shift : {0, 8, 16})
            EXPECT_GT(Channel(p, shift), Channel(untouched, shift) + 60) << corner.first << "," << corner.second;
    }
    const Uint32 inside = frame.At(315, 44);
    for (int shift : {0, 8, 16}) {
        EXPECT_LT(Channel(inside, shift), Channel(untouched, shift));  // darkened
        EXPECT_GT(Channel(inside, shift), 0);                          // but see-through
    }

    const SDL_Color white = {255, 255, 255, 0};
    Glyphs first = {TTF_RenderText_Blended(BigFont, "Please Wait Loading Skin:", white), 0};
    Glyphs second = {TTF_RenderText_Blended(BigFont, secondLine.c_str(), white), TTF_FontLineSkip(BigFont)};
    ASSERT_NE(nullptr, first.surface);
    ASSERT_NE(nullptr, second.surface);
    int inked = 0, mismatched = 0;
    for (int y = 1; y <= 47; y++) {
        for (int x = 1; x <= 318; x++) {
            const Uint8 a1 = first.Alpha(x, y), a2 = second.Alpha(x, y);
            if (a1 == 255 || a2 == 255) {
                inked++;
                if (frame.At(x, y) != 0xffffff)
                    mismatched++;
            } else if (a1 == 0 && a2 == 0 && frame.At(x, y) != inside) {
                mismatched++;
            }
        }
    }
    EXPECT_GT(inked, 40);
    EXPECT_EQ(0, mismatched) << "the banner text differs from \"" << secondLine << "\"";
    SDL_FreeSurface(first.surface);
    SDL_FreeSurface(second.surface);
}

TEST_F(SkinSwitchTest, SkinsFormARingWithTheDefault)
{
    MakeTwoSkins();
    Start();
    ASSERT_EQ(2, SkinCount);
    const std::string a = SkinList[0], b = SkinList[1];
    struct Step {
        bool (*press)();
        int index;
        std::string name;
    } steps[] = {
        {NextSkin, 0, a}, {NextSkin, 1, b}, {NextSkin, -1, ""}, {PreviousSkin, 1, b},
        {PreviousSkin, 0, a}, {PreviousSkin, -1, ""}, {PreviousSkin, 1, b},
    };
    int n = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(n);
        step.press();
        n++;
        EXPECT_EQ(step.index, SkinIndex);
        EXPECT_EQ(step.name, SkinName);
        EXPECT_EQ(n, presented.count);  // every press is a whole switch with its banner
    }
}

TEST_F(SkinSwitchTest, BannerIsShownBeforeTheSkinLoads)
{
    MakeTwoSkins();
    Start();
    SDL_Surface *oldTubes = ImgTubes;
    Fill(100, 100, 100);
    NextSkin();
    ASSERT_EQ(1, presented.count);
    EXPECT_EQ(oldTubes, presented.tubesAtPresent);  // presented before the reload
    ExpectBanner(presented.buffer, SkinList[0]);
    ExpectBanner(harness::CaptureBuffer(), SkinList[0]);  // and still there for the screen

    // The new skin's pictures and text colour are in use at once.
    const bool first = std::string(SkinList[0]) == "first";
    EXPECT_TRUE(fakeart::PixelIs(ImgTubes, 2, 1, first ? fakeart::Rgb{40, 80, 120} : fakeart::Rgb{200, 100, 0}));
    EXPECT_EQ(first ? 1 : 7, TextColor.r);
    EXPECT_EQ(first ? 2 : 8, TextColor.g);
    EXPECT_EQ(first ? 3 : 9, TextColor.b);
    EXPECT_TRUE(fakeart::PixelIs(ImgBack, 2, 1, ColourOf(25, 0)));  // what the skin lacks is the default
}

TEST_F(SkinSwitchTest, DefaultSkinBannerAndColours)
{
    MakeTwoSkins();
    Start();
    NextSkin();
    ASSERT_NE(255, TextColor.r);
    Fill(100, 100, 100);
    PreviousSkin();
    ASSERT_EQ(2, presented.count);
    ExpectBanner(presented.buffer, "Default Skin");
    EXPECT_EQ(-1, SkinIndex);
    EXPECT_EQ(255, TextColor.r);
    EXPECT_EQ(255, TextColor.g);
    EXPECT_EQ(255, TextColor.b);
    EXPECT_TRUE(fakeart::PixelIs(ImgTubes, 2, 1, ColourOf(TUBES, 0)));
}

TEST_F(SkinSwitchTest, WithoutSkinsNothingHappens)
{
    Start();
    ASSERT_EQ(0, SkinCount);
    Fill(100, 100, 100);
    const harness::Frame before = harness::CaptureBuffer();
    SDL_Surface *tubes = ImgTubes;
    EXPECT_FALSE(NextSkin());
    EXPECT_FALSE(PreviousSkin());
    EXPECT_EQ(0, presented.count);
    EXPECT_EQ(-1, SkinIndex);
    EXPECT_TRUE(spy::LoadedPaths.empty());
    EXPECT_EQ(tubes, ImgTubes);
    EXPECT_EQ(before.pixels, harness::CaptureBuffer().pixels);
}

TEST_F(SkinSwitchTest, MissingPictureDuringASwitchLeavesTheGameRunning)
{
    MakeTwoSkins();
    Start();
    run.Remove("graphics/back.png");
    NextSkin();
    EXPECT_EQ(0, SkinIndex);
    EXPECT_EQ(nullptr, ImgBack);
    EXPECT_STREQ("back.png", MissingImage);
    EXPECT_NE(nullptr, ImgTubes);
    // A screen drawing the missing picture draws nothing.
    SDL_Rect at = {0, 0, 0, 0};
    EXPECT_NE(0, SDL_BlitSurface(ImgBack, nullptr, Buffer, &at));
    NextSkin();
    EXPECT_EQ(1, SkinIndex);
    EXPECT_EQ(nullptr, ImgBack);
}

TEST_F(SkinSwitchTest, VeryLongSkinNameIsCopiedWholeAndTheBannerCut)
{
    Start();
    // Names this long do not come from a real folder; the list is filled by hand.
    SkinCount = 1;
    memset(SkinList[0], 'k', SKIN_NAME_SIZE - 2);
    SkinList[0][SKIN_NAME_SIZE - 2] = 0;
    Fill(100, 100, 100);
    NextSkin();
    EXPECT_EQ(1, presented.count);
    EXPECT_EQ((size_t)SKIN_NAME_SIZE - 2, strlen(SkinName));
    // The second line is the name, cut where the text drawing cuts long lines.
    ExpectBanner(presented.buffer, std::string(254, 'k'));
    SkinCount = 0;
}

}  // namespace
