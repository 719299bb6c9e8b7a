// The frames of the level selector and the play screen: the fade-in over the
// previous picture, the kept panel against the panel drawn afresh, and the
// screens without a work surface.
#include "play_fixtures.h"

#include "app/level_files.h"
#include "platform/fullscreen.h"
#include "platform/input.h"

#include <dlfcn.h>

// The screens make their work surface with SDL_DisplayFormat. This test
// program stands in for it to see the surfaces made and to refuse one on
// demand; every other call goes on to SDL.
namespace {
bool refuseDisplayFormat = false;
SDL_Surface *lastDisplayFormat = nullptr;
}  // namespace

extern "C" SDL_Surface *SDL_DisplayFormat(SDL_Surface *surface)
{
    typedef SDL_Surface *(*DisplayFormatFunction)(SDL_Surface *);
    static DisplayFormatFunction sdl = (DisplayFormatFunction)dlsym(RTLD_NEXT, "SDL_DisplayFormat");
    if (refuseDisplayFormat)
        return nullptr;
    lastDisplayFormat = sdl(surface);
    return lastDisplayFormat;
}

// Blits and fills onto the frame's surfaces (the work surface, Buffer,
// OutputBuffer, the screen) are counted: a still frame makes none.
namespace {
int frameSurfaceWrites = 0;
bool WritesFrame(SDL_Surface *s)
{
    return s && (s == lastDisplayFormat || s == Buffer || s == OutputBuffer || s == Screen);
}
}  // namespace

extern "C" int SDL_UpperBlit(SDL_Surface *src, SDL_Rect *srcrect, SDL_Surface *dst, SDL_Rect *dstrect)
{
    typedef int (*BlitFunction)(SDL_Surface *, SDL_Rect *, SDL_Surface *, SDL_Rect *);
    static BlitFunction sdl = (BlitFunction)dlsym(RTLD_NEXT, "SDL_UpperBlit");
    frameSurfaceWrites += WritesFrame(dst);
    return sdl(src, srcrect, dst, dstrect);
}

extern "C" int SDL_FillRect(SDL_Surface *dst, SDL_Rect *rect, Uint32 color)
{
    typedef int (*FillFunction)(SDL_Surface *, SDL_Rect *, Uint32);
    static FillFunction sdl = (FillFunction)dlsym(RTLD_NEXT, "SDL_FillRect");
    frameSurfaceWrites += WritesFrame(dst);
    return sdl(dst, rect, color);
}

namespace {

using namespace playtest;
using harness::At;
using harness::RunScreen;

struct ScreenCase {
    const char *name;
    void (*screen)();
    int state;
};
const ScreenCase kScreens[] = {
    {"selector", LevelSelectScreen, STATE_LEVEL_SELECT},
    {"play", PlayScreen, STATE_GAME},
};

class Frames : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteLevel(GAME_SLIDING, "tutorial", 1, SlidingLevel());
        Start();
        Choose(GAME_SLIDING, LEVEL_TUTORIAL, 1);
        ASSERT_TRUE(LoadLevelFile(GAME_SLIDING, LEVEL_TUTORIAL, 1, GameBoard));
    }
    void TearDown() override
    {
        refuseDisplayFormat = false;
        GameTest::TearDown();
    }
    // The picture each screen shows once it has faded in, composed by hand.
    static harness::Frame Final(const ScreenCase &s)
    {
        if (s.state == STATE_GAME)
            return ComposePlayFrame(PlayPanel(SetLevelFacts(GAME_SLIDING, LEVEL_TUTORIAL, 1), 0, HintsFor(LastInputDevice())), 4, 4, true);
        return ComposeSelectFrame(LevelSelectPanel(SetLevelFacts(GAME_SLIDING, LEVEL_TUTORIAL, 1), HintsFor(LastInputDevice())), true);
    }
};

TEST_F(Frames, FadeInOverThePreviousPicture)
{
    for (const ScreenCase &s : kScreens) {
        SCOPED_TRACE(s.name);
        SDL_FillRect(Buffer, nullptr, SDL_MapRGB(Buffer->format, 0, 0, 0));
        lastDisplayFormat = nullptr;
        std::vector<int> alphas;
        std::vector<bool> blended;
        harness::OnFrame([&](int) {
            ASSERT_NE(nullptr, lastDisplayFormat);
            alphas.push_back(lastDisplayFormat->format->alpha);
            blended.push_back((lastDisplayFormat->flags & SDL_SRCALPHA) != 0);
        });
        harness::RunResult r = RunScreen(s.screen, s.state, 17, true);
        harness::OnFrame(nullptr);
        EXPECT_EQ((std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 255, 255, 255}),
                  alphas);
        // Once opaque, the work surface is copied without blending.
        EXPECT_EQ(std::vector<bool>(14, true), std::vector<bool>(blended.begin(), blended.begin() + 14));
        EXPECT_EQ(std::vector<bool>(3, false), std::vector<bool>(blended.begin() + 14, blended.end()));
        // The picture closes in on the screen's frame and reaches it on the 15th.
        harness::Frame target = Final(s);
        ASSERT_EQ(17u, r.captured.size());
        int previous = DiffCount(target, r.captured[0]);
        EXPECT_GT(previous, 1000);
        for (int f = 1; f < 14; f++) {
            int now = DiffCount(target, r.captured[f]);
            EXPECT_LE(now, previous) << f;
            EXPECT_GT(now, 0) << f;
            previous = now;
        }
        EXPECT_EQ(0, DiffCount(target, r.captured[14]));
        EXPECT_EQ(0, DiffCount(target, r.captured[16]));
        // Frame 0 is the screen blended at 10/255 over black: a bright
        // background pixel comes out dark.
        Uint32 full = target.At(300, 230), first = r.captured[0].At(300, 230);
        int fullGreen = (full >> 8) & 0xff, firstGreen = (first >> 8) & 0xff;
        EXPECT_NEAR(fullGreen * 10 / 255, firstGreen, 8);
    }
}

TEST_F(Frames, WithoutAWorkSurfaceTheScreensDrawOnTheBufferUnfaded)
{
    for (const ScreenCase &s : kScreens) {
        SCOPED_TRACE(s.name);
        SDL_FillRect(Buffer, nullptr, SDL_MapRGB(Buffer->format, 0, 0, 0));
        refuseDisplayFormat = true;
        if (s.state == STATE_GAME)
            At(3, Button(BUTTON_SELECT));
        else
            At(3, Button(BUTTON_START));
        harness::RunResult r = RunScreen(s.screen, s.state, 10, true);
        refuseDisplayFormat = false;
        EXPECT_FALSE(r.timedOut);
        ASSERT_EQ(4u, r.captured.size());
        harness::Frame target = Final(s);
        EXPECT_EQ(0, DiffCount(target, r.captured[0]));
        EXPECT_EQ(0, DiffCount(target, r.captured[3]));
    }
}

// The play screen keeps its background with the panel text while the text
// stays the same; every frame must still be the one drawn in plain order.
TEST_F(Frames, KeptPanelGivesTheSameFramesAsDrawingItAfresh)
{
    // Moves that change the counter, the cursor and the arrows, frame by
    // frame: row 3 and row 5 slide left, a tile does not turn.
    const SDL_Event presses[] = {Button(BUTTON_LEFT), Button(BUTTON_LEFT), Button(BUTTON_UP),
                                 Button(BUTTON_A),    Button(BUTTON_DOWN), Button(BUTTON_DOWN),
                                 Button(BUTTON_A),    Button(BUTTON_RIGHT), Button(BUTTON_A)};
    const int count = sizeof presses / sizeof presses[0];
    for (int i = 0; i < count; i++)
        At(15 + i, presses[i]);
    int cursorX = 4, cursorY = 4, moves = 0;
    std::vector<int> mismatches;
    harness::OnFrame([&](int frame) {
        if (frame < 15)
            return;
        if (frame - 15 < count) {
            switch (presses[frame - 15].jbutton.button) {
            case BUTTON_LEFT: cursorX--; break;
            case BUTTON_RIGHT: cursorX++; break;
            case BUTTON_UP: cursorY--; break;
            case BUTTON_DOWN: cursorY++; break;
            case BUTTON_A: moves += cursorX == 2 && (cursorY == 3 || cursorY == 5); break;
            }
        }
        harness::Frame plain = ComposePlayFrame(PlayPanel(SetLevelFacts(GAME_SLIDING, LEVEL_TUTORIAL, 1), moves, HintsFor(LastInputDevice())), cursorX, cursorY, true);
        if (DiffCount(plain, harness::CaptureBuffer()) != 0)
            mismatches.push_back(frame);
    });
    harness::RunResult r = RunScreen(PlayScreen, STATE_GAME, 27);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(2, moves);
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " frames differ, the first " << mismatches.front();
}

// Once faded in, a frame without input is neither composed nor copied onto
// Buffer nor composed onto the output (and so not compared): nothing is
// written to a frame's surface, the picture stays the one shown. An input,
// or the window asking for its picture again, composes and presents anew.
TEST_F(Frames, AStillFrameWritesNothing)
{
    for (const ScreenCase &s : kScreens) {
        SCOPED_TRACE(s.name);
        At(22, Button(BUTTON_RIGHT));
        std::vector<int> writes;
        std::vector<Uint32> shown;
        harness::OnFrame([&](int frame) {
            writes.push_back(frameSurfaceWrites);
            frameSurfaceWrites = 0;
            shown.push_back(FramesShown());
            if (frame == 18)
                RequestRedraw();
        });
        frameSurfaceWrites = 0;
        harness::RunResult r = RunScreen(s.screen, s.state, 26, true);
        harness::OnFrame(nullptr);
        ASSERT_EQ(26u, writes.size());
        for (int f = 0; f < 15; f++)
            EXPECT_GT(writes[f], 0) << "fading in, frame " << f;
        for (int f = 15; f < 26; f++) {
            // 19: the redraw asked for; 22 and 23: the press and its release.
            if (f == 19 || f == 22 || f == 23)
                EXPECT_GT(writes[f], 0) << "frame " << f;
            else
                EXPECT_EQ(0, writes[f]) << "still frame " << f;
        }
        // The redraw asked for flips the same picture once more.
        EXPECT_EQ(shown[18] + 1, shown[19]);
        EXPECT_EQ(shown[19], shown[21]);
        ASSERT_EQ(26u, r.captured.size());
        for (int f = 15; f < 22; f++)
            EXPECT_EQ(0, DiffCount(Final(s), r.captured[f])) << "frame " << f;
    }
}

// The play panel's running time (desktop.dat's "Timer=1") changes the
// picture once a second: a frame is composed and shown as its seconds
// change (in the frames of 1, 2 and 3 seconds, 16 ms a frame), and every
// frame between them stays still. Without the timer every one does.
TEST_F(Frames, ARunningTimerComposesAFrameOnlyAsItsSecondsChange)
{
    for (bool timer : {false, true}) {
        SCOPED_TRACE(timer ? "with the timer" : "without");
        dir.Write("desktop.dat", timer ? "Timer=1\n" : "Timer=0\n");
        StartFullscreenIfWanted();
        ASSERT_EQ(timer, TimerWanted());
        std::vector<int> writes;
        std::vector<Uint32> shown;
        harness::OnFrame([&](int) {
            writes.push_back(frameSurfaceWrites);
            frameSurfaceWrites = 0;
            shown.push_back(FramesShown());
        });
        frameSurfaceWrites = 0;
        RunScreen(PlayScreen, STATE_GAME, 200);
        harness::OnFrame(nullptr);
        ASSERT_EQ(200u, writes.size());
        for (int f = 15; f < 200; f++) {
            const bool second = timer && (f == 63 || f == 125 || f == 188);
            if (second) {
                EXPECT_GT(writes[f], 0) << "frame " << f;
            } else {
                EXPECT_EQ(0, writes[f]) << "still frame " << f;
            }
            EXPECT_EQ(shown[f - 1] + (second ? 1 : 0), shown[f]) << "frame " << f;
        }
    }
    dir.Remove("desktop.dat");
    StartFullscreenIfWanted();
}

// A background with a transparent colour cannot be kept (the frame before
// would show through it); the screen then draws it with the text every frame.
TEST_F(Frames, ColourKeyedBackgroundIsDrawnAfreshEveryFrame)
{
    ASSERT_NE(nullptr, ImgBack);
    SDL_SetColorKey(ImgBack, SDL_SRCCOLORKEY, SDL_MapRGB(ImgBack->format, 255, 0, 255));
    At(16, Button(BUTTON_A));
    harness::RunResult r = RunScreen(PlayScreen, STATE_GAME, 18, true);
    ASSERT_EQ(18u, r.captured.size());
    EXPECT_EQ(0, DiffCount(Final(kScreens[1]), r.captured[15]));
    SDL_SetColorKey(ImgBack, 0, 0);
}

}  // namespace
