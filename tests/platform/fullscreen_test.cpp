// Fullscreen: F11 and Alt+Enter switch it in the input layer and never reach
// a screen; "./desktop.dat" remembers it, and a missing or damaged file
// means a window.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/buttons.h"
#include "platform/fullscreen.h"
#include "platform/input.h"

namespace {

// Runs each test on a real 320x240 SDL video mode with fullscreen forgotten and the event queue
// drained. The run folder is a member, so it exists before SetUp and outlasts TearDown.
class Fullscreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        ASSERT_NE(SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE), nullptr);
        ForgetFullscreen();
        // Starting SDL and setting the mode can queue events of their own; they are read away here
        // so that the first ReadInput of a test answers only what the test pushed.
        Input stale;
        while (ReadInput(&stale)) {
        }
    }
    void TearDown() override
    {
        ForgetFullscreen();
        SDL_Quit();
    }
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 0); }

    harness::RunDir dir_;
};

}  // namespace

TEST_F(Fullscreen, WindowKeysSwitchAndAreRememberedWithoutReachingAScreen)
{
    struct Case {
        const char *what;
        std::vector<SDL_Event> events;
    };
    // Modifiers are part of each row. In the AltGr row the Enter release comes without KMOD_RALT,
    // so the release has to be swallowed even when it no longer looks like the shortcut.
    const Case cases[] = {
        {"F11", {harness::KeyPress(SDLK_F11), harness::KeyRelease(SDLK_F11)}},
        {"Alt+Enter",
         {harness::KeyPress(SDLK_LALT), harness::KeyPress(SDLK_RETURN, KMOD_LALT), harness::KeyRelease(SDLK_RETURN, KMOD_LALT),
          harness::KeyRelease(SDLK_LALT)}},
        {"AltGr+keypad Enter",
         {harness::KeyPress(SDLK_RALT), harness::KeyPress(SDLK_KP_ENTER, KMOD_RALT), harness::KeyRelease(SDLK_KP_ENTER),
          harness::KeyRelease(SDLK_RALT)}},
    };
    // Flips once per row and carries over between them: F11 gives on and "Fullscreen=1", Alt+Enter
    // off and "Fullscreen=0", AltGr+Enter on again.
    bool expected = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const SDL_Event &e : c.events)
            Push(e);
        Input in;
        // The whole sequence is queued before this single call, so false means that presses and
        // releases, Alt's own included, were all consumed and nothing is left for a screen.
        EXPECT_FALSE(ReadInput(&in)) << "kind " << in.kind << " button " << in.button;
        expected = !expected;
        EXPECT_EQ(expected, FullscreenOn());
        EXPECT_EQ(expected ? "Fullscreen=1\n" : "Fullscreen=0\n", dir_.Read("desktop.dat"));
        // The temporary file must be gone once the switch has been saved.
        EXPECT_FALSE(dir_.Exists("desktop.dat.tmp"));
    }
    // Return alone is still B, and still comes up again.
    Push(harness::KeyPress(SDLK_RETURN));
    // The release is checked as well, because swallowing the Enter of a shortcut must not leave
    // later plain releases swallowed too.
    Push(harness::KeyRelease(SDLK_RETURN));
    Input in;
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_TRUE(Pressed(in, BUTTON_B));
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_TRUE(Released(in, BUTTON_B));
    // The picture is asked for again after a switch.
    EXPECT_TRUE(TakeRedrawRequest());
    // Taking the request clears it: the three switches above add up to one true answer, then
    // false.
    EXPECT_FALSE(TakeRedrawRequest());
}

TEST_F(Fullscreen, DesktopPreferencesFileReadAsWrittenMissingOrDamagedMeansAWindow)
{
    struct Case {
        const char *what;
        const char *content;  // null: no file
        bool fullscreen;
        // True when the file must be complained about on stderr; otherwise stderr has to stay
        // empty.
        bool reported;
    };
    // An unknown key with a value is skipped in silence, but a line that is not a key and a value
    // spoils the whole file: "Fullscreen=1" followed by "garbage" gives a window, not fullscreen.
    const Case cases[] = {
        {"no file", nullptr, false, false},
        {"fullscreen", "Fullscreen=1\n", true, false},
        {"windowed", "Fullscreen=0\n", false, false},
        {"no last line break", "Fullscreen=1", true, false},
        {"Windows line ends", "Fullscreen=1\r\n", true, false},
        {"a later version's keys are passed over", "Scale=3\nFullscreen=1\nTheme=dark\n", true, false},
        {"empty", "", false, false},
        {"a value other than 0 or 1", "Fullscreen=2\n", false, true},
        {"a value with more", "Fullscreen=1 please\n", false, true},
        {"no key", "=1\n", false, true},
        {"no equals sign", "Fullscreen\n", false, true},
        {"binary", "\x7f" "ELF\x01\x02", false, true},
        {"damaged after a good line", "Fullscreen=1\ngarbage\n", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts without a file, so a null content really tests a missing one.
        dir_.Remove("desktop.dat");
        if (c.content)
            dir_.Write("desktop.dat", c.content);
        testing::internal::CaptureStderr();
        const bool got = ReadDesktopPreferences();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.fullscreen, got);
        if (c.reported) {
            EXPECT_NE(std::string::npos, err.find("./desktop.dat")) << err;
            // One line per damaged file, however many things are wrong with it.
            EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;
        } else {
            EXPECT_EQ("", err);
        }
    }
    // Far too big to be ours.
    dir_.Write("desktop.dat", std::string(5000, 'x'));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadDesktopPreferences());
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("desktop.dat"));
}

TEST_F(Fullscreen, StartsFullscreenWhenTheFileSaysSoAndWritesNothingForIt)
{
    dir_.Write("desktop.dat", "Fullscreen=1\n");
    StartFullscreenIfWanted();
    EXPECT_TRUE(FullscreenOn());
    EXPECT_EQ("Fullscreen=1\n", dir_.Read("desktop.dat"));
    // Without this the fullscreen state of the first half would still be on when the windowed file
    // is tried.
    ForgetFullscreen();
    dir_.Write("desktop.dat", "Fullscreen=0\n");
    StartFullscreenIfWanted();
    EXPECT_FALSE(FullscreenOn());
}

TEST_F(Fullscreen, AnUnwritableFolderKeepsTheSwitchAndSaysSo)
{
    dir_.Write("desktop.dat.tmp/blocker", "");  // a folder where the new file would go
    Push(harness::KeyPress(SDLK_F11));
    testing::internal::CaptureStderr();
    Input in;
    // The key is consumed even when the preference can't be saved, so a failed save never turns
    // F11 into input for a screen.
    EXPECT_FALSE(ReadInput(&in));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(FullscreenOn());
    EXPECT_NE(std::string::npos, err.find("./desktop.dat")) << err;
    EXPECT_FALSE(dir_.Exists("desktop.dat"));
}

// The play panel's timer is desktop.dat's "Timer=1", read with the
// fullscreen by the same lenient rules (a damaged file asks for neither),
// and written back beside it when F11 switches.
TEST_F(Fullscreen, TheTimerIsReadBesideTheFullscreenAndKeptWhenItSwitches)
{
    struct Case {
        const char *what;
        const char *content;  // null: no file
        bool fullscreen, timer, reported;
    };
    const Case cases[] = {
        {"no file", nullptr, false, false, false},
        {"the timer alone", "Timer=1\n", false, true, false},
        {"both", "Fullscreen=1\nTimer=1\n", true, true, false},
        {"the timer first, a later version's key between", "Timer=1\nScale=3\nFullscreen=1\n", true, true, false},
        {"the timer off", "Fullscreen=1\nTimer=0\n", true, false, false},
        {"a timer that is neither 0 nor 1", "Fullscreen=1\nTimer=yes\n", false, false, true},
        {"a timer with more", "Timer=1 please\n", false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dir_.Remove("desktop.dat");
        if (c.content)
            dir_.Write("desktop.dat", c.content);
        testing::internal::CaptureStderr();
        const DesktopPreferences read = ReadDesktopFile();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.fullscreen, read.fullscreen);
        EXPECT_EQ(c.timer, read.timer);
        EXPECT_EQ(c.fullscreen, ReadDesktopPreferences());
        EXPECT_EQ(c.reported, err.find("./desktop.dat") != std::string::npos) << err;
    }
    // Taken as the game starts; F11 writes it back with the fullscreen.
    dir_.Write("desktop.dat", "Timer=1\n");
    StartFullscreenIfWanted();
    EXPECT_TRUE(TimerWanted());
    EXPECT_FALSE(FullscreenOn());
    Push(harness::KeyPress(SDLK_F11));
    Input in;
    EXPECT_FALSE(ReadInput(&in));
    EXPECT_EQ("Fullscreen=1\nTimer=1\n", dir_.Read("desktop.dat"));
    // A new run starts without it until the file is read.
    ForgetFullscreen();
    EXPECT_FALSE(TimerWanted());
}

// The player's language is read with the rest of the file, taken even from a
// damaged one, and written back as it was when the window switches.
TEST_F(Fullscreen, ThePlayersLanguageIsKeptThroughASwitch)
{
    const struct {
        const char *file;
        const char *language;
        const char *written;
    } cases[] = {
        {"Fullscreen=0\nLanguage=fr\n", "fr", "Fullscreen=1\nLanguage=fr\n"},
        {"language=pt_BR\nTimer=1\n", "pt_BR", "Fullscreen=1\nTimer=1\nLanguage=pt_BR\n"},
        {"Fullscreen=2\nLanguage=ru\n", "ru", "Fullscreen=1\nLanguage=ru\n"},  // damaged: windowed, language kept
        {"Fullscreen=0\n", "", "Fullscreen=1\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        ForgetFullscreen();
        dir_.Write("desktop.dat", c.file);
        EXPECT_EQ(c.language, ReadDesktopFile(false).language);
        StartFullscreenIfWanted();
        Push(harness::KeyPress(SDLK_F11));
        Push(harness::KeyRelease(SDLK_F11));
        Input in;
        EXPECT_FALSE(ReadInput(&in));
        EXPECT_EQ(c.written, dir_.Read("desktop.dat"));
    }
}
