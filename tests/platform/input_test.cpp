// What the screens receive for each SDL event: the keyboard's keys as the
// handheld's buttons, "another key", the window closing, and the events
// that mean nothing to the game passed over without hiding the ones after.
#include <gtest/gtest.h>

#include <string.h>

#include "platform/buttons.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"

namespace {

class InputEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0);
        ASSERT_NE(SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE), nullptr);
        PadLayoutAnswer = 0;
        Input stale;
        while (ReadInput(&stale)) {
        }
    }
    void TearDown() override
    {
        PadLayoutAnswer = -1;
        SDL_Quit();
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 0); }
    static SDL_Event Key(Uint8 type, SDLKey key)
    {
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        return e;
    }
    static SDL_Event Joy(Uint8 type, int button)
    {
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = type;
        e.jbutton.button = (Uint8)button;
        e.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        return e;
    }
};

struct KeyCase {
    SDLKey key;
    int button;  // -1: another key
};
const KeyCase kKeys[] = {
    {SDLK_UP, BUTTON_UP},         {SDLK_DOWN, BUTTON_DOWN},       {SDLK_LEFT, BUTTON_LEFT},
    {SDLK_RIGHT, BUTTON_RIGHT},   {SDLK_RETURN, BUTTON_B},        {SDLK_SPACE, BUTTON_B},
    {SDLK_ESCAPE, BUTTON_SELECT}, {SDLK_PAGEUP, BUTTON_L},        {SDLK_PAGEDOWN, BUTTON_R},
    {SDLK_KP_PLUS, BUTTON_VOL_UP}, {SDLK_KP_MINUS, BUTTON_VOL_DOWN},
    {SDLK_a, -1},                 {SDLK_F1, -1},                  {SDLK_TAB, -1},
};

TEST_F(InputEvents, KeysArriveAsTheButtonsTheyStandForOrAsAnotherKey)
{
    for (const KeyCase &c : kKeys) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        Push(Key(SDL_KEYDOWN, c.key));
        Push(Key(SDL_KEYUP, c.key));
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

TEST_F(InputEvents, ButtonsQuitAndIgnoredEventsInTheirOrder)
{
    SDL_Event motion;
    memset(&motion, 0, sizeof motion);
    motion.type = SDL_JOYAXISMOTION;
    Push(Joy(SDL_JOYBUTTONDOWN, BUTTON_A));
    Push(motion);
    Push(Joy(SDL_JOYBUTTONUP, BUTTON_A));
    Push(Joy(SDL_JOYBUTTONDOWN, 30));  // a button no screen names is still a press
    SDL_Event quit;
    memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    Push(quit);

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
