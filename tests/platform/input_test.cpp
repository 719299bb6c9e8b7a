// What the screens receive for each SDL event: the keyboard's keys as the
// handheld's buttons, "another key", the window closing, and the events
// that mean nothing to the game passed over without hiding the ones after.
#include <gtest/gtest.h>

#include <string.h>

#include "harness/harness.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"

namespace {

// Fixture that starts SDL with a 320x240 mode and an empty event queue before a test, and quits
// SDL after it. Tests push events first and then read them back in the same order, so a leftover
// event would be taken for the test's own.
class InputEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0);
        ASSERT_NE(SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE), nullptr);
        // Set before the first ReadInput below; TearDown puts it back to -1, since this global
        // outlives the fixture.
        PadLayoutAnswer = 0;
        Input stale;
        // Starting SDL and setting a video mode can queue events of their own. They are read away
        // here until ReadInput returns false, or the tests' closing EXPECT_FALSE(ReadInput(&in))
        // could trip over them.
        while (ReadInput(&stale)) {
        }
    }
    void TearDown() override
    {
        PadLayoutAnswer = -1;
        SDL_Quit();
    }

    // SDL copies the event into its queue, so pushing the address of the parameter is fine. A
    // failed ASSERT returns from Push alone: the test is marked failed but goes on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 0); }
};

struct KeyCase {
    SDLKey key;
    int button;  // -1: another key
};
// Several keys may share a button: Return, Space and X all give BUTTON_B. A key with -1 must still
// produce an input, but for its press alone.
const KeyCase kKeys[] = {
    {SDLK_UP, BUTTON_UP},         {SDLK_DOWN, BUTTON_DOWN},       {SDLK_LEFT, BUTTON_LEFT},
    {SDLK_RIGHT, BUTTON_RIGHT},   {SDLK_RETURN, BUTTON_B},        {SDLK_SPACE, BUTTON_B},
    {SDLK_ESCAPE, BUTTON_SELECT}, {SDLK_PAGEUP, BUTTON_L},        {SDLK_PAGEDOWN, BUTTON_R},
    {SDLK_KP_PLUS, BUTTON_VOL_UP}, {SDLK_KP_MINUS, BUTTON_VOL_DOWN},
    {SDLK_z, BUTTON_A},           {SDLK_x, BUTTON_B},             {SDLK_PLUS, BUTTON_VOL_UP},
    {SDLK_EQUALS, BUTTON_VOL_UP}, {SDLK_MINUS, BUTTON_VOL_DOWN},
    {SDLK_a, -1},                 {SDLK_F1, -1},                  {SDLK_TAB, -1},
    {SDLK_HOME, -1},              {SDLK_END, -1},                 {SDLK_LSHIFT, -1},
};

TEST_F(InputEvents, KeysArriveAsTheButtonsTheyStandForOrAsAnotherKey)
{
    for (const KeyCase &c : kKeys) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        // Both halves are queued before anything is read. Up then gives a press, a release and an
        // empty queue; F1 gives one INPUT_OTHER_KEY and an empty queue.
        Push(harness::KeyPress(c.key));
        Push(harness::KeyRelease(c.key));
        Input in;
        ASSERT_TRUE(ReadInput(&in));
        EXPECT_EQ(in.device, DEVICE_KEYBOARD);
        if (c.button < 0) {
            EXPECT_EQ(in.kind, INPUT_OTHER_KEY);
            EXPECT_TRUE(AnyPress(in));
        } else {
            EXPECT_TRUE(Pressed(in, c.button));
            ASSERT_TRUE(ReadInput(&in));
            EXPECT_TRUE(Released(in, c.button));
        }
        // The release of another key means nothing: the queue is empty now.
        EXPECT_FALSE(ReadInput(&in));
    }
}

// Five events go in and four inputs come out. The axis motion sits between a press and its
// release, so a ReadInput that returned false on an ignored event, instead of going on to the
// next, would fail at the release.
TEST_F(InputEvents, ButtonsQuitAndIgnoredEventsInTheirOrder)
{
    SDL_Event motion;
    // SDL_Event is a union, so it is zeroed before the type is set; otherwise the other fields
    // would hold stack garbage.
    memset(&motion, 0, sizeof motion);
    motion.type = SDL_JOYAXISMOTION;
    Push(harness::ButtonPress(BUTTON_A));
    Push(motion);
    Push(harness::ButtonRelease(BUTTON_A));
    Push(harness::ButtonPress(30));  // a button no screen names is still a press
    Push(harness::QuitEvent());

    Input in;
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_TRUE(Pressed(in, BUTTON_A));
    EXPECT_EQ(in.device, DEVICE_BUTTONS);
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_TRUE(Released(in, BUTTON_A));
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_TRUE(AnyPress(in));
    EXPECT_EQ(in.button, 30);
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_TRUE(IsQuit(in));
    EXPECT_FALSE(ReadInput(&in));
}

}  // namespace

// --- The desktop's additions: the mouse, commands, window keys ------------

namespace {

// Builds a mouse button event. SDL 1.2 reports the wheel as buttons too, so wheel steps are made
// here as well. Positions are cast to Uint16, so they must not be negative: -1 would become 65535.
SDL_Event MouseButton(Uint8 type, int button, int x, int y)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = type;
    e.button.button = (Uint8)button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = (Uint16)x;
    e.button.y = (Uint16)y;
    return e;
}

// The position is unsigned but the relative movement is signed. With xrel and yrel both 0 the
// event stands for a pointer that has not moved, which ReadInput is expected to pass over.
SDL_Event Motion(int x, int y, int xrel, int yrel)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = (Uint16)x;
    e.motion.y = (Uint16)y;
    e.motion.xrel = (Sint16)xrel;
    e.motion.yrel = (Sint16)yrel;
    return e;
}

// Adds the pointer's own state to the clean-up: the picture's place and scale, and the remembered
// device, would otherwise carry over into the next test.
class PointerEvents : public InputEvents {
protected:
    void TearDown() override
    {
        // No offset and a scale of 1 make window and picture coordinates the same.
        SetPointerPicture(0, 0, 1);
        ForgetLastInputDevice();
        // This override replaces the base's TearDown, so the base must be called by name or SDL
        // would stay up.
        InputEvents::TearDown();
    }
};

}  // namespace

TEST_F(InputEvents, HomeAndEndAreOtherKeysThatCarryTheirCommand)
{
    const struct {
        SDLKey key;
        int command;
    } keys[] = {{SDLK_HOME, COMMAND_FIRST}, {SDLK_END, COMMAND_LAST}, {SDLK_a, COMMAND_NONE}};
    for (const auto &k : keys) {
        Push(harness::KeyPress(k.key));
        Input in;
        ASSERT_TRUE(ReadInput(&in));
        EXPECT_EQ(INPUT_OTHER_KEY, in.kind);
        EXPECT_TRUE(AnyPress(in));
        EXPECT_EQ(k.command, in.command);
        // Both commands are asked of every key, so Home must answer to COMMAND_FIRST and not to
        // COMMAND_LAST, End the other way round, and A to neither.
        EXPECT_EQ(k.command == COMMAND_FIRST, IsCommand(in, COMMAND_FIRST));
        EXPECT_EQ(k.command == COMMAND_LAST, IsCommand(in, COMMAND_LAST));
    }
    // Tab carries the selector's map.
    Push(harness::KeyPress(SDLK_TAB));
    Input tab;
    ASSERT_TRUE(ReadInput(&tab));
    EXPECT_TRUE(IsCommand(tab, COMMAND_OVERVIEW));
    // A button's key never carries a command.
    Push(harness::KeyPress(SDLK_RETURN));
    Input in;
    ASSERT_TRUE(ReadInput(&in));
    // Asking for COMMAND_NONE must not match a button's press either.
    EXPECT_FALSE(IsCommand(in, COMMAND_NONE));
}

TEST_F(PointerEvents, ClicksTheWheelAndMotionArriveInThePicturesOwnPixels)
{
    struct Case {
        const char *what;
        int offsetX, offsetY, scale;
        SDL_Event event;
        int kind, button, x, y;  // kind -1: passed over
    };
    // The offset comes off first, then the scale divides: 120 - 20 = 100 and 74 - 24 = 50; at
    // scale 2, 201 becomes 100 and 99 becomes 49. The scaled border row guards the rounding: 19 -
    // 20 = -1, and C++ divides -1 by 2 to 0, which would put the border in the picture's first
    // column. It must stay -1.
    const Case cases[] = {
        {"left click", 0, 0, 1, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), INPUT_CLICK, MOUSE_LEFT,
         100, 50},
        {"right click", 0, 0, 1, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 239), INPUT_CLICK, MOUSE_RIGHT,
         0, 239},
        {"middle click", 0, 0, 1, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 6), INPUT_CLICK,
         MOUSE_MIDDLE, 5, 6},
        {"wheel away", 0, 0, 1, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 7, 8), INPUT_WHEEL, WHEEL_BACK,
         7, 8},
        {"wheel toward", 0, 0, 1, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, 7, 8), INPUT_WHEEL, WHEEL_ON,
         7, 8},
        {"motion", 0, 0, 1, Motion(30, 40, 2, 0), INPUT_POINTER_MOVE, -1, 30, 40},
        {"on a TV the picture's offset is taken away", 20, 24, 1,
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 74), INPUT_CLICK, MOUSE_LEFT, 100, 50},
        {"the TV's border lies left of and above the picture", 20, 24, 1, Motion(19, 23, 1, 1), INPUT_POINTER_MOVE,
         -1, -1, -1},
        {"a scaled picture is divided down", 0, 0, 2, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 201, 99),
         INPUT_CLICK, MOUSE_LEFT, 100, 49},
        {"scaled and moved: the border is never the first column", 20, 24, 2, Motion(19, 23, 1, 1),
         INPUT_POINTER_MOVE, -1, -1, -1},
        {"a button coming up", 0, 0, 1, MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1), -1, 0, 0, 0},
        {"the wheel's release", 0, 0, 1, MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELUP, 1, 1), -1, 0, 0, 0},
        {"a resting pointer reported again", 0, 0, 1, Motion(30, 40, 0, 0), -1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the read, and again for every row, so no row inherits the picture of the one
        // before.
        SetPointerPicture(c.offsetX, c.offsetY, c.scale);
        Push(c.event);
        Input in;
        if (c.kind < 0) {
            EXPECT_FALSE(ReadInput(&in));
            continue;
        }
        ASSERT_TRUE(ReadInput(&in));
        EXPECT_EQ(c.kind, in.kind);
        EXPECT_EQ(DEVICE_MOUSE, in.device);
        // A motion row has -1 here and its button is not compared. Wheel rows are compared
        // whatever the sign of their step.
        if (c.button >= 0 || c.kind == INPUT_WHEEL) {
            EXPECT_EQ(c.button, in.button);
        }
        EXPECT_EQ(c.x, in.x);
        EXPECT_EQ(c.y, in.y);
        EXPECT_EQ(c.kind == INPUT_CLICK, AnyPress(in)) << "only clicks are presses";
        // A click also fills the button field, yet its WheelStep must be 0.
        EXPECT_EQ(c.kind == INPUT_WHEEL ? c.button : 0, WheelStep(in));
        EXPECT_FALSE(ReadInput(&in));
    }
}

// The rectangle includes its left and top edges and excludes its right one: with x 79 and width
// 162, columns 79 to 240 are inside, while 78 and 241 are not.
TEST_F(PointerEvents, PointerInTakesTheRectangleWithItsTopLeftCorner)
{
    Input in = {INPUT_CLICK, MOUSE_LEFT, DEVICE_MOUSE, 79, 73, COMMAND_NONE};
    EXPECT_TRUE(PointerIn(in, 79, 73, 162, 40));
    in.x = 78;
    EXPECT_FALSE(PointerIn(in, 79, 73, 162, 40));
    // The last pixel inside, at 240, 112.
    in.x = 79 + 161;
    in.y = 73 + 39;
    EXPECT_TRUE(PointerIn(in, 79, 73, 162, 40));
    in.x = 79 + 162;
    EXPECT_FALSE(PointerIn(in, 79, 73, 162, 40));
    in = {INPUT_PRESS, 0, DEVICE_KEYBOARD, 100, 100, COMMAND_NONE};  // a key has no place
    // The point 100, 100 lies within this rectangle, so the answer must come from the input being
    // a key and not from its position.
    EXPECT_FALSE(PointerIn(in, 0, 0, 320, 240));
}

TEST_F(PointerEvents, TheLastDeviceFollowsThePlayer)
{
    // With no device remembered the answer is DEVICE_BUTTONS, the same as after
    // ForgetLastInputDevice at the end.
    EXPECT_EQ(DEVICE_BUTTONS, LastInputDevice());
    // Each step's device differs from the one before it, so an answer that failed to update would
    // show at once.
    const struct {
        SDL_Event event;
        int device;
    } steps[] = {
        {Motion(10, 10, 1, 0), DEVICE_MOUSE},
        {harness::ButtonPress(BUTTON_A), DEVICE_BUTTONS},
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 1, 1), DEVICE_MOUSE},
        {harness::KeyPress(SDLK_a), DEVICE_KEYBOARD},
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1), DEVICE_MOUSE},
    };
    for (const auto &step : steps) {
        Push(step.event);
        Input in;
        ASSERT_TRUE(ReadInput(&in));
        EXPECT_EQ(step.device, in.device);
        EXPECT_EQ(step.device, LastInputDevice());
    }
    // Closing the window is no device's: the last one stays, and the quit says which it was.
    Push(harness::QuitEvent());
    Input in;
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_TRUE(IsQuit(in));
    // The mouse is left over from the click that ended the steps.
    EXPECT_EQ(DEVICE_MOUSE, LastInputDevice());
    ForgetLastInputDevice();
    EXPECT_EQ(DEVICE_BUTTONS, LastInputDevice());
}

// On the web page's touch screen the pointer is a finger, and so are the
// keys of the page's own buttons; every other key is still a keyboard's.
TEST_F(PointerEvents, OnATouchScreenTapsAndThePagesButtonsAreTheFingers)
{
    // The fixture's TearDown does not reset this, so the test turns it off itself further down.
    SetTouchScreen(true);
    // Return between Escape and Backspace must go back to the keyboard: the device is decided key
    // by key, and an earlier touch does not stick.
    const struct {
        SDL_Event event;
        int device;
    } steps[] = {
        {Motion(10, 10, 1, 0), DEVICE_TOUCH},
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1), DEVICE_TOUCH},
        {harness::KeyPress(SDLK_a), DEVICE_KEYBOARD},
        {harness::KeyPress(SDLK_ESCAPE), DEVICE_TOUCH},     // Back
        {harness::KeyPress(SDLK_RETURN), DEVICE_KEYBOARD},
        {harness::KeyPress(SDLK_BACKSPACE), DEVICE_TOUCH},  // Undo
        {harness::KeyPress(SDLK_r), DEVICE_TOUCH},          // Restart
        {harness::KeyPress(SDLK_TAB), DEVICE_TOUCH},        // Levels
        {harness::KeyPress(SDLK_g), DEVICE_TOUCH},          // Hint
        {harness::ButtonPress(BUTTON_A), DEVICE_BUTTONS},
    };
    for (const auto &step : steps) {
        Push(step.event);
        Input in;
        ASSERT_TRUE(ReadInput(&in));
        EXPECT_EQ(step.device, in.device);
        EXPECT_EQ(step.device, LastInputDevice());
    }
    SetTouchScreen(false);
    // The same key that counted as touch above is the keyboard's once the switch is off.
    Push(harness::KeyPress(SDLK_ESCAPE));
    Input in;
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_EQ(DEVICE_KEYBOARD, in.device);
    ForgetLastInputDevice();
}
