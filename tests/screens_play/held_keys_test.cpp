// A direction held down across a change of screen: the screen that opens
// takes it as held since before it opened and does not step with it; only a
// new press (after the key came up) steps, and repeats while held. The game's
// own state loop runs the screens one after the other, as in play.
#include "play_fixtures.h"

#include "app/level_files.h"

namespace {

using namespace playtest;
using harness::At;

class HeldKeys : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (int n = 1; n <= 15; n++) {
            WriteLevel(GAME_ROTATING, "tutorial", n, RotatingLevel());
            WriteLevel(GAME_ROTATING, "easy", n, RotatingLevel());
        }
        Start();
    }
};

struct HeldCase {
    const char *what;
    int state;           // the screen the run starts on
    int levelType, levelNumber;
    SDLKey direction;    // held from frame 20 to frame 150
    SDL_Event ending;    // pressed at frame 22 (or the direction's own press ends the screen)
    bool directionEnds;  // the direction's own press ends the screen
    int levelType2;      // the set the selector then shows
    int shown;           // the level it shows while the key stays held
    int stepped;         // after a new press of the key
    int repeated;        // after it has been held a while
};

TEST_F(HeldKeys, ADirectionHeldAcrossAScreenChangeStepsOnlyWhenPressedAgain)
{
    const HeldCase cases[] = {
        {"Right held as Level Completed is acknowledged: the selector shows level 2", STATE_LEVEL_DONE,
         LEVEL_TUTORIAL, 1, SDLK_RIGHT, Key(SDLK_RIGHT), true, LEVEL_TUTORIAL, 2, 3, 15},
        {"Right held in the level-type menu as Return chooses: the selector stays on level 1",
         STATE_LEVEL_TYPE_MENU, LEVEL_TUTORIAL, 1, SDLK_RIGHT, Key(SDLK_RETURN), false, LEVEL_EASY, 1, 2, 15},
        {"Left held in level 3 as Escape leaves it: the selector stays on level 3", STATE_GAME, LEVEL_TUTORIAL, 3,
         SDLK_LEFT, Key(SDLK_ESCAPE), false, LEVEL_TUTORIAL, 3, 2, 1},
    };
    for (const HeldCase &c : cases) {
        SCOPED_TRACE(c.what);
        Choose(GAME_ROTATING, c.levelType, c.levelNumber);
        Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 3;
        Progress[GAME_ROTATING][LEVEL_EASY] = 1;
        if (c.state == STATE_LEVEL_DONE) {
            ASSERT_TRUE(LoadLevelFile(GAME_ROTATING, LEVEL_TUTORIAL, 1, GameBoard));
            Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 1;
        } else if (c.state == STATE_GAME) {
            ASSERT_TRUE(LoadLevelFile(GAME_ROTATING, c.levelType, c.levelNumber, GameBoard));
        }
        // On the level-completed screen the letters have come to rest by
        // frame 30: the direction's press there acknowledges.
        const int down = c.directionEnds ? 30 : 20;
        At(down, harness::KeyPress(c.direction));
        if (!c.directionEnds)
            At(22, c.ending);
        At(150, harness::KeyRelease(c.direction));
        // Pressed again, and held.
        At(170, harness::KeyPress(c.direction));
        At(300, harness::KeyRelease(c.direction));
        std::vector<int> levels, states;
        harness::OnFrame([&](int) {
            levels.push_back(LevelNumber);
            states.push_back(GameState);
        });
        harness::RunResult r = harness::RunGame(c.state, 290);
        harness::OnFrame(nullptr);
        ASSERT_EQ(290, r.frames);
        ASSERT_EQ(STATE_LEVEL_SELECT, states[100]);
        EXPECT_EQ(c.levelType2, LevelType);
        // Held all the while the selector showed, and let go.
        int moved = -1;
        for (int f = 100; f < 170 && moved < 0; f++)
            if (levels[f] != c.shown)
                moved = f;
        EXPECT_EQ(-1, moved) << "level " << levels[moved < 0 ? 0 : moved];
        // A new press steps once at once, then again and again while held.
        EXPECT_EQ(c.stepped, levels[171]);
        EXPECT_EQ(c.repeated, levels[289]);
    }
}

}  // namespace
