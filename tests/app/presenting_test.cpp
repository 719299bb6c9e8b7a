// Presenting frames: 60 a second on every machine, and a frame that looks
// like the one on the screen is not flipped again.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/state.h"
#include "display/display.h"
#include "platform/frame_pacer.h"
#include "harness/harness.h"
#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/tvout.h"
#include "screens/screen_loop.h"
#include "screens/screens.h"

namespace {

// Waits the pacer asks for at the given times, the waits carried out (the
// next frame is ready `work` ms after the wait ends).
std::vector<Uint32> Waits(Uint32 start, const std::vector<Uint32> &work)
{
    FramePacer pacer;
    std::vector<Uint32> waits;
    Uint32 now = start;
    for (Uint32 w : work) {
        now += w;
        Uint32 wait = pacer.WaitBefore(now);
        waits.push_back(wait);
        now += wait;
    }
    return waits;
}

}  // namespace

TEST(FramePacer, SixtyFramesASecondWhateverTheFramesCost)
{
    // Frames that cost nothing (a display without vsync, or a still frame
    // not flipped): the rhythm 16, 17, 17 ms, 1000 ms for 60 frames.
    std::vector<Uint32> waits = Waits(5000, std::vector<Uint32>(121, 0));
    EXPECT_EQ(0u, waits[0]);
    Uint32 total = 0;
    for (size_t i = 1; i <= 60; i++) {
        EXPECT_GE(waits[i], 16u) << i;
        EXPECT_LE(waits[i], 17u) << i;
        total += waits[i];
    }
    EXPECT_EQ(1000u, total);
    for (size_t i = 61; i <= 120; i++)
        total += waits[i];
    EXPECT_EQ(2000u, total);

    // Frames that take 10 ms (a 120 Hz display with vsync, or the work):
    // the wait makes up the rest of each sixtieth.
    std::vector<Uint32> busy = Waits(0, std::vector<Uint32>(61, 10));
    Uint32 elapsed = 0;
    for (size_t i = 1; i <= 60; i++)
        elapsed += 10 + busy[i];
    EXPECT_EQ(1000u, elapsed);
}

TEST(FramePacer, ALateFrameStartsANewRhythmInsteadOfHurrying)
{
    // Frame 3 comes 200 ms late (a level being made, the level-completed
    // screen's own delay): no catching up with frames of no wait after it.
    std::vector<Uint32> waits = Waits(0, {0, 0, 200, 0, 0, 0});
    EXPECT_EQ(0u, waits[2]);
    EXPECT_GE(waits[3], 16u);
    EXPECT_GE(waits[4], 16u);
    EXPECT_GE(waits[5], 16u);
    // Slightly late (within a frame): the rhythm holds, the next frame waits less.
    std::vector<Uint32> slight = Waits(0, {0, 20, 0});
    EXPECT_EQ(0u, slight[1]);
    EXPECT_EQ(13u, slight[2]);  // due at 33
    // The millisecond clock wrapping round (after 49 days) changes nothing.
    std::vector<Uint32> wrapped = Waits(0xFFFFFFF0u, std::vector<Uint32>(4, 0));
    EXPECT_GE(wrapped[1], 16u);
    EXPECT_LE(wrapped[3], 17u);
}

TEST(PresentFrame, AStillScreenIsFlippedOnlyWhenItsPictureChanges)
{
    harness::RunDir dir;
    ASSERT_TRUE(harness::StartGame());
    // The title menu: 15 frames of fading in, then still; a highlight step
    // changes it once; a window that needs its picture gets it again.
    std::vector<Uint32> shown;
    harness::OnFrame([&](int) { shown.push_back(FramesShown()); });
    harness::At(30, harness::KeyPress(SDLK_DOWN));
    harness::At(40, harness::MouseMove(5, 5));  // the pointer brings the title's "?": one new picture
    harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 50);
    ASSERT_EQ(50, r.frames);
    const Uint32 before = shown[0] - 1;
    EXPECT_EQ(15u, shown[14] - before) << "every frame of the fade is shown";
    EXPECT_EQ(shown[14], shown[29]) << "nothing new while the menu holds still";
    EXPECT_EQ(shown[29] + 1, shown[30]);
    EXPECT_EQ(shown[30], shown[39]);
    EXPECT_EQ(shown[39] + 1, shown[40]);
    EXPECT_EQ(shown[40], shown[49]);

    const Uint32 still = FramesShown();
    PresentFrame();
    EXPECT_EQ(still, FramesShown());
    RequestRedraw();
    PresentFrame();
    EXPECT_EQ(still + 1, FramesShown());
    PresentFrame();
    EXPECT_EQ(still + 1, FramesShown());
    harness::StopGame();

    // A new start shows its first frame whatever the one before showed.
    ASSERT_TRUE(harness::StartGame());
    const Uint32 restarted = FramesShown();
    PresentFrame();
    EXPECT_EQ(restarted + 1, FramesShown());
    harness::StopGame();
}

TEST(PresentFrame, OnATvTheSamePictureElsewhereIsShown)
{
    harness::RunDir dir;
    TvOutAnswer = 1;
    bool started = harness::StartGame();
    TvOutAnswer = -1;
    ASSERT_TRUE(started);
    SDL_FillRect(Buffer, nullptr, SDL_MapRGB(Buffer->format, 0, 255, 0));
    PresentFrame();
    const Uint32 first = FramesShown();
    PresentFrame();
    EXPECT_EQ(first, FramesShown());
    StartScreenX += 2;
    PresentFrame();
    EXPECT_EQ(first + 1, FramesShown());
    harness::Frame s = harness::CaptureScreen();
    EXPECT_EQ(0x00ff00u, s.At(StartScreenX, StartScreenY));
    EXPECT_EQ(0u, s.At(StartScreenX - 1, StartScreenY));
    harness::StopGame();
}

// Every other screen test runs on the virtual clock, where nothing waits:
// here the title menu runs on the real one, as for a player.
TEST(PresentFrame, RealFramesWaitForTheirSixtiethOfASecond)
{
    harness::RunDir dir;
    ASSERT_TRUE(harness::StartGame());
    UseVirtualClock(false);
    const auto start = std::chrono::steady_clock::now();
    harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 13);
    const auto took = std::chrono::steady_clock::now() - start;
    UseVirtualClock(true);
    harness::StopGame();
    ASSERT_EQ(13, r.frames);
    // Frame 12 is due 200 ms after the first, and the millisecond clock may
    // have begun that first one a millisecond late. A busy machine only makes
    // the frames later, so there is no upper bound.
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 195);
}

namespace {

// A screen of the shared loop that counts how often it is composed: its
// picture changes with every composition, and it turns a page at frame 40.
int composed = 0;
int framesRun = 0;

void CountingScreen()
{
    composed = 0;
    framesRun = 0;
    ScreenLoop loop(STATE_CREDITS, NO_MUSIC);
    loop.handle = [](const Input &) {};
    loop.draw = [](SDL_Surface *frame) {
        composed++;
        SDL_FillRect(frame, nullptr, SDL_MapRGB(frame->format, 0, (Uint8)(composed * 4), 0));
    };
    loop.afterFrame = []() { return ++framesRun == 40 ? FRAME_NEW_PAGE : FRAME_STILL; };
    loop.Run();
}

}  // namespace

TEST(ScreenLoop, AStillScreenIsNotComposedAgainOnlyAfterInputsOrANewPage)
{
    harness::RunDir dir;
    ASSERT_TRUE(harness::StartGame());
    std::vector<int> counts;
    harness::OnFrame([&](int) { counts.push_back(composed); });
    harness::At(25, harness::KeyPress(SDLK_a));           // any input: composed again
    harness::At(30, harness::MouseMove(10, 10));
    harness::At(30, harness::ButtonRelease(BUTTON_UP));  // several in one frame: once
    harness::RunResult r = harness::RunScreen(CountingScreen, STATE_CREDITS, 70, true);
    ASSERT_EQ(70, r.frames);
    EXPECT_EQ(15, counts[14]) << "every frame of the fade-in";
    EXPECT_EQ(15, counts[24]) << "nothing while it holds still";
    EXPECT_EQ(16, counts[25]);
    EXPECT_EQ(16, counts[29]);
    EXPECT_EQ(17, counts[30]);
    EXPECT_EQ(17, counts[39]);
    EXPECT_EQ(32, counts[54]) << "a new page fades in again, frame by frame";
    EXPECT_EQ(32, counts[69]);
    // The frames not composed show the picture composed last.
    EXPECT_EQ(r.captured[24].pixels, r.captured[14].pixels);
    EXPECT_NE(r.captured[25].pixels, r.captured[24].pixels);
    EXPECT_EQ(r.captured[29].pixels, r.captured[25].pixels);
    harness::StopGame();
}
