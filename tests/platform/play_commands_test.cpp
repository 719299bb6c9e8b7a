// The keys of play's own commands (undo, redo, restart, lock, help), Ctrl+Z
// no longer read as Z, and held directions that step again on the game's
// clock.
#include <gtest/gtest.h>

#include <string.h>

#include "harness/harness.h"
#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"

namespace {

class Commands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0);
        ASSERT_NE(SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE), nullptr);
        PadLayoutAnswer = 0;
        UseVirtualClock(true);
        ForgetLastInputDevice();
        Input stale;
        while (ReadInput(&stale)) {
        }
    }
    void TearDown() override
    {
        ForgetLastInputDevice();
        UseVirtualClock(false);
        PadLayoutAnswer = -1;
        SDL_Quit();
    }
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 0); }
    // Everything ReadInput gives now, as text: "press 4", "repeat 4",
    // "release 4", "command 3", "other", "click 2".
    static std::string Drain()
    {
        std::string out;
        Input in;
        while (ReadInput(&in)) {
            if (!out.empty())
                out += ", ";
            if (in.kind == INPUT_PRESS)
                out += (in.repeat ? "repeat " : "press ") + std::to_string(in.button);
            else if (in.kind == INPUT_RELEASE)
                out += "release " + std::to_string(in.button);
            else if (in.kind == INPUT_OTHER_KEY && in.command != COMMAND_NONE)
                out += "command " + std::to_string(in.command);
            else if (in.kind == INPUT_OTHER_KEY)
                out += "other";
            else if (in.kind == INPUT_CLICK)
                out += "click " + std::to_string(in.button);
            else
                out += "kind " + std::to_string(in.kind);
        }
        return out;
    }
};

TEST_F(Commands, KeysAndChordsOfPlay)
{
    const int ctrl = KMOD_LCTRL, shift = KMOD_LSHIFT;
    const struct {
        SDLKey key;
        int mod;
        const char *read;  // what the key's press and release give
    } keys[] = {
        {SDLK_BACKSPACE, 0, "command 3"},
        {SDLK_z, ctrl, "command 3"},               // not the A button's turn
        {SDLK_z, KMOD_RCTRL, "command 3"},
        {SDLK_z, ctrl | shift, "command 4"},
        {SDLK_y, ctrl, "command 4"},
        {SDLK_r, 0, "command 5"},
        {SDLK_c, 0, "command 6"},
        {SDLK_F1, 0, "command 7"},
        {SDLK_h, 0, "command 7"},
        {SDLK_g, 0, "command 8"},
        {SDLK_z, 0, "press 12, release 12"},       // Z alone is still A
        {SDLK_z, shift, "press 12, release 12"},
        {SDLK_x, ctrl, "press 13, release 13"},    // Ctrl adds nothing to other keys
        {SDLK_y, 0, "other"},
        {SDLK_LCTRL, ctrl, "other"},               // Ctrl alone is still "any key"
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(std::string(SDL_GetKeyName(k.key)) + " mod " + std::to_string(k.mod));
        Push(harness::KeyPress(k.key, k.mod));
        Push(harness::KeyRelease(k.key, k.mod));
        EXPECT_EQ(Drain(), k.read);
    }
}

TEST_F(Commands, ZLetGoOfAfterCtrlIsNoRelease)
{
    // Ctrl+Z, Ctrl coming up first: Z's release belongs to the undo, and
    // the next Z is A again.
    Push(harness::KeyPress(SDLK_LCTRL, KMOD_LCTRL));
    Push(harness::KeyPress(SDLK_z, KMOD_LCTRL));
    Push(harness::KeyRelease(SDLK_LCTRL, KMOD_NONE));
    Push(harness::KeyRelease(SDLK_z, KMOD_NONE));
    Push(harness::KeyPress(SDLK_z, KMOD_NONE));
    Push(harness::KeyRelease(SDLK_z, KMOD_NONE));
    EXPECT_EQ(Drain(), "other, command 3, press 12, release 12");
}

TEST_F(Commands, TheControlsOfPlayAskedByName)
{
    struct Case {
        SDL_Event event;
        bool undo, redo, restart, lock, help, hint;
    };
    SDL_Event middle;
    memset(&middle, 0, sizeof middle);
    middle.type = SDL_MOUSEBUTTONDOWN;
    middle.button.button = SDL_BUTTON_MIDDLE;
    middle.button.state = SDL_PRESSED;
    const Case cases[] = {
        {harness::KeyPress(SDLK_BACKSPACE), true, false, false, false, false, false},
        // START undoes as it comes up (StartTappedUndoesHeldHints below)
        {harness::ButtonPress(BUTTON_START), false, false, false, false, false, false},
        {harness::KeyPress(SDLK_y, KMOD_LCTRL), false, true, false, false, false, false},
        {harness::KeyPress(SDLK_r), false, false, true, false, false, false},
        {harness::KeyPress(SDLK_c), false, false, false, true, false, false},
        {middle, false, false, false, true, false, false},
        {harness::KeyPress(SDLK_h), false, false, false, false, true, false},
        {harness::KeyPress(SDLK_g), false, false, false, false, false, true},
        {harness::KeyPress(SDLK_z), false, false, false, false, false, false},
        {harness::ButtonPress(BUTTON_SELECT), false, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        Push(c.event);
        Input in;
        ASSERT_TRUE(ReadInput(&in));
        EXPECT_EQ(IsUndo(in), c.undo) << c.event.type;
        EXPECT_EQ(IsRedo(in), c.redo) << c.event.type;
        EXPECT_EQ(IsRestart(in), c.restart) << c.event.type;
        EXPECT_EQ(IsLock(in), c.lock) << c.event.type;
        EXPECT_EQ(IsHelp(in), c.help) << c.event.type;
        EXPECT_EQ(IsHint(in), c.hint) << c.event.type;
        Drain();
        LetGoOfDirections();
    }
}

// START on the handheld: let go of before half a second it is undo (as it
// comes up), held half a second it is a hint (once, with no undo after it).
// A START pressed on the screen before (LetGoOfDirections as a screen
// opens) is neither.
TEST_F(Commands, StartTappedUndoesHeldHints)
{
    struct Read {
        int undos = 0, hints = 0, anyPresses = 0;
    };
    auto read = []() {
        Read r;
        Input in;
        while (ReadInput(&in)) {
            r.undos += IsUndo(in);
            r.hints += IsHint(in);
            r.anyPresses += AnyPress(in);
        }
        return r;
    };
    // A tap.
    Push(harness::ButtonPress(BUTTON_START));
    Read r = read();
    EXPECT_EQ(r.undos, 0);
    EXPECT_EQ(r.anyPresses, 1);  // START still chooses on the menus as it goes down
    AdvanceClock(START_HOLD_MS - 1);
    Push(harness::ButtonRelease(BUTTON_START));
    r = read();
    EXPECT_EQ(r.undos, 1);
    EXPECT_EQ(r.hints, 0);

    // A hold: the hint once, at half a second; nothing as it comes up.
    Push(harness::ButtonPress(BUTTON_START));
    read();
    AdvanceClock(START_HOLD_MS - 1);
    EXPECT_EQ(read().hints, 0);
    AdvanceClock(1);
    r = read();
    EXPECT_EQ(r.hints, 1);
    EXPECT_EQ(r.anyPresses, 0);  // no fresh press for "press any key" screens
    AdvanceClock(2000);
    EXPECT_EQ(read().hints, 0);
    Push(harness::ButtonRelease(BUTTON_START));
    r = read();
    EXPECT_EQ(r.undos, 0);
    EXPECT_EQ(r.hints, 0);

    // Pressed before the screen opened: neither a hold nor a tap here.
    Push(harness::ButtonPress(BUTTON_START));
    read();
    LetGoOfDirections();
    AdvanceClock(START_HOLD_MS);
    EXPECT_EQ(read().hints, 0);
    Push(harness::ButtonRelease(BUTTON_START));
    EXPECT_EQ(read().undos, 0);
}

TEST_F(Commands, AHeldArrowStepsAgainAfterTheDelayThenAtItsPace)
{
    Push(harness::KeyPress(SDLK_DOWN));
    EXPECT_EQ(Drain(), "press 4");
    AdvanceClock(REPEAT_DELAY_MS - 1);
    EXPECT_EQ(Drain(), "");
    AdvanceClock(1);
    EXPECT_EQ(Drain(), "repeat 4");
    AdvanceClock(REPEAT_EVERY_MS - 1);
    EXPECT_EQ(Drain(), "");
    AdvanceClock(1);
    EXPECT_EQ(Drain(), "repeat 4");
    AdvanceClock(REPEAT_EVERY_MS);
    Push(harness::KeyRelease(SDLK_DOWN));
    // The release is read before the step that was due: nothing after it.
    EXPECT_EQ(Drain(), "release 4");
    AdvanceClock(1000);
    EXPECT_EQ(Drain(), "");
}

TEST_F(Commands, ARepeatedStepIsNoFreshPress)
{
    Push(harness::KeyPress(SDLK_LEFT));
    Input in;
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_TRUE(AnyPress(in));
    AdvanceClock(REPEAT_DELAY_MS);
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_TRUE(Pressed(in, BUTTON_LEFT));
    EXPECT_TRUE(in.repeat);
    EXPECT_EQ(in.device, DEVICE_KEYBOARD);
    // "Press any key" screens wait for the player, not for a held key.
    EXPECT_FALSE(AnyPress(in));
}

TEST_F(Commands, AHeldDpadRepeatsAndTheLastDirectionWins)
{
    Push(harness::ButtonPress(BUTTON_UP));
    Push(harness::ButtonPress(BUTTON_RIGHT));
    EXPECT_EQ(Drain(), "press 0, press 6");
    AdvanceClock(REPEAT_DELAY_MS);
    EXPECT_EQ(Drain(), "repeat 6");
    // Letting go of the other direction changes nothing.
    Push(harness::ButtonRelease(BUTTON_UP));
    AdvanceClock(REPEAT_EVERY_MS);
    EXPECT_EQ(Drain(), "release 0, repeat 6");
    Push(harness::ButtonRelease(BUTTON_RIGHT));
    AdvanceClock(REPEAT_EVERY_MS);
    EXPECT_EQ(Drain(), "release 6");
    // Other buttons never repeat.
    Push(harness::ButtonPress(BUTTON_A));
    AdvanceClock(2000);
    EXPECT_EQ(Drain(), "press 12");
}

TEST_F(Commands, ALateFrameBringsOneStepNotABurst)
{
    Push(harness::KeyPress(SDLK_UP));
    Drain();
    AdvanceClock(REPEAT_DELAY_MS + 10 * REPEAT_EVERY_MS);
    EXPECT_EQ(Drain(), "repeat 0");
    AdvanceClock(REPEAT_EVERY_MS - 1);
    EXPECT_EQ(Drain(), "");
    AdvanceClock(1);
    EXPECT_EQ(Drain(), "repeat 0");
}

TEST_F(Commands, LosingTheFocusLetsGoOfTheHeldKey)
{
    // The key comes up in another window, where the game does not hear it.
    Push(harness::KeyPress(SDLK_RIGHT));
    SDL_Event focus;
    memset(&focus, 0, sizeof focus);
    focus.type = SDL_ACTIVEEVENT;
    focus.active.gain = 0;
    focus.active.state = SDL_APPINPUTFOCUS;
    Push(focus);
    EXPECT_EQ(Drain(), "press 6");
    AdvanceClock(2000);
    EXPECT_EQ(Drain(), "");
}

}  // namespace
