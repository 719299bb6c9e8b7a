// Gamepad buttons reach the screens with the handheld's numbers; the
// handheld's own buttons and the keyboard pass untouched.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "harness/harness.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"

namespace {

// What each button of a standard-layout pad becomes; -1: dropped.
struct PadCase {
    int pad;
    int handheld;
    const char *name;
};
const PadCase kPadTable[] = {
    {PAD_A, BUTTON_X, "A (bottom) is X"},
    {PAD_B, BUTTON_B, "B (right) is B"},
    {PAD_X, BUTTON_A, "X (left) is A"},
    {PAD_Y, BUTTON_Y, "Y (top) is Y"},
    {PAD_BACK, BUTTON_SELECT, "back is SELECT"},
    {PAD_GUIDE, -1, "guide"},
    {PAD_START, BUTTON_START, "start is START"},
    {PAD_LEFT_STICK, -1, "left stick click"},
    {PAD_RIGHT_STICK, -1, "right stick click"},
    {PAD_LEFT_SHOULDER, BUTTON_L, "left shoulder is L"},
    {PAD_RIGHT_SHOULDER, BUTTON_R, "right shoulder is R"},
    {PAD_DPAD_UP, BUTTON_UP, "d-pad up"},
    {PAD_DPAD_DOWN, BUTTON_DOWN, "d-pad down"},
    {PAD_DPAD_LEFT, BUTTON_LEFT, "d-pad left"},
    {PAD_DPAD_RIGHT, BUTTON_RIGHT, "d-pad right"},
    {15, -1, "misc button"},
    {20, -1, "touchpad"},
};

// Calls PollInput until it reports nothing more, so the result holds just what gets past the
// mapping, in order, and the queue is empty for the next step of a test.
std::vector<SDL_Event> PollAll()
{
    std::vector<SDL_Event> events;
    SDL_Event e;
    while (PollInput(&e))
        events.push_back(e);
    return events;
}

// Takes the event by value so a temporary from the harness can be passed, since SDL_PushEvent
// wants an address. A failed ASSERT here returns from Push alone; the calling test carries on.
void Push(SDL_Event e)
{
    ASSERT_EQ(SDL_PushEvent(&e), 0);
}

// SDL up under the dummy drivers, events pushed as real SDL events.
class PushedEvents : public testing::Test {
protected:
    void SetUp() override
    {
        // SDL_Init reads these variables, so they are set first. The last argument, 0, keeps a
        // driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0);
        ASSERT_NE(SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE), nullptr);
        // Start-up may queue events of its own; they are thrown away so the tests can count
        // exactly what they push.
        PollAll();
    }
    void TearDown() override
    {
        // This global outlives the test, so the 0 or 1 a test put there is replaced by -1 before
        // the next one runs.
        PadLayoutAnswer = -1;
        SDL_Quit();
    }
};

TEST(PadTable, EveryPadButtonHasItsHandheldButton)
{
    // Asks the mapping function directly, with no SDL started by this test, so a failure here
    // points at the number mapping rather than the event path.
    for (const PadCase &c : kPadTable)
        EXPECT_EQ(HandheldButtonForPad(c.pad), c.handheld) << c.name;
}

TEST_F(PushedEvents, StandardPadPressesAndReleasesBecomeHandheldButtons)
{
    // With 1, PollInput treats the joystick as a standard pad and translates its buttons.
    PadLayoutAnswer = 1;
    for (const PadCase &c : kPadTable) {
        // Both events are queued before polling, so their order is checked too: PAD_A must come
        // out as BUTTON_X down, then BUTTON_X up.
        Push(harness::ButtonPress(c.pad));
        Push(harness::ButtonRelease(c.pad));
        std::vector<SDL_Event> got = PollAll();
        if (c.handheld < 0) {
            EXPECT_TRUE(got.empty()) << c.name << " reached the screens";
            continue;
        }
        ASSERT_EQ(got.size(), 2u) << c.name;
        EXPECT_EQ(got[0].type, SDL_JOYBUTTONDOWN) << c.name;
        EXPECT_EQ(got[0].jbutton.button, c.handheld) << c.name;
        EXPECT_EQ(got[0].jbutton.state, SDL_PRESSED) << c.name;
        EXPECT_EQ(got[1].type, SDL_JOYBUTTONUP) << c.name;
        EXPECT_EQ(got[1].jbutton.button, c.handheld) << c.name;
        EXPECT_EQ(got[1].jbutton.state, SDL_RELEASED) << c.name;
    }
}

TEST_F(PushedEvents, DroppedPadButtonsDoNotHideTheEventsAfterThem)
{
    // Five events go in and two come out. If PollInput returned false on a dropped button, the
    // loop in PollAll would stop at PAD_GUIDE and the list would be empty.
    PadLayoutAnswer = 1;
    Push(harness::ButtonPress(PAD_GUIDE));
    Push(harness::KeyPress(SDLK_ESCAPE));
    Push(harness::ButtonPress(PAD_LEFT_STICK));
    Push(harness::ButtonPress(PAD_START));
    Push(harness::ButtonPress(PAD_RIGHT_STICK));
    std::vector<SDL_Event> got = PollAll();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, SDL_KEYDOWN);
    EXPECT_EQ(got[0].key.keysym.sym, SDLK_ESCAPE);
    EXPECT_EQ(got[1].type, SDL_JOYBUTTONDOWN);
    EXPECT_EQ(got[1].jbutton.button, BUTTON_START);
}

// On the handheld (and with no pad at all) every button number means itself.
TEST_F(PushedEvents, HandheldButtonsAndNoPadPassUntouched)
{
    for (int answer : {0, -1}) {
        PadLayoutAnswer = answer;
        for (int b = 0; b < BUTTON_COUNT; b++) {
            Push(harness::ButtonPress(b));
            Push(harness::ButtonRelease(b));
            std::vector<SDL_Event> got = PollAll();
            ASSERT_EQ(got.size(), 2u) << "answer " << answer << " button " << b;
            EXPECT_EQ(got[0].jbutton.button, b) << "answer " << answer;
            EXPECT_EQ(got[1].jbutton.button, b) << "answer " << answer;
        }
    }
}

TEST_F(PushedEvents, KeysAndOtherJoystickEventsPassUntouched)
{
    // Translation is on here, so these events pass because of their type and not because the
    // mapping is idle.
    PadLayoutAnswer = 1;
    Push(harness::KeyPress(SDLK_LEFT));
    SDL_Event axis;
    memset(&axis, 0, sizeof axis);
    axis.type = SDL_JOYAXISMOTION;
    axis.jaxis.axis = 1;
    axis.jaxis.value = -32768;
    Push(axis);
    SDL_Event quit;
    memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    Push(quit);
    std::vector<SDL_Event> got = PollAll();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].key.keysym.sym, SDLK_LEFT);
    EXPECT_EQ(got[1].type, SDL_JOYAXISMOTION);
    EXPECT_EQ(got[1].jaxis.axis, 1);
    EXPECT_EQ(got[1].jaxis.value, -32768);
    EXPECT_EQ(got[2].type, SDL_QUIT);
}

// Without any joystick the keyboard plays: opening the buttons succeeds, no
// translation happens and keys arrive.
TEST_F(PushedEvents, WithoutAPadTheKeyboardPlays)
{
    // A non-null dummy that is not dereferenced here: the null check below then proves that
    // OpenButtons wrote the pointer itself.
    SDL_Joystick *joystick = reinterpret_cast<SDL_Joystick *>(1);
    if (SDL_NumJoysticks() > 0)
        GTEST_SKIP() << "a joystick is plugged in";
    EXPECT_TRUE(OpenButtons(&joystick));
    EXPECT_EQ(joystick, nullptr);
    EXPECT_FALSE(StandardPadOpen());
    Push(harness::KeyPress(SDLK_RETURN));
    std::vector<SDL_Event> got = PollAll();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].key.keysym.sym, SDLK_RETURN);
    // With no pad the pointer is null, so this also runs CloseButtons with nothing open.
    CloseButtons(joystick);
}

}  // namespace
