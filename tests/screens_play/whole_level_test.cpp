// A whole level of each game type, through the three screens as the state
// loop runs them: the selector starts it, the play screen plays it to the
// end with the player's presses, the level-completed screen records the
// progress, and the selector then finds the set finished.
#include "play_fixtures.h"

namespace {

using namespace playtest;
using harness::At;
using harness::RunScreen;

struct WholeLevel {
    const char *name;
    int gameType;
    Cells level;
    // The player's presses, one per frame of the play screen.
    std::vector<SDL_Event> presses;
    int moves;
};

class WholeLevels : public GameTest {};

TEST_F(WholeLevels, EachGameTypeFromSelectorToCongratulations)
{
    const WholeLevel levels[] = {
        {"rotating", GAME_ROTATING, RotatingLevel(),
         {Button(BUTTON_B), Button(BUTTON_RIGHT), Button(BUTTON_A)}, 2},
        {"sliding", GAME_SLIDING, SlidingLevel(),
         {Key(SDLK_RIGHT), Key(SDLK_RIGHT), Key(SDLK_UP), Key(SDLK_SPACE)}, 1},
        {"sliding and rotating", GAME_SLIDING_ROTATING, SlideRotateLevel(),
         {Button(BUTTON_RIGHT), Button(BUTTON_X), Button(BUTTON_UP), Button(BUTTON_RIGHT), Button(BUTTON_Y)}, 2},
    };
    for (const WholeLevel &l : levels)
        WriteLevel(l.gameType, "tutorial", 1, l.level);
    Start();

    for (const WholeLevel &l : levels) {
        SCOPED_TRACE(l.name);
        Choose(l.gameType, LEVEL_TUTORIAL, 1);
        Progress[l.gameType][LEVEL_TUTORIAL] = 1;

        // The selector shows level 1, open; START plays it.
        At(3, Button(BUTTON_START));
        RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 50);
        ASSERT_EQ(STATE_GAME, GameState);
        EXPECT_TRUE(BoardHolds(l.level));

        // Play: one press a frame once the screen has faded in.
        for (size_t i = 0; i < l.presses.size(); i++)
            At(15 + (int)i, l.presses[i]);
        harness::RunResult play = RunScreen(PlayScreen, STATE_GAME, 50, true);
        ASSERT_EQ(STATE_LEVEL_DONE, GameState);
        EXPECT_EQ(15 + (int)l.presses.size(), play.frames) << "solved on the frame of the last press";
        EXPECT_TRUE(GameBoard->IsSolved());
        // The last frame shows the counter of the moves made.
        harness::Frame panel = ComposeBackWithText(PlayPanel(SetLevelFacts(l.gameType, LEVEL_TUTORIAL, 1), l.moves, HintsFor(LastInputDevice())));
        EXPECT_EQ(0, DiffCount(panel, play.captured.back(), PANEL_X, 0, 320, 240));
        KeepFrame(play.captured.back(), std::string("whole-") + GameDir(l.gameType));

        // Level completed: a press after the letters have come down.
        At(30, Button(BUTTON_B));
        harness::RunResult done = RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 200);
        ASSERT_EQ(STATE_LEVEL_SELECT, GameState);
        EXPECT_EQ(62, done.frames);
        EXPECT_EQ(2, LevelNumber);
        EXPECT_EQ(2, Progress[l.gameType][LEVEL_TUTORIAL]);

        // No level 2: the set is finished and the progress goes back to 1.
        harness::RunResult select = RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 50);
        EXPECT_EQ(STATE_CONGRATULATIONS, GameState);
        EXPECT_EQ(0, select.frames);
        EXPECT_EQ(1, Progress[l.gameType][LEVEL_TUTORIAL]);
    }
}

TEST_F(WholeLevels, AbandonedLevelIsReloadedFromItsFile)
{
    WriteLevel(GAME_ROTATING, "easy", 1, RotatingLevel());
    Start();
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    At(1, Key(SDLK_RETURN));
    RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 50);
    ASSERT_EQ(STATE_GAME, GameState);

    At(1, Button(BUTTON_B));  // the source turns
    At(2, Button(BUTTON_SELECT));
    RunScreen(PlayScreen, STATE_GAME, 50);
    ASSERT_EQ(STATE_LEVEL_SELECT, GameState);
    EXPECT_FALSE(BoardHolds(RotatingLevel()));

    harness::RunResult r = RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 2);
    EXPECT_EQ(2, r.frames);
    EXPECT_TRUE(BoardHolds(RotatingLevel())) << "back at the level's start";
    EXPECT_EQ(1, LevelNumber);
}

}  // namespace
