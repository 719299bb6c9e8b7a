// desktop.dat is saved as the settings are: the new file reaches the storage
// before it takes the old one's place, and the folder after the rename.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/fullscreen.h"
#include "platform/input.h"
#include "save_calls.h"

TEST(DesktopSave, TheFullscreenSwitchIsSavedDurably)
{
    harness::RunDir dir;
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    ASSERT_NE(SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE), nullptr);
    ForgetFullscreen();
    Input in;
    while (ReadInput(&in)) {
    }
    dir.Write("desktop.dat", "Fullscreen=0\n");
    SDL_Event f11 = harness::KeyPress(SDLK_F11);
    ASSERT_EQ(SDL_PushEvent(&f11), 0);
    savecalls::StartRecording();
    EXPECT_FALSE(ReadInput(&in));
    EXPECT_EQ((std::vector<std::string>{"fsync desktop.dat.tmp", "rename desktop.dat.tmp desktop.dat", "fsync ."}),
              savecalls::StopRecording());
    EXPECT_TRUE(FullscreenOn());
    EXPECT_EQ("Fullscreen=1\n", dir.Read("desktop.dat"));
    EXPECT_FALSE(dir.Exists("desktop.dat.tmp"));
    ForgetFullscreen();
    SDL_Quit();
}
