// Which sounds the menus, the credits and the congratulations make, and that
// a game without an audio device makes no mixer call at all.
#include <gtest/gtest.h>

#include "app/state.h"
#include "assets/sound.h"
#include "harness/harness.h"
#include "menu_fixtures.h"
#include "platform/buttons.h"
#include "screens/menus.h"
#include "screens/screens.h"

using namespace menutest;
using harness::At;
using harness::ButtonPress;
using harness::KeyPress;

namespace {

class MenuSounds : public ScreenTest {};

// A walk through every screen of this group that can make a sound.
void WalkTheMenus()
{
    At(1, KeyPress(SDLK_DOWN));
    At(2, ButtonPress(BUTTON_UP));
    At(3, KeyPress(SDLK_RETURN));
    harness::RunScreen(TitleScreen, STATE_TITLE, 20);
    At(1, ButtonPress(BUTTON_RIGHT));
    At(2, ButtonPress(BUTTON_A));
    harness::RunScreen(GameTypeMenuScreen, STATE_GAME_TYPE_MENU, 20);
    At(1, KeyPress(SDLK_LEFT));
    At(2, KeyPress(SDLK_SPACE));
    harness::RunScreen(LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU, 20);
    harness::RunScreen(CreditsScreen, STATE_CREDITS, 20);
    At(2, ButtonPress(BUTTON_B));
    harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 20);
}

}  // namespace

TEST_F(MenuSounds, MovesChoicesMusicAndCongratulationsAreHeard)
{
    ASSERT_EQ(SoundOn, 1);
    harness::SoundRecorder sounds;
    WalkTheMenus();
    EXPECT_EQ(sounds.Count("PlayChannel", SOUND_MENU), 4);    // down, up, right, left
    EXPECT_EQ(sounds.Count("PlayChannel", SOUND_SELECT), 3);  // one choice per menu
    EXPECT_EQ(sounds.Count("PlayChannel", SOUND_CONGRATS), 1);
    EXPECT_GE(sounds.Count("PlayMusic", MUSIC_TITLE), 1);
    EXPECT_EQ(sounds.Count("PlayMusic", MUSIC_GAME), 0);
    EXPECT_EQ(sounds.Count("FadeOutMusic", -1), 0);
}

TEST_F(MenuSounds, WithoutAnAudioDeviceNothingIsPlayed)
{
    SoundOn = 0;
    harness::SoundRecorder sounds;
    WalkTheMenus();
    EXPECT_TRUE(sounds.calls().empty()) << sounds.calls().front().call;
    // The menus still work without sound.
    EXPECT_EQ(GameType, GAME_SLIDING);
    EXPECT_EQ(LevelType, LEVEL_EASY);

    Menu title(TITLE_MENU, 1);
    title.Next();
    Menu game(GAME_TYPE_MENU, 0);
    game.Previous();
    EXPECT_TRUE(sounds.calls().empty());
}
