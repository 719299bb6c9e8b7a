// The intro, the credits and the no-levels notice: timed pages, skipping,
// the fade-in every screen shares, and which presses do what.
#include <gtest/gtest.h>

#include <vector>

#include "display/display.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "harness/harness.h"
#include "menu_fixtures.h"
#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "screens/screens.h"

using namespace menutest;
using harness::At;
using harness::ButtonPress;
using harness::ButtonRelease;
using harness::KeyPress;

namespace {

// Tests here queue input with At, run one screen function through RunScreen, then check GameState,
// the frame count and the colours shown. Frame numbers start at 0 in each run, so input queued for
// frame n that ends a screen gives n + 1 frames. A run that reaches its frame limit first reports
// timedOut.
class Pages : public ScreenTest {};

// At 16 ms a frame a page changes after the frame that ends 3504 ms after its
// start: 219 frames a page.
const int kFramesPerPage = 219;
// 3 * 219 = 657 frames, or 10512 ms at 16 ms a frame. The credits test uses it too, since its
// three pages last equally long.
const int kIntroFrames = 3 * kFramesPerPage;

// The colour at one point of every presented frame.
std::vector<Uint32> *Watch(int x, int y)
{
    // There is one list for all callers: a new call empties it, and a pointer from an earlier call
    // then sees the new run's colours. Being static, it also outlives the hook that fills it.
    static std::vector<Uint32> seen;
    seen.clear();
    harness::OnFrame([x, y](int) { seen.push_back(harness::RgbAt(Buffer, x, y)); });
    return &seen;
}

// What a picture of `colour` shows when blended with `alpha` over black, the
// way a screen blends its work surface onto Buffer.
Uint32 BlendedOverBlack(Uint32 colour, int alpha)
{
    // The expected colour is made by a real SDL blit between copies in the display's format, not
    // by arithmetic, so it carries the same 16-bit rounding as the screen's own blend.
    SDL_Surface *picture = SDL_DisplayFormat(Buffer);
    SDL_Surface *black = SDL_DisplayFormat(Buffer);
    // The colour is packed as 0xRRGGBB, so 0x0A141E is split into 10, 20 and 30.
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, colour >> 16, (colour >> 8) & 0xff, colour & 0xff));
    SDL_FillRect(black, nullptr, 0);
    SDL_SetAlpha(picture, SDL_SRCALPHA | SDL_RLEACCEL, (Uint8)alpha);
    SDL_BlitSurface(picture, nullptr, black, nullptr);
    // The comparison relies on two-byte pixels; at another depth the rounding of the faint fade
    // steps would differ.
    EXPECT_EQ(black->format->BytesPerPixel, 2);
    const Uint32 shown = harness::RgbAt(black, 0, 0);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(black);
    return shown;
}

}  // namespace

// Frames 0 to 13 are blended with alpha 10, 20 and so on up to 140, and frame 14, the fifteenth,
// is the first in full colour.
TEST_F(Pages, EveryScreenFadesInOverFifteenFrames)
{
    struct Case {
        const char *name;
        void (*screen)();
        int state;
        SDL_Surface **background;
    };
    const Case cases[] = {
        {"title", TitleScreen, STATE_TITLE, &ImgTitleScreen},
        {"game type", GameTypeMenuScreen, STATE_GAME_TYPE_MENU, &ImgTitleScreen},
        {"level type", LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU, &ImgTitleScreen},
        {"intro", IntroScreen, STATE_INTRO, &ImgIntro1},
        {"credits", CreditsScreen, STATE_CREDITS, &ImgTitleScreen},
        {"no levels", NoLevelsScreen, STATE_NO_LEVELS, &ImgTitleScreen},
    };
    for (const Case &c : cases) {
        // Black under every frame of the fade: each frame then shows the work
        // surface's alpha alone, not the blend of all frames so far. Once
        // faded in, a still screen leaves Buffer as its last frame left it.
        std::vector<Uint32> seen;
        harness::OnFrame([&seen](int) {
            // The point (5, 5) lies outside the credits page and the notice picture, so those
            // screens show their title background here. The colour must be read before the fill
            // below wipes it.
            seen.push_back(harness::RgbAt(Buffer, 5, 5));
            // The frame just read is already counted, so the last wipe follows frame 13. Frame 14
            // is therefore drawn on black and must reach the full colour by itself.
            if (seen.size() < 15)
                SDL_FillRect(Buffer, nullptr, 0);
        });
        // The hook first runs after frame 0 is drawn, so the black under that frame has to be put
        // there beforehand.
        SDL_FillRect(Buffer, nullptr, 0);
        harness::RunScreen(c.screen, c.state, 20);
        // This must stop the test on a mismatch, because the loops below index up to seen[19].
        ASSERT_EQ(seen.size(), 20u) << c.name;
        const Uint32 full = ColourOf(c.background);
        for (int i = 0; i < 14; i++) {
            EXPECT_EQ(seen[i], BlendedOverBlack(full, 10 * (i + 1))) << c.name << " frame " << i;
            // This and the check against the previous frame need background colours bright enough
            // for each alpha step of 10 to survive 16-bit rounding.
            EXPECT_NE(seen[i], full) << c.name << " frame " << i;
            if (i > 0) {
                EXPECT_NE(seen[i], seen[i - 1]) << c.name << " frame " << i;
            }
        }
        for (int i = 14; i < 20; i++)
            EXPECT_EQ(seen[i], full) << c.name << " frame " << i;
    }
}

TEST_F(Pages, IntroShowsThreePagesAndOpensTheTitleAfterAboutTenAndAHalfSeconds)
{
    std::vector<Uint32> *seen = Watch(160, 120);
    const Uint32 start = Ticks();
    // The limit of 2000 is far above the 657 frames expected, so timedOut stays false only if the
    // intro ends by itself.
    harness::RunResult r = harness::RunScreen(IntroScreen, STATE_INTRO, 2000);
    const Uint32 elapsed = Ticks() - start;
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(GameState, STATE_TITLE);
    EXPECT_EQ(r.frames, kIntroFrames);
    // 657 frames take 10512 ms, which leaves room in this range for less than three frames more.
    EXPECT_GE(elapsed, 10500u);
    EXPECT_LE(elapsed, 10550u);
    ASSERT_EQ((int)seen->size(), kIntroFrames);
    const int p = kFramesPerPage;
    // With p = 219 the frames looked at are 14, 218, 219, 233, 437, 452 and 656: for each page the
    // first one in full colour and its last, plus the start of the second page's fade.
    EXPECT_EQ((*seen)[14], ColourOf(&ImgIntro1));
    EXPECT_EQ((*seen)[p - 1], ColourOf(&ImgIntro1));
    EXPECT_NE((*seen)[p], ColourOf(&ImgIntro2));  // the second page fades in
    EXPECT_EQ((*seen)[p + 14], ColourOf(&ImgIntro2));
    EXPECT_EQ((*seen)[2 * p - 1], ColourOf(&ImgIntro2));
    EXPECT_EQ((*seen)[2 * p + 14], ColourOf(&ImgIntro3));
    EXPECT_EQ((*seen)[3 * p - 1], ColourOf(&ImgIntro3));
}

// The first page says how to go on: a touch screen's picture asks for a
// tap, the one every other device sees for a press; the other two pages are
// the same for all.
TEST_F(Pages, IntroFirstPageAsksATouchScreenForATap)
{
    const struct {
        int device;
        SDL_Surface **first;
    } cases[] = {
        {DEVICE_BUTTONS, &ImgIntro1},
        {DEVICE_KEYBOARD, &ImgIntro1},
        {DEVICE_MOUSE, &ImgIntro1},
        {DEVICE_TOUCH, &ImgIntro1Touch},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device);
        StartWithDevice(c.device);
        std::vector<Uint32> *seen = Watch(160, 120);
        harness::RunScreen(IntroScreen, STATE_INTRO, 2000);
        // Recording stops here so that later frames, such as those of the tap run after the loop,
        // are not added to the list.
        harness::OnFrame(nullptr);
        ASSERT_EQ((int)seen->size(), kIntroFrames);
        EXPECT_EQ((*seen)[14], ColourOf(c.first));
        EXPECT_EQ((*seen)[kFramesPerPage - 1], ColourOf(c.first));
        EXPECT_EQ((*seen)[kFramesPerPage + 14], ColourOf(&ImgIntro2));
        EXPECT_EQ((*seen)[2 * kFramesPerPage + 14], ColourOf(&ImgIntro3));
    }
    // A tap, the page's click from a touch screen, goes on to the title.
    harness::ClickAt(20, 160, 120);
    // The loop's last case leaves the touch device in use, so this click arrives as a tap.
    // Reordering the cases would change what is tested.
    harness::RunResult r = harness::RunScreen(IntroScreen, STATE_INTRO, 2000);
    SetTouchScreen(false);
    EXPECT_EQ(GameState, STATE_TITLE);
    EXPECT_EQ(r.frames, 21);
}

TEST_F(Pages, IntroSkipsToTheTitleOnTheConfirmAndBackPresses)
{
    const SDL_Event skips[] = {
        KeyPress(SDLK_RETURN),      KeyPress(SDLK_ESCAPE),       KeyPress(SDLK_SPACE), ButtonPress(BUTTON_START),
        ButtonPress(BUTTON_SELECT), ButtonPress(BUTTON_A),       ButtonPress(BUTTON_B), ButtonPress(BUTTON_Y),
        ButtonPress(BUTTON_X),
    };
    for (const SDL_Event &e : skips) {
        // Frame 5 is still within the fade-in, so this also shows that a skip need not wait for
        // the full picture.
        At(5, e);
        harness::RunResult r = harness::RunScreen(IntroScreen, STATE_INTRO, 2000);
        EXPECT_EQ(GameState, STATE_TITLE);
        EXPECT_EQ(r.frames, 6) << "event type " << (int)e.type;
    }
    // On a later page too.
    At(kFramesPerPage + 30, ButtonPress(BUTTON_START));
    // The press comes in frame 249, in the second page, and the run ends after 250 frames.
    harness::RunResult r = harness::RunScreen(IntroScreen, STATE_INTRO, 2000);
    EXPECT_EQ(r.frames, kFramesPerPage + 31);
}

TEST_F(Pages, IntroIgnoresTheDirectionsAndOtherKeys)
{
    const int directions[] = {BUTTON_UP, BUTTON_LEFT, BUTTON_DOWN, BUTTON_RIGHT, BUTTON_UP_LEFT, BUTTON_DOWN_RIGHT};
    int frame = 3;
    // Six directions take two frames each, a press and then its release, so they fill frames 3 to
    // 14 and the keys below all land in frame 15.
    for (int d : directions) {
        At(frame, ButtonPress(d));
        At(frame + 1, ButtonRelease(d));
        frame += 2;
    }
    At(frame, KeyPress(SDLK_UP));
    At(frame, KeyPress(SDLK_DOWN));
    At(frame, KeyPress(SDLK_LEFT));
    At(frame, KeyPress(SDLK_RIGHT));
    At(frame, KeyPress(SDLK_a));
    // Pressing START skips the intro, but its release alone must not.
    At(frame, ButtonRelease(BUTTON_START));
    harness::RunResult r = harness::RunScreen(IntroScreen, STATE_INTRO, 2000);
    EXPECT_EQ(GameState, STATE_TITLE);
    EXPECT_EQ(r.frames, kIntroFrames);
    // Without L held, the directions must leave the picture's offset alone as well.
    EXPECT_EQ(StartScreenX, 0);
    EXPECT_EQ(StartScreenY, 0);
}

TEST_F(Pages, QuitDuringTheIntroIsNotOverruledByThePageClock)
{
    At(2, harness::QuitEvent());
    harness::RunResult r = harness::RunScreen(IntroScreen, STATE_INTRO, 2000);
    EXPECT_EQ(GameState, STATE_QUIT);
    EXPECT_EQ(r.frames, 3);
    // In the very frame in which the third page runs out.
    At(kIntroFrames - 1, harness::QuitEvent());
    // Frame 656 is the last of the intro, so the quit and the page clock both want to set
    // GameState in it, and the quit has to win.
    r = harness::RunScreen(IntroScreen, STATE_INTRO, 2000);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(GameState, STATE_QUIT);
}

TEST_F(Pages, IntroAndNoticeMakeNoSound)
{
    harness::SoundRecorder sounds;
    At(3, ButtonPress(BUTTON_B));
    harness::RunScreen(IntroScreen, STATE_INTRO, 50);
    At(3, ButtonPress(BUTTON_B));
    harness::RunScreen(NoLevelsScreen, STATE_NO_LEVELS, 50);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(sounds.calls().empty()) << sounds.calls().front().call;
}

// A skin folder for the switch to go to, and the display as a TV.
class TvSkinPages : public ScreenTest {
protected:
    bool TvOutDisplay() const override { return true; }
    void PrepareRunDir() override
    {
        // Old skins are removed first so that just one is found, as the test below asserts through
        // SkinCount.
        dir_.Remove("skins");
        dir_.Write("skins/bright/color.txt", "R=10\nG=20\nB=30\n");
    }
};

// While L is held, each release of a direction moves the picture by 2, and a step beyond 40 across
// or 48 down is refused.
TEST_F(TvSkinPages, IntroMovesThePictureWithLHeldAndKeepsTheSkin)
{
    ASSERT_EQ(SkinCount, 1);
    // Starting next to both limits lets a few frames cover moves that succeed and moves that are
    // refused.
    StartScreenX = 38;
    StartScreenY = 48;
    At(1, ButtonPress(BUTTON_L));
    At(2, ButtonRelease(BUTTON_LEFT));
    At(3, ButtonRelease(BUTTON_RIGHT));
    At(4, ButtonRelease(BUTTON_RIGHT));
    At(5, ButtonRelease(BUTTON_RIGHT));   // 42 would not fit
    At(6, ButtonRelease(BUTTON_DOWN));    // 50 would not fit
    At(7, ButtonRelease(BUTTON_UP));
    At(8, ButtonRelease(BUTTON_L));
    At(9, ButtonRelease(BUTTON_UP));      // L no longer held
    std::vector<int> xs, ys;
    harness::OnFrame([&](int) {
        xs.push_back(StartScreenX);
        ys.push_back(StartScreenY);
    });
    harness::RunResult r = harness::RunScreen(IntroScreen, STATE_INTRO, 11);
    EXPECT_TRUE(r.timedOut);
    // One entry per frame: x goes from 38 to 36 in frame 2, back to 38, then to 40 in frame 4, and
    // the release in frame 5 changes nothing. Below, y drops to 46 in frame 7 and ignores the
    // release in frame 9.
    const std::vector<int> expectedX = {38, 38, 36, 38, 40, 40, 40, 40, 40, 40, 40};
    const std::vector<int> expectedY = {48, 48, 48, 48, 48, 48, 48, 46, 46, 46, 46};
    EXPECT_EQ(xs, expectedX);
    EXPECT_EQ(ys, expectedY);
    // L and the directions must not have chosen a skin; -1 is the index before any switch.
    EXPECT_EQ(SkinIndex, -1);
    // The R button and PAGE UP still switch skins.
    At(1, KeyPress(SDLK_PAGEUP));
    harness::RunScreen(IntroScreen, STATE_INTRO, 4);
    EXPECT_EQ(SkinIndex, 0);
}

TEST_F(Pages, CreditsShowTheirThreePagesInOrderAndCannotBeSkipped)
{
    const SDL_Event presses[] = {
        ButtonPress(BUTTON_A),      ButtonPress(BUTTON_B),      ButtonPress(BUTTON_START), ButtonPress(BUTTON_SELECT),
        ButtonPress(BUTTON_X),      ButtonPress(BUTTON_Y),      ButtonPress(BUTTON_UP),    ButtonPress(BUTTON_RIGHT),
        KeyPress(SDLK_RETURN),      KeyPress(SDLK_ESCAPE),      KeyPress(SDLK_SPACE),      KeyPress(SDLK_DOWN),
    };
    int frame = 2;
    // The twelve presses fall one to a frame in frames 2 to 13; the two queued below reach the
    // second and third pages.
    for (const SDL_Event &e : presses)
        At(frame++, e);
    At(kFramesPerPage + 20, KeyPress(SDLK_ESCAPE));
    At(2 * kFramesPerPage + 20, ButtonPress(BUTTON_SELECT));

    std::vector<harness::Frame> frames;
    const int p = kFramesPerPage;
    // Kept in rising order, since frames are captured as they come and frames[i] is later matched
    // with wanted[i] and pages[i].
    const std::vector<int> wanted = {14, p - 1, p + 14, 2 * p - 1, 2 * p + 14, 3 * p - 1};
    harness::OnFrame([&](int n) {
        for (int w : wanted) {
            if (n == w)
                frames.push_back(harness::CaptureBuffer());
        }
    });
    const Uint32 start = Ticks();
    harness::RunResult r = harness::RunScreen(CreditsScreen, STATE_CREDITS, 2000);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(GameState, STATE_TITLE);
    EXPECT_EQ(r.frames, kIntroFrames);
    // Three pages and the closing pause of 1.5 seconds.
    EXPECT_EQ(Ticks() - start, (Uint32)(kIntroFrames * 16 + 1500));

    ASSERT_EQ(frames.size(), wanted.size());
    SDL_Surface **pages[] = {&ImgCreditsInfo1, &ImgCreditsInfo1, &ImgCreditsInfo2,
                             &ImgCreditsInfo2, &ImgCreditsInfo3, &ImgCreditsInfo3};
    for (size_t i = 0; i < frames.size(); i++) {
        const harness::Frame &f = frames[i];
        // The page picture covers x 17 to 296 and y 110 to 209. Two opposite corners must show it,
        // and the points just left, above and below must show the title.
        EXPECT_EQ(f.At(17, 110), ColourOf(pages[i])) << "frame " << wanted[i];
        EXPECT_EQ(f.At(17 + 279, 110 + 99), ColourOf(pages[i])) << "frame " << wanted[i];
        EXPECT_EQ(f.At(16, 110), ColourOf(&ImgTitleScreen)) << "frame " << wanted[i];
        EXPECT_EQ(f.At(17, 109), ColourOf(&ImgTitleScreen)) << "frame " << wanted[i];
        EXPECT_EQ(f.At(17, 210), ColourOf(&ImgTitleScreen)) << "frame " << wanted[i];
    }
}

TEST_F(Pages, CreditsKeepTheTitleMusicGoingAndEndOnQuit)
{
    harness::SoundRecorder sounds;
    At(10, harness::QuitEvent());
    harness::RunResult r = harness::RunScreen(CreditsScreen, STATE_CREDITS, 100);
    EXPECT_EQ(GameState, STATE_QUIT);
    EXPECT_EQ(r.frames, 11);
    // At least one, since the screen may ask for the title music more than once; the loop below
    // rules out every other kind of sound call.
    EXPECT_GE(sounds.Count("PlayMusic", MUSIC_TITLE), 1);
    EXPECT_EQ(sounds.Count("PlayMusic", MUSIC_GAME), 0);
    for (const harness::SoundCall &c : sounds.calls())
        EXPECT_EQ(c.call, "PlayMusic");
}

TEST_F(Pages, NoLevelsNoticeShowsItsPictureAndLeavesOnAnyPress)
{
    // Sixteen frames are just enough for the last captured one, frame 15, to be past the fade-in.
    harness::RunResult r = harness::RunScreen(NoLevelsScreen, STATE_NO_LEVELS, 16, true);
    EXPECT_TRUE(r.timedOut);
    // This refers into r, so it must not be used after r is assigned again below.
    const harness::Frame &f = r.captured.back();
    // The notice covers x 38 to 277 and y 118 to 157.
    EXPECT_EQ(f.At(38, 118), ColourOf(&ImgNoLevelsFound));
    EXPECT_EQ(f.At(38 + 239, 118 + 39), ColourOf(&ImgNoLevelsFound));
    EXPECT_EQ(f.At(37, 118), ColourOf(&ImgTitleScreen));
    EXPECT_EQ(f.At(38, 117), ColourOf(&ImgTitleScreen));

    std::vector<SDL_Event> presses;
    for (int b = 0; b < BUTTON_COUNT; b++)  // L, R and the volume buttons too
        presses.push_back(ButtonPress(b));
    const SDLKey keys[] = {SDLK_RETURN, SDLK_ESCAPE, SDLK_a, SDLK_UP, SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_KP_PLUS};
    for (SDLKey k : keys)
        presses.push_back(KeyPress(k));
    const int volume = Volume;
    for (const SDL_Event &e : presses) {
        At(2, e);
        r = harness::RunScreen(NoLevelsScreen, STATE_NO_LEVELS, 50);
        EXPECT_FALSE(r.timedOut);
        // SDL_Event is a union, so of the button and key printed only the one that fits the event
        // type means anything.
        EXPECT_EQ(GameState, STATE_LEVEL_TYPE_MENU) << "event type " << (int)e.type << " button "
                                                    << (int)e.jbutton.button << " key " << (int)e.key.keysym.sym;
        EXPECT_EQ(r.frames, 3);
    }
    EXPECT_EQ(Volume, volume);  // the volume buttons only leave here

    // Releases alone do not leave; the window closing does.
    At(2, ButtonRelease(BUTTON_A));
    // Reaching the limit of 10 frames is the expected result here: the notice is still open after
    // the release.
    r = harness::RunScreen(NoLevelsScreen, STATE_NO_LEVELS, 10);
    EXPECT_TRUE(r.timedOut);
    At(2, harness::QuitEvent());
    r = harness::RunScreen(NoLevelsScreen, STATE_NO_LEVELS, 10);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(GameState, STATE_QUIT);
}
