// The play screen: the cursor, the moves of each game type, the move counter
// in the panel, the solved test, leaving the level, sounds and music, and a
// skin switch in the middle of a level.
#include "play_fixtures.h"

namespace {

using namespace playtest;
using harness::At;
using harness::RunScreen;

class Play : public GameTest {
protected:
    harness::RunResult Run(int maxFrames, bool capture = false)
    {
        return RunScreen(PlayScreen, STATE_GAME, maxFrames, capture);
    }
    // The expected picture of the play screen for the board as it is now.
    harness::Frame Expected(int cursorX, int cursorY, int moves)
    {
        bool arrows = GameType != GAME_ROTATING;
        return ComposePlayFrame(PlayPanel(SetLevelFacts(GameType, LevelType, LevelNumber), moves, HintsFor(LastInputDevice())), cursorX, cursorY, arrows);
    }
    static void Schedule(int frame, std::initializer_list<SDL_Event> events)
    {
        for (const SDL_Event &e : events)
            At(frame, e);
    }
};


// Tiles at the four edges of the grid in line with the source.
Cells EdgeLevel()
{
    return {{{4, 4}, SOURCE_STRAIGHT_UP}, {{0, 4}, 16}, {{9, 4}, 16}, {{4, 0}, 15}, {{4, 9}, 15}};
}

TEST_F(Play, CursorStartsOnTheSourceAndWrapsOnEachAxis)
{
    Start();
    struct Controls {
        const char *name;
        SDL_Event up, down, left, right, turn;
    } sets[] = {
        {"buttons", Button(BUTTON_UP), Button(BUTTON_DOWN), Button(BUTTON_LEFT), Button(BUTTON_RIGHT),
         Button(BUTTON_B)},
        {"keys", Key(SDLK_UP), Key(SDLK_DOWN), Key(SDLK_LEFT), Key(SDLK_RIGHT), Key(SDLK_SPACE)},
    };
    for (const Controls &c : sets) {
        SCOPED_TRACE(c.name);
        Load(GAME_ROTATING, EdgeLevel());
        // After the fade-in (15 frames), one group of presses a frame.
        // Five steps left from column 4 pass column 0 and land on 9.
        Schedule(16, {c.left, c.left, c.left, c.left, c.left, c.turn});
        // Right from column 9 lands on 0.
        Schedule(17, {c.right, c.turn});
        // Back to column 4, then five steps up from row 4 land on row 9.
        Schedule(18, {c.right, c.right, c.right, c.right, c.up, c.up, c.up, c.up, c.up, c.turn});
        // Down from row 9 lands on row 0.
        Schedule(19, {c.down, c.turn});
        std::vector<int> turned;
        harness::OnFrame([&](int frame) {
            const int cells[][2] = {{9, 4}, {0, 4}, {4, 9}, {4, 0}};
            if (frame >= 16 && frame <= 19)
                turned.push_back(GameBoard->tiles[cells[frame - 16][0]][cells[frame - 16][1]]);
        });
        harness::RunResult r = Run(21, true);
        EXPECT_EQ((std::vector<int>{15, 15, 16, 16}), turned);
        EXPECT_EQ(SOURCE_STRAIGHT_UP, GameBoard->tiles[4][4]);
        ASSERT_EQ(21u, r.captured.size());
        EXPECT_EQ(0, DiffCount(Expected(4, 0, 4), r.captured.back()));
        harness::OnFrame(nullptr);
    }
}

TEST_F(Play, ActionButtonsTurnCounterClockwiseAndClockwise)
{
    Start();
    Load(GAME_ROTATING, {{{4, 4}, SOURCE_STRAIGHT_SIDE}, {{5, 4}, 11}});
    At(1, Button(BUTTON_RIGHT));
    const SDL_Event presses[] = {Button(BUTTON_A), Button(BUTTON_X), Button(BUTTON_B),
                                 Button(BUTTON_Y), Key(SDLK_SPACE),  Key(SDLK_RETURN)};
    for (int i = 0; i < 6; i++)
        At(2 + i, presses[i]);
    std::vector<int> tiles;
    harness::OnFrame([&](int frame) {
        if (frame >= 2)
            tiles.push_back(GameBoard->tiles[5][4]);
    });
    harness::SoundRecorder sounds;
    harness::RunResult r = Run(24, true);
    // A and X turn counter-clockwise (11 -> 12 -> 13), B, Y, space and return clockwise.
    ASSERT_GE(tiles.size(), 6u);
    EXPECT_EQ((std::vector<int>{12, 13, 12, 11, 14, 13}), std::vector<int>(tiles.begin(), tiles.begin() + 6));
    EXPECT_EQ(6, sounds.Count("PlayChannel", SOUND_ROTATE));
    EXPECT_EQ(0, DiffCount(Expected(5, 4, 6), r.captured.back()));
}

TEST_F(Play, OtherInputsDoNothing)
{
    Start();
    Load(GAME_ROTATING, EdgeLevel());
    Schedule(1, {Button(BUTTON_UP_LEFT), Button(BUTTON_DOWN_LEFT), Button(BUTTON_DOWN_RIGHT),
                 Button(BUTTON_UP_RIGHT), Button(BUTTON_START), harness::ButtonRelease(BUTTON_RIGHT),
                 harness::ButtonRelease(BUTTON_B), Key(SDLK_a), Key(SDLK_TAB)});
    SDL_Event keyUp = Key(SDLK_LEFT);
    keyUp.type = SDL_KEYUP;
    At(1, keyUp);
    harness::SoundRecorder sounds;
    harness::RunResult r = Run(17, true);
    EXPECT_TRUE(r.timedOut);
    EXPECT_TRUE(BoardHolds(EdgeLevel()));
    EXPECT_EQ(0, sounds.Count("PlayChannel", SOUND_ROTATE));
    EXPECT_EQ(0, DiffCount(Expected(4, 4, 0), r.captured.back())) << "cursor still on the source";
}

TEST_F(Play, TheGameTypeDecidesWhichMovesCount)
{
    Start();
    struct Case {
        const char *name;
        int gameType;
        std::vector<SDL_Event> events;  // all in frame 1, the cursor starting on the source (4, 4)
        Cells after;
        int moves;
        int cursorX, cursorY;
    };
    Cells turnedArm = SlidingLevel();
    turnedArm[{5, 4}] = END_UP;  // 23 turned clockwise
    Cells slidLeft = SlidingLevel();
    slidLeft.erase({3, 3});
    slidLeft[{5, 3}] = END_DOWN;
    const Case cases[] = {
        {"turning: arrow cells do not slide", GAME_ROTATING,
         {Button(BUTTON_RIGHT), Button(BUTTON_RIGHT), Button(BUTTON_UP), Button(BUTTON_B)}, SlidingLevel(), 0, 6, 3},
        {"turning: a tile turns", GAME_ROTATING, {Button(BUTTON_RIGHT), Button(BUTTON_B)}, turnedArm, 1, 5, 4},
        {"turning: a cross counts though it looks the same", GAME_ROTATING,
         {Button(BUTTON_B), Button(BUTTON_A)}, SlidingLevel(), 2, 4, 4},
        {"sliding: tiles do not turn", GAME_SLIDING, {Button(BUTTON_RIGHT), Button(BUTTON_B)}, SlidingLevel(), 0, 5, 4},
        {"sliding: the source row stays", GAME_SLIDING,
         {Button(BUTTON_RIGHT), Button(BUTTON_RIGHT), Button(BUTTON_B)}, SlidingLevel(), 0, 6, 4},
        {"sliding: the source column stays", GAME_SLIDING,
         {Button(BUTTON_UP), Button(BUTTON_UP), Button(BUTTON_X)}, SlidingLevel(), 0, 4, 2},
        {"sliding: the arrow left of row 3 slides it left", GAME_SLIDING,
         {Button(BUTTON_LEFT), Button(BUTTON_LEFT), Button(BUTTON_UP), Button(BUTTON_A)}, slidLeft, 1, 2, 3},
        {"both: a turn and no slide on a tile", GAME_SLIDING_ROTATING, {Button(BUTTON_RIGHT), Button(BUTTON_B)},
         turnedArm, 1, 5, 4},
        {"both: a slide and no turn on an arrow", GAME_SLIDING_ROTATING,
         {Button(BUTTON_LEFT), Button(BUTTON_LEFT), Button(BUTTON_UP), Key(SDLK_RETURN)}, slidLeft, 1, 2, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.gameType, SlidingLevel());
        for (const SDL_Event &e : c.events)
            At(1, e);
        harness::SoundRecorder sounds;
        harness::RunResult r = Run(17, true);
        EXPECT_TRUE(BoardHolds(c.after));
        EXPECT_EQ(c.moves, sounds.Count("PlayChannel", SOUND_ROTATE));
        EXPECT_EQ(0, DiffCount(Expected(c.cursorX, c.cursorY, c.moves), r.captured.back()));
        KeepFrame(r.captured.back(), std::string("play-") + GameDir(c.gameType));
    }
}

TEST_F(Play, VolumeButtonsAndKeys)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    Volume = 128;
    Schedule(1, {Button(BUTTON_VOL_DOWN), Key(SDLK_KP_MINUS), Button(BUTTON_VOL_DOWN)});
    Schedule(2, {Key(SDLK_KP_PLUS)});
    Schedule(3, {Button(BUTTON_VOL_UP), Button(BUTTON_VOL_UP)});  // no further than 128
    std::vector<int> volumes;
    harness::OnFrame([&](int) { volumes.push_back(Volume); });
    Run(5);
    EXPECT_EQ((std::vector<int>{128, 104, 112, 128, 128}), volumes);
    EXPECT_TRUE(BoardHolds(RotatingLevel()));
}

TEST_F(Play, BoardSolvedOnEntryEndsAfterOneFrame)
{
    Start();
    Load(GAME_SLIDING, SolvedPlus());
    harness::RunResult r = Run(10);
    EXPECT_EQ(STATE_LEVEL_DONE, GameState);
    EXPECT_EQ(1, r.frames);
}

TEST_F(Play, AllMovesOfAFrameComeBeforeTheSolvedTest)
{
    Start();
    // The solving moves, then one more turn in the same frame: not solved.
    Load(GAME_ROTATING, RotatingLevel());
    Schedule(2, {Button(BUTTON_B), Button(BUTTON_RIGHT), Button(BUTTON_A), Button(BUTTON_A)});
    harness::RunResult r = Run(8);
    EXPECT_TRUE(r.timedOut);
    // The solving moves alone: solved in that very frame, which is still shown.
    Load(GAME_ROTATING, RotatingLevel());
    Schedule(16, {Button(BUTTON_B), Button(BUTTON_RIGHT), Button(BUTTON_A)});
    r = Run(30, true);
    EXPECT_EQ(STATE_LEVEL_DONE, GameState);
    EXPECT_EQ(17, r.frames);
    EXPECT_EQ(0, DiffCount(Expected(5, 4, 2), r.captured.back()));
    KeepFrame(r.captured.back(), "play-solved");
}

TEST_F(Play, SolvedWinsOverLeavingInTheSameFrame)
{
    Start();
    const SDL_Event leaving[] = {Button(BUTTON_SELECT), Key(SDLK_ESCAPE)};
    for (const SDL_Event &leave : leaving) {
        Load(GAME_ROTATING, RotatingLevel());
        Schedule(1, {Button(BUTTON_B), Button(BUTTON_RIGHT), Button(BUTTON_A), leave});
        harness::RunResult r = Run(8);
        EXPECT_EQ(STATE_LEVEL_DONE, GameState);
        EXPECT_EQ(2, r.frames);
        EXPECT_EQ(1, LevelNumber);
    }
}

TEST_F(Play, WindowClosedInTheSolvingFrameKeepsTheNextLevelAndQuits)
{
    Start();
    // The close before or after the solving move: either way the level-completed
    // screen's press is recorded (and written) and the game ends.
    for (bool closeFirst : {false, true}) {
        Load(GAME_ROTATING, RotatingLevel());
        Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 1;
        dir.Remove("settings.dat");
        if (closeFirst)
            Schedule(1, {harness::QuitEvent(), Button(BUTTON_B), Button(BUTTON_RIGHT), Button(BUTTON_A)});
        else
            Schedule(1, {Button(BUTTON_B), Button(BUTTON_RIGHT), Button(BUTTON_A), harness::QuitEvent()});
        harness::RunResult r = Run(8);
        EXPECT_EQ(STATE_QUIT, GameState);
        EXPECT_EQ(2, r.frames);
        EXPECT_EQ(2, LevelNumber);
        EXPECT_EQ(2, Progress[GAME_ROTATING][LEVEL_TUTORIAL]);
        EXPECT_NE(std::string::npos, dir.Read("settings.dat").find("\n03=2\n")) << dir.Read("settings.dat");
    }
    // A close without solving records nothing.
    Load(GAME_ROTATING, RotatingLevel());
    Schedule(1, {Button(BUTTON_B), harness::QuitEvent()});
    Run(8);
    EXPECT_EQ(STATE_QUIT, GameState);
    EXPECT_EQ(1, LevelNumber);
    EXPECT_EQ(2, Progress[GAME_ROTATING][LEVEL_TUTORIAL]);
}

TEST_F(Play, SelectEscapeAndQuitLeaveTheLevel)
{
    Start();
    struct Case {
        SDL_Event event;
        int state;
    } cases[] = {
        {Button(BUTTON_SELECT), STATE_LEVEL_SELECT},
        {Key(SDLK_ESCAPE), STATE_LEVEL_SELECT},
        {harness::QuitEvent(), STATE_QUIT},
    };
    for (const Case &c : cases) {
        Load(GAME_ROTATING, RotatingLevel());
        At(1, Button(BUTTON_B));
        At(3, c.event);
        harness::SoundRecorder sounds;
        harness::RunResult r = Run(10);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(c.state, GameState);
        EXPECT_EQ(4, r.frames);
        // The board keeps the player's turn; the game music fades on the way out.
        EXPECT_EQ(SOURCE_STRAIGHT_SIDE, GameBoard->tiles[4][4]);
        ASSERT_FALSE(sounds.calls().empty());
        EXPECT_EQ("FadeOutMusic:-1", sounds.Texts().back());
    }
}

TEST_F(Play, GameMusicBeforeTheFirstFrameAndAfterEveryFrame)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    if (Mix_PlayingMusic())
        Mix_HaltMusic();
    harness::SoundRecorder sounds;
    std::vector<int> startsSeen;
    harness::OnFrame([&](int frame) {
        startsSeen.push_back(sounds.Count("PlayMusic", MUSIC_GAME));
        if (frame == 2)
            Mix_HaltMusic();
    });
    Run(5);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 2, 2}), startsSeen);
    EXPECT_EQ(0, sounds.Count("PlayMusic", MUSIC_TITLE));
}

TEST_F(Play, SilentWithoutTheAudioDevice)
{
    Start();
    SoundOn = 0;
    Load(GAME_ROTATING, RotatingLevel());
    harness::SoundRecorder sounds;
    Schedule(1, {Button(BUTTON_B), Button(BUTTON_RIGHT)});
    At(2, Button(BUTTON_A));
    Run(10);
    EXPECT_EQ(STATE_LEVEL_DONE, GameState);
    EXPECT_TRUE(sounds.calls().empty());
    SoundOn = 1;
}

TEST_F(Play, BoardWithoutASourceStartsTheCursorTopLeft)
{
    Start();
    ASSERT_EQ(-1, GameBoard->sourceX);
    Load(GAME_ROTATING, {{{0, 0}, 11}, {{1, 0}, 16}, {{2, 0}, 23}});
    ASSERT_EQ(-1, GameBoard->sourceX) << "a file without a source keeps the old one";
    At(1, Button(BUTTON_B));
    harness::RunResult r = Run(17, true);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(14, GameBoard->tiles[0][0]);
    EXPECT_EQ(0, DiffCount(Expected(0, 0, 1), r.captured.back()));
}

TEST_F(Play, SkinSwitchKeepsTheLevelTheCursorAndTheCounter)
{
    // A skin holding only a tube sheet, all green, and a red text colour.
    WriteFlatSkin(dir, "green", {{"tubes.png", 0x00c800}}, "R=255\nG=0\nB=0\n");
    Start();
    ASSERT_EQ(1, SkinCount);
    Load(GAME_SLIDING_ROTATING, SlideRotateLevel());
    Schedule(1, {Button(BUTTON_RIGHT), Button(BUTTON_A), Button(BUTTON_UP)});  // one turn
    At(2, Button(BUTTON_L));
    // Past the second in which the note names the new skin.
    harness::RunResult r = Run(80, true);
    EXPECT_EQ(0, SkinIndex);
    EXPECT_EQ(255, TextColor.r);
    EXPECT_EQ(0, TextColor.g);
    Cells turned = SlideRotateLevel();
    turned[{5, 4}] = END_LEFT;
    EXPECT_TRUE(BoardHolds(turned));
    harness::Frame green = Expected(5, 3, 1);
    EXPECT_EQ(0, DiffCount(green, r.captured.back()));
    KeepFrame(r.captured.back(), "play-green-skin");

    // And back with R (page down) to the default skin. A new visit starts
    // with the cursor on the source and the counter at 0.
    At(1, Key(SDLK_PAGEDOWN));
    r = Run(80, true);
    EXPECT_EQ(-1, SkinIndex);
    EXPECT_EQ(255, TextColor.g);
    EXPECT_EQ(0, DiffCount(Expected(4, 4, 0), r.captured.back()));
    EXPECT_GT(DiffCount(green, r.captured.back()), 0);
}

}  // namespace
