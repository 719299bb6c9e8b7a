// A real pad through the whole SDL chain: a virtual joystick attached to the
// SDL2 library underneath SDL 1.2, opened by the game's own OpenButtons,
// pressed button by button, read through PollInput.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "app/state.h"
#include "harness/harness.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"
#include "screens/screens.h"

namespace {

// SDL2's description of a virtual joystick (SDL_VirtualJoystickDesc, version 1).
struct VirtualJoystickDesc {
    Uint16 version;
    Uint16 type;
    Uint16 naxes;
    Uint16 nbuttons;
    Uint16 nhats;
    Uint16 vendor_id;
    Uint16 product_id;
    Uint16 padding;
    Uint32 button_mask;
    Uint32 axis_mask;
    const char *name;
    void *userdata;
    void *callbacks[6];
};
const Uint16 kJoystickTypeGameController = 1;
const int kStandardButtons = 15;  // A to d-pad right
const int kStandardAxes = 6;      // two sticks, two triggers

// A pad SDL knows, made in SDL2 before SDL 1.2 starts.
class VirtualPad {
public:
    bool Attach()
    {
        sdl2_ = dlopen("libSDL2-2.0.so.0", RTLD_NOW);
        if (!sdl2_)
            return false;
        auto attach = reinterpret_cast<int (*)(const VirtualJoystickDesc *)>(dlsym(sdl2_, "SDL_JoystickAttachVirtualEx"));
        if (!attach)
            return false;
        VirtualJoystickDesc desc;
        memset(&desc, 0, sizeof desc);
        desc.version = 1;
        desc.type = kJoystickTypeGameController;
        desc.naxes = kStandardAxes;
        desc.nbuttons = kStandardButtons;
        desc.button_mask = (1u << kStandardButtons) - 1;
        desc.axis_mask = (1u << kStandardAxes) - 1;
        desc.name = "Plumbix Test Pad";
        index_ = attach(&desc);
        return index_ >= 0;
    }

    // After SDL_Init: holds SDL2's handle of the pad to move its buttons.
    bool Open()
    {
        auto open = reinterpret_cast<void *(*)(int)>(dlsym(sdl2_, "SDL_JoystickOpen"));
        joystick_ = open(index_);
        return joystick_ != nullptr;
    }

    void Set(int button, bool down)
    {
        auto set = reinterpret_cast<int (*)(void *, int, Uint8)>(dlsym(sdl2_, "SDL_JoystickSetVirtualButton"));
        ASSERT_EQ(set(joystick_, button, down ? 1 : 0), 0);
    }

    // Before SDL_Quit.
    void Detach()
    {
        if (joystick_)
            reinterpret_cast<void (*)(void *)>(dlsym(sdl2_, "SDL_JoystickClose"))(joystick_);
        joystick_ = nullptr;
        if (index_ >= 0)
            reinterpret_cast<int (*)(int)>(dlsym(sdl2_, "SDL_JoystickDetachVirtual"))(index_);
        index_ = -1;
    }

private:
    void *sdl2_ = nullptr;
    void *joystick_ = nullptr;
    int index_ = -1;
};

std::vector<SDL_Event> PollButtons()
{
    std::vector<SDL_Event> events;
    SDL_Event e;
    while (PollInput(&e)) {
        if (e.type == SDL_JOYBUTTONDOWN || e.type == SDL_JOYBUTTONUP)
            events.push_back(e);
    }
    return events;
}

// SDL 1.2 brought up under the dummy drivers with the virtual pad as
// joystick 0; `standardLayout` is what the launcher asks of sdl12-compat.
class VirtualPadTest : public testing::Test {
protected:
    // Environment for sdl12-compat and SDL2, then the virtual pad; false
    // when this SDL cannot make virtual joysticks.
    bool Attach(bool standardLayout)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The dummy video driver never has the focus that pad events wait for.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        if (standardLayout)
            setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 1);
        else
            unsetenv("SDL12COMPAT_USE_GAME_CONTROLLERS");
        return pad_.Attach();
    }

    bool Start()
    {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0 || !SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE))
            return false;
        started_ = true;
        if (!OpenButtons(&joystick_) || !joystick_ || !pad_.Open())
            return false;
        PollButtons();
        return true;
    }

    void Stop()
    {
        if (!started_)
            return;
        CloseButtons(joystick_);
        joystick_ = nullptr;
        pad_.Detach();
        SDL_Quit();
        started_ = false;
    }

    void TearDown() override
    {
        Stop();
        unsetenv("SDL12COMPAT_USE_GAME_CONTROLLERS");
    }

    // Presses and releases one pad button; what the screens get.
    std::vector<SDL_Event> PressAndRelease(int button)
    {
        pad_.Set(button, true);
        std::vector<SDL_Event> got = PollButtons();
        pad_.Set(button, false);
        std::vector<SDL_Event> up = PollButtons();
        got.insert(got.end(), up.begin(), up.end());
        return got;
    }

    VirtualPad pad_;
    SDL_Joystick *joystick_ = nullptr;
    bool started_ = false;
};

struct Expected {
    int pad;
    int handheld;  // -1: the screens see nothing
};
const Expected kExpected[] = {
    {PAD_A, BUTTON_X},
    {PAD_B, BUTTON_B},
    {PAD_X, BUTTON_A},
    {PAD_Y, BUTTON_Y},
    {PAD_BACK, BUTTON_SELECT},
    {PAD_GUIDE, -1},
    {PAD_START, BUTTON_START},
    {PAD_LEFT_STICK, -1},
    {PAD_RIGHT_STICK, -1},
    {PAD_LEFT_SHOULDER, BUTTON_L},
    {PAD_RIGHT_SHOULDER, BUTTON_R},
    {PAD_DPAD_UP, BUTTON_UP},
    {PAD_DPAD_DOWN, BUTTON_DOWN},
    {PAD_DPAD_LEFT, BUTTON_LEFT},
    {PAD_DPAD_RIGHT, BUTTON_RIGHT},
};

// Twice in one process: the second start must find the pad's events again.
TEST_F(VirtualPadTest, PadButtonsArriveAsHandheldButtons)
{
    for (int round = 0; round < 2; round++) {
        if (!Attach(true))
            GTEST_SKIP() << "no virtual joysticks in this SDL";
        ASSERT_TRUE(Start()) << SDL_GetError();
        EXPECT_TRUE(StandardPadOpen());
        for (const Expected &c : kExpected) {
            std::vector<SDL_Event> got = PressAndRelease(c.pad);
            if (c.handheld < 0) {
                EXPECT_TRUE(got.empty()) << "round " << round << " pad button " << c.pad;
                continue;
            }
            ASSERT_EQ(got.size(), 2u) << "round " << round << " pad button " << c.pad;
            EXPECT_EQ(got[0].type, SDL_JOYBUTTONDOWN);
            EXPECT_EQ(got[0].jbutton.button, c.handheld) << "pad button " << c.pad;
            EXPECT_EQ(got[1].type, SDL_JOYBUTTONUP);
            EXPECT_EQ(got[1].jbutton.button, c.handheld) << "pad button " << c.pad;
        }
        Stop();
    }
}

// A joystick SDL does not present in the standard layout (as the handheld's
// own buttons) keeps its numbers.
TEST_F(VirtualPadTest, JoystickInItsOwnLayoutKeepsItsNumbers)
{
    if (!Attach(false))
        GTEST_SKIP() << "no virtual joysticks in this SDL";
    ASSERT_TRUE(Start()) << SDL_GetError();
    EXPECT_FALSE(StandardPadOpen());
    for (int b = 0; b < kStandardButtons; b++) {
        std::vector<SDL_Event> got = PressAndRelease(b);
        ASSERT_EQ(got.size(), 2u) << "button " << b;
        EXPECT_EQ(got[0].jbutton.button, b);
        EXPECT_EQ(got[1].jbutton.button, b);
    }
}

// The whole game: its own start-up opens the pad, and the title menu obeys
// it as the handheld. D-pad down then the bottom face button choose Credits;
// untranslated, the same pad numbers would be the handheld's A and Play.
TEST(VirtualPadGame, TheTitleMenuObeysThePad)
{
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 1);
    VirtualPad pad;
    if (!pad.Attach()) {
        unsetenv("SDL12COMPAT_USE_GAME_CONTROLLERS");
        GTEST_SKIP() << "no virtual joysticks in this SDL";
    }
    harness::RunDir dir;
    ASSERT_TRUE(harness::StartGame());
    ASSERT_TRUE(pad.Open());
    EXPECT_TRUE(StandardPadOpen());
    const int presses[] = {PAD_DPAD_DOWN, PAD_A};
    harness::OnFrame([&](int frame) {
        // Each button goes down after one frame and up after the next.
        if (frame < 4)
            pad.Set(presses[frame / 2], frame % 2 == 0);
    });
    harness::RunResult run = harness::RunScreen(TitleScreen, STATE_TITLE, 30);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(GameState, STATE_CREDITS);
    pad.Detach();
    harness::StopGame();
    unsetenv("SDL12COMPAT_USE_GAME_CONTROLLERS");
}

}  // namespace
