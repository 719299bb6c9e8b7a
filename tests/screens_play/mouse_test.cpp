// The mouse on the play screen, the level selector and the level-completed
// screen: real SDL mouse events through the game's input layer; clicks count,
// sound and score exactly like the buttons they stand for.
#include "play_fixtures.h"
#include "screens/board_drawing.h"
#include "app/current_level.h"
#include "app/level_files.h"
#include "puzzle/daily_code.h"
#include "app/records.h"

#include "platform/input.h"

namespace {

using namespace playtest;
using harness::At;
using harness::MouseClick;
using harness::MouseMove;
using harness::RunScreen;

// The middle of grid cell (x, y) on the screen.
SDL_Event ClickCell(int x, int y, int button = SDL_BUTTON_LEFT)
{
    return MouseClick(x * 24 + 12, y * 24 + 12, button);
}

class MousePlay : public GameTest {
protected:
    // Plays the level with the given events per frame; the frames, the
    // mixer calls and where the screen went.
    struct Played {
        std::vector<harness::Frame> frames;
        std::vector<std::string> sounds;
        int state;
    };
    // The events start once the screen has faded in (what it fades in over
    // is the run before's last frame); only the effects are kept of the
    // sounds, since whether the music starts depends on the run before too.
    Played Play(int gameType, const Cells &level, const std::vector<std::vector<SDL_Event>> &perFrame)
    {
        const int firstFrame = 16;
        Load(gameType, level);
        for (size_t f = 0; f < perFrame.size(); f++) {
            for (const SDL_Event &e : perFrame[f])
                At(firstFrame + (int)f, e);
        }
        harness::SoundRecorder sounds;
        harness::RunResult r = RunScreen(PlayScreen, STATE_GAME, firstFrame + 6, true);
        Played played;
        played.frames.assign(r.captured.begin() + firstFrame - 1, r.captured.end());
        for (const std::string &call : sounds.Texts()) {
            if (call.rfind("PlayChannel:", 0) == 0)
                played.sounds.push_back(call);
        }
        played.state = GameState;
        return played;
    }
};

}  // namespace

// The top of the panel's first line of the mouse's words (Undo, Redo,
// Restart, Back), the twelfth line under the panel's first.
int WordsTop()
{
    return PANEL_Y + 12 * TTF_FontLineSkip(SmallFont) / Scale;
}

TEST_F(MousePlay, AClickPlaysExactlyLikeMovingTheCursorThereAndPressingAOrB)
{
    Start();
    struct Case {
        const char *what;
        int gameType;
        Cells level;
        std::vector<std::vector<SDL_Event>> buttons, clicks;
    };
    const Case cases[] = {
        {"rotating: B on the source, A on the right dead end", GAME_ROTATING, RotatingLevel(),
         {{Button(BUTTON_B)}, {Button(BUTTON_RIGHT), Button(BUTTON_A)}},
         {{ClickCell(4, 4, SDL_BUTTON_RIGHT)}, {ClickCell(5, 4)}}},
        {"sliding: A on the arrow right of row 3 pushes the row", GAME_SLIDING, SlidingLevel(),
         {{Button(BUTTON_RIGHT), Button(BUTTON_RIGHT), Button(BUTTON_UP), Button(BUTTON_A)}},
         {{ClickCell(6, 3)}}},
        {"sliding: B pushes alike", GAME_SLIDING, SlidingLevel(),
         {{Button(BUTTON_RIGHT), Button(BUTTON_RIGHT), Button(BUTTON_UP), Button(BUTTON_B)}},
         {{ClickCell(6, 3, SDL_BUTTON_RIGHT)}}},
        {"slide & rotate: a turn, then a push", GAME_SLIDING_ROTATING, SlideRotateLevel(),
         {{Button(BUTTON_RIGHT), Button(BUTTON_A)}, {Button(BUTTON_UP), Button(BUTTON_RIGHT), Button(BUTTON_B)}},
         {{ClickCell(5, 4)}, {ClickCell(6, 3, SDL_BUTTON_RIGHT)}}},
        {"rotating: a click on an arrow cell turns nothing", GAME_ROTATING, RotatingLevel(),
         {{Button(BUTTON_UP), Button(BUTTON_A)}},
         {{ClickCell(4, 3)}}},
    };
    for (const Case &c : cases) {
        Played byButtons = Play(c.gameType, c.level, c.buttons);
        Played byClicks = Play(c.gameType, c.level, c.clicks);
        EXPECT_EQ(byButtons.state, byClicks.state) << c.what;
        EXPECT_EQ(byButtons.sounds, byClicks.sounds) << c.what;
        ASSERT_EQ(byButtons.frames.size(), byClicks.frames.size()) << c.what;
        // The same pictures, but for the panel's lines from the words the
        // mouse clicks down to the last ones, which name the controls in use
        // (right of the board).
        const int words = WordsTop();
        for (size_t f = 0; f < byButtons.frames.size(); f++) {
            EXPECT_EQ(0, DiffCount(byButtons.frames[f], byClicks.frames[f], 0, 0, 320, words)) << c.what << ", frame " << f;
            EXPECT_EQ(0, DiffCount(byButtons.frames[f], byClicks.frames[f], 0, words, 240, 240)) << c.what << ", frame " << f;
        }
    }
    // The solving cases really solve: the clicks lead to the level-completed screen.
    Played solved = Play(GAME_SLIDING_ROTATING, SlideRotateLevel(), cases[3].clicks);
    EXPECT_EQ(STATE_LEVEL_DONE, solved.state);
    EXPECT_EQ(3u, solved.frames.size());  // the frame before, the turn, the solving push
    EXPECT_EQ(2u, solved.sounds.size());
}

TEST_F(MousePlay, ClicksBesideTheGridTheMiddleButtonTheWheelAndMovingDoNothing)
{
    Start();
    Played still = Play(GAME_SLIDING_ROTATING, SlideRotateLevel(), {});
    Played touched = Play(GAME_SLIDING_ROTATING, SlideRotateLevel(),
                          {{MouseClick(250, 100), MouseClick(319, 239, SDL_BUTTON_RIGHT), MouseClick(240, 0)},
                           {ClickCell(9, 9, SDL_BUTTON_MIDDLE), harness::WheelToward(130, 100),
                            harness::WheelAway(130, 100), MouseMove(130, 100), harness::MouseRelease(130, 100)}});
    EXPECT_EQ(STATE_QUIT, touched.state);  // the harness ended it: nothing was solved
    EXPECT_TRUE(BoardHolds(SlideRotateLevel()));
    EXPECT_EQ(still.sounds, touched.sounds);
    ASSERT_EQ(still.frames.size(), touched.frames.size());
    // Alike but for the panel's lines from the mouse's words down, which
    // show once the mouse is used. (The middle button locks a tile: on an
    // empty cell it does nothing, and it never moves the cursor.)
    const int words = WordsTop();
    for (size_t f = 0; f < still.frames.size(); f++) {
        EXPECT_EQ(0, DiffCount(still.frames[f], touched.frames[f], 0, 0, 320, words)) << "frame " << f;
        EXPECT_EQ(0, DiffCount(still.frames[f], touched.frames[f], 0, words, 240, 240)) << "frame " << f;
    }
}

TEST_F(MousePlay, TheCursorGoesWhereTheClickWasAndTheCounterCountsIt)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    At(16, ClickCell(9, 9));  // an empty cell: the cursor moves, nothing turns
    At(17, ClickCell(3, 4, SDL_BUTTON_RIGHT));
    At(17, ClickCell(3, 4, SDL_BUTTON_RIGHT));
    // What each frame should show, composed from the board as it then is.
    std::vector<harness::Frame> expected;
    harness::OnFrame([&](int frame) {
        if (frame == 16)
            expected.push_back(ComposePlayFrame(PlayPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1), 0, HintsFor(LastInputDevice())), 9, 9, false));
        if (frame == 17)
            expected.push_back(ComposePlayFrame(PlayPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1), 2, HintsFor(LastInputDevice())), 3, 4, false));
    });
    harness::RunResult r = RunScreen(PlayScreen, STATE_GAME, 19, true);
    ASSERT_EQ(19u, r.captured.size());
    ASSERT_EQ(2u, expected.size());
    EXPECT_EQ(0, DiffCount(r.captured[16], expected[0]));
    EXPECT_EQ(0, DiffCount(r.captured[17], expected[1]));
    EXPECT_EQ(END_LEFT, GameBoard->tiles[3][4]);  // right, turned clockwise twice
}

// A dead end turns into a different picture each way (a straight, an arrow
// or two turns of one tile would look the same both ways).
TEST_F(MousePlay, ARightClickTurnsClockwiseAndALeftClickCounterClockwise)
{
    Start();
    struct Case {
        const char *what;
        int button;
        int tile;  // what the dead end at (5, 4), pointing up, becomes
    } cases[] = {
        {"right click: clockwise, from up to right", SDL_BUTTON_RIGHT, END_RIGHT},
        {"left click: counter-clockwise, from up to left", SDL_BUTTON_LEFT, END_LEFT},
    };
    std::vector<harness::Frame> turned;
    for (const Case &c : cases) {
        Load(GAME_ROTATING, RotatingLevel());
        ASSERT_EQ(END_UP, GameBoard->tiles[5][4]);
        At(16, ClickCell(5, 4, c.button));
        harness::Frame expected;
        harness::OnFrame([&](int frame) {
            if (frame == 16)
                expected = ComposePlayFrame(PlayPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1), 1, HintsFor(LastInputDevice())),
                                            5, 4, false);
        });
        harness::RunResult r = RunScreen(PlayScreen, STATE_GAME, 18, true);
        ASSERT_EQ(18u, r.captured.size()) << c.what;
        EXPECT_EQ(c.tile, GameBoard->tiles[5][4]) << c.what;
        EXPECT_EQ(0, DiffCount(r.captured[16], expected)) << c.what;
        turned.push_back(r.captured[16]);
    }
    // The two turns are told apart on the screen, in the tile's own cell.
    EXPECT_GT(DiffCount(turned[0], turned[1], 5 * 24, 4 * 24, 6 * 24, 5 * 24), 20);
    EXPECT_EQ(0, DiffCount(turned[0], turned[1], 0, 0, 5 * 24, 240));
}

// --- The level selector ---------------------------------------------------

namespace {

class MouseSelect : public GameTest {
protected:
    // Five easy rotating levels, told apart by their tiles; three open.
    void WriteFiveEasyLevels()
    {
        for (int n = 1; n <= 5; n++) {
            Cells cells = RotatingLevel();
            cells[{n, 7}] = CROSS;
            WriteLevel(GAME_ROTATING, "easy", n, cells);
        }
    }
    harness::RunResult Run(int maxFrames, bool capture = false)
    {
        return RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, maxFrames, capture);
    }
    void SetUp() override
    {
        GameTest::SetUp();
        WriteFiveEasyLevels();
        Start();
        Progress[GAME_ROTATING][LEVEL_EASY] = 3;
        Choose(GAME_ROTATING, LEVEL_EASY, 1);
    }
};

// Where the two stepping arrows lie, and a point on each.
const int kArrowsTop = 99, kPreviousLeft = 266, kNextLeft = 294;
const int kPreviousX = 277, kNextX = 305, kArrowY = 111;

}  // namespace

TEST_F(MouseSelect, BoardClickPlaysWheelStepsRightClickGoesBack)
{
    struct Case {
        const char *what;
        int startLevel;
        std::vector<SDL_Event> events;
        int state;  // -1: the selector stays
        int level;
        std::string sound;  // the one effect heard, or empty
    };
    const Case cases[] = {
        {"left click on the board plays an open level", 2, {MouseClick(120, 120)}, STATE_GAME, 2,
         "PlayChannel:" + std::to_string(SOUND_SELECT)},
        {"... anywhere on the board", 3, {MouseClick(0, 239)}, STATE_GAME, 3,
         "PlayChannel:" + std::to_string(SOUND_SELECT)},
        {"a locked level refuses", 4, {MouseClick(120, 120)}, -1, 4, "PlayChannel:" + std::to_string(SOUND_ERROR)},
        {"right click steps back", 2, {MouseClick(120, 120, SDL_BUTTON_RIGHT)}, STATE_LEVEL_TYPE_MENU, 2, ""},
        {"wheel toward the player: the next level", 2, {harness::WheelToward(50, 50)}, -1, 3,
         "PlayChannel:" + std::to_string(SOUND_MENU)},
        {"wheel away: the previous level", 2, {harness::WheelAway(300, 200)}, -1, 1,
         "PlayChannel:" + std::to_string(SOUND_MENU)},
        {"wheel away at level 1 does nothing", 1, {harness::WheelAway(50, 50)}, -1, 1, ""},
        {"wheel on past the last level does nothing", 5, {harness::WheelToward(50, 50)}, -1, 5, ""},
        {"left click on the next arrow", 1, {MouseClick(kNextX, kArrowY)}, -1, 2,
         "PlayChannel:" + std::to_string(SOUND_MENU)},
        {"left click on the previous arrow", 3, {MouseClick(kPreviousX, kArrowY)}, -1, 2,
         "PlayChannel:" + std::to_string(SOUND_MENU)},
        {"a click on the panel elsewhere does nothing", 2, {MouseClick(280, 30), MouseClick(245, 200)}, -1, 2, ""},
    };
    for (const Case &c : cases) {
        Choose(GAME_ROTATING, LEVEL_EASY, c.startLevel);
        LoadLevelFile(GAME_ROTATING, LEVEL_EASY, c.startLevel, GameBoard);
        for (const SDL_Event &e : c.events)
            At(2, e);
        harness::SoundRecorder sounds;
        harness::RunResult r = Run(6);
        EXPECT_EQ(c.state < 0, r.timedOut) << c.what;
        if (c.state >= 0) {
            EXPECT_EQ(c.state, GameState) << c.what;
        }
        EXPECT_EQ(c.level, LevelNumber) << c.what;
        std::vector<std::string> effects;
        for (const std::string &call : sounds.Texts()) {
            if (call.rfind("PlayChannel:", 0) == 0)
                effects.push_back(call);
        }
        EXPECT_EQ(c.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound}, effects)
            << c.what;
    }
}

TEST_F(MouseSelect, SteppingArrowsShowWhileTheMouseIsInUseAndLightUnderThePointer)
{
    Choose(GAME_ROTATING, LEVEL_EASY, 2);
    At(16, MouseMove(100, 100));          // the mouse is in use: both arrows, plain
    At(17, MouseMove(kNextX, kArrowY));   // the next arrow lights
    At(18, Key(SDLK_q));                  // back on the keys: the arrows go
    harness::RunResult r = Run(20, true);
    ASSERT_EQ(20u, r.captured.size());
    // No arrows before the mouse is used, nor once the keys are back; the
    // panel names the controls of the device in use.
    const harness::Frame untouched = ComposeSelectFrame(LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 2)), false);
    EXPECT_EQ(0, DiffCount(untouched, r.captured[15]));
    EXPECT_EQ(0, DiffCount(ComposeSelectFrame(LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 2), HINTS_KEYBOARD), false),
                           r.captured[18]));

    // The arrows change nothing outside their two cells.
    const harness::Frame keyboard = ComposeSelectFrame(LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 2), HINTS_MOUSE), false);
    const harness::Frame &shown = r.captured[16];
    EXPECT_EQ(0, DiffCount(keyboard, shown, 0, 0, 320, kArrowsTop));
    EXPECT_EQ(0, DiffCount(keyboard, shown, 0, kArrowsTop + 24, 320, 240));
    EXPECT_EQ(0, DiffCount(keyboard, shown, 0, 0, kPreviousLeft, 240));
    EXPECT_GT(DiffCount(keyboard, shown, kPreviousLeft, kArrowsTop, kPreviousLeft + 24, kArrowsTop + 24), 50);
    EXPECT_GT(DiffCount(keyboard, shown, kNextLeft, kArrowsTop, kNextLeft + 24, kArrowsTop + 24), 50);

    // They are the slide arrows' pictures: plain, and lit under the pointer.
    SDL_Surface *expected = NewFrameSurface();
    SDL_Rect plainLeft = {0, 24, 24, 24}, plainRight = {48, 24, 24, 24}, litRight = {48, 0, 24, 24};
    SDL_Rect at = {kPreviousLeft, kArrowsTop, 0, 0};
    SDL_Rect at2 = {kNextLeft, kArrowsTop, 0, 0};
    SDL_FillRect(expected, nullptr, 0);
    SDL_BlitSurface(ImgArrows, &plainLeft, expected, &at);
    SDL_BlitSurface(ImgArrows, &plainRight, expected, &at2);
    harness::Frame plain = harness::ReadSurface(expected);
    SDL_FillRect(expected, nullptr, 0);
    SDL_BlitSurface(ImgArrows, &litRight, expected, &at2);
    harness::Frame lit = harness::ReadSurface(expected);
    SDL_FreeSurface(expected);
    int plainDiffs = 0, litDiffs = 0;
    for (int y = kArrowsTop; y < kArrowsTop + 24; y++) {
        for (int x = kPreviousLeft; x < kNextLeft + 24; x++) {
            if (plain.At(x, y) != 0 && plain.At(x, y) != shown.At(x, y))
                plainDiffs++;
            if (x >= kNextLeft && lit.At(x, y) != 0 && lit.At(x, y) != r.captured[17].At(x, y))
                litDiffs++;
        }
    }
    EXPECT_EQ(0, plainDiffs);
    EXPECT_EQ(0, litDiffs);
    EXPECT_GT(DiffCount(r.captured[16], r.captured[17], kNextLeft, kArrowsTop, kNextLeft + 24, kArrowsTop + 24), 50);
    KeepFrame(r.captured[17], "select-step-arrows");
}

// The stepping arrows never cover the panel's text: with the mouse in use,
// every row of the panel above the hints ("Best" and "Par" included) is the
// very pixels the keys' frame shows; only the arrows' own rows beside the
// level number differ, and there only right of the number.
TEST_F(MouseSelect, BestAndParStayWholeWithTheMouse)
{
    dir.Write("levels/par.dat", "rotating/easy/1=10\n");
    dir.Write("records.dat", "rotating/easy/1=12\n");
    LoadRecords();
    At(16, Key(SDLK_q));               // the keys in use
    At(17, MouseMove(100, 100));       // the mouse in use: the arrows show
    At(18, MouseMove(kNextX, kArrowY));  // one lit under the pointer
    harness::RunResult r = Run(20, true);
    ASSERT_EQ(20u, r.captured.size());
    const int skip = TTF_FontLineSkip(SmallFont) / Scale;
    const int bestTop = PANEL_Y + 13 * skip, parEnd = PANEL_Y + 15 * skip;
    const harness::Frame &keys = r.captured[16];
    KeepFrame(r.captured[18], "select-mouse-best-par");
    for (int frame : {17, 18}) {
        SCOPED_TRACE(frame);
        const harness::Frame &mouse = r.captured[frame];
        EXPECT_EQ(0, DiffCount(keys, mouse, PANEL_X, bestTop, 320, parEnd)) << "Best and Par";
        EXPECT_EQ(0, DiffCount(keys, mouse, PANEL_X, 0, 320, kArrowsTop)) << "the lines above the arrows";
        EXPECT_EQ(0, DiffCount(keys, mouse, PANEL_X, kArrowsTop + 24, 320, parEnd)) << "the lines under them";
        EXPECT_EQ(0, DiffCount(keys, mouse, PANEL_X, 0, kPreviousLeft, parEnd)) << "the level number";
        EXPECT_GT(DiffCount(keys, mouse), 50) << "the arrows are there";
    }
    // The rows hold the text: drawn on the bare background they differ from it.
    const harness::Frame bare = ComposeBackWithText("");
    EXPECT_GT(DiffCount(bare, keys, PANEL_X, bestTop, 320, bestTop + skip), 20) << "Best";
    EXPECT_GT(DiffCount(bare, keys, PANEL_X, bestTop + skip, 320, parEnd), 20) << "Par";
    EXPECT_NE(std::string::npos, LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 1), HINTS_MOUSE).find("Best: 12\nPar: 10"));
    dir.Remove("records.dat");
    dir.Remove("levels/par.dat");
    LoadRecords();
}

// The title's "?" shows only while a pointer is in use: nothing can press
// it from the handheld, the keys or a pad.
TEST_F(GameTest, TheTitlesQuestionMarkShowsOnlyWithThePointer)
{
    Start();
    At(16, Key(SDLK_q));
    At(17, MouseMove(10, 230));  // beside every item
    At(18, Key(SDLK_q));
    harness::RunResult r = RunScreen(TitleScreen, STATE_TITLE, 20, true);
    ASSERT_EQ(20u, r.captured.size());
    EXPECT_EQ(0, DiffCount(r.captured[15], r.captured[16])) << "the handheld's and the keys' title are one";
    const int mark = DiffCount(r.captured[16], r.captured[17]);
    EXPECT_GT(mark, 100);
    EXPECT_EQ(mark, DiffCount(r.captured[16], r.captured[17], 294, 4, 316, 26)) << "only the \"?\" differs";
    EXPECT_EQ(0, DiffCount(r.captured[16], r.captured[18]));
}

TEST_F(MouseSelect, HomeAndEndJumpToTheFirstAndTheHighestOpenLevel)
{
    struct Case {
        const char *what;
        int levelType, start, progress;
        SDLKey key;
        int level;
        bool heard;
    };
    const Case cases[] = {
        {"End from level 1", LEVEL_EASY, 1, 3, SDLK_END, 3, true},
        {"End from a locked level goes down to the open one", LEVEL_EASY, 5, 3, SDLK_END, 3, true},
        {"End on the highest open level stays", LEVEL_EASY, 3, 3, SDLK_END, 3, false},
        {"End with every level open stops at the last file", LEVEL_EASY, 2, 40, SDLK_END, 5, true},
        {"Home", LEVEL_EASY, 4, 3, SDLK_HOME, 1, true},
        {"Home on level 1 stays", LEVEL_EASY, 1, 3, SDLK_HOME, 1, false},
        {"End in a custom set: its last level", LEVEL_CUSTOM, 1, 1, SDLK_END, 5, true},
        {"random levels keep their number", LEVEL_RANDOM_EASY, 1, 1, SDLK_END, 1, false},
    };
    for (int n = 1; n <= 5; n++)
        WriteLevel(GAME_ROTATING, "custom", n, RotatingLevel());
    for (const Case &c : cases) {
        Choose(GAME_ROTATING, c.levelType, c.start);
        Progress[GAME_ROTATING][LEVEL_EASY] = c.progress;
        At(2, Key(c.key));
        harness::SoundRecorder sounds;
        harness::RunResult r = Run(5);
        EXPECT_TRUE(r.timedOut) << c.what;
        EXPECT_EQ(c.level, LevelNumber) << c.what;
        EXPECT_EQ(c.heard ? 1 : 0, sounds.Count("PlayChannel", SOUND_MENU)) << c.what;
        // The board shows the level the panel names.
        if (c.levelType == LEVEL_EASY) {
            Cells expected = RotatingLevel();
            expected[{c.level, 7}] = CROSS;
            EXPECT_TRUE(BoardHolds(expected)) << c.what;
        }
    }
}

// --- Level completed --------------------------------------------------------

TEST_F(GameTest, LevelCompletedTakesAClickAsThePressAndTheFileHoldsTheProgressFromTheStart)
{
    WriteLevel(GAME_ROTATING, "tutorial", 1, SolvedPlus());
    Start();
    ASSERT_TRUE(LoadLevelFile(GAME_ROTATING, LEVEL_TUTORIAL, 1, GameBoard));
    const int buttons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT};
    for (int button : buttons) {
        Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
        Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 1;
        dir.Remove("settings.dat");
        At(30, MouseMove(50, 50));
        At(30, harness::WheelToward(50, 50));
        At(31, MouseClick(50, 50, button));
        std::string written;
        int numberAt30 = 0;
        harness::OnFrame([&](int frame) {
            if (frame == 1)
                written = dir.Read("settings.dat");
            if (frame == 30)
                numberAt30 = LevelNumber;
        });
        harness::RunResult r = RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 120, false, 0);
        EXPECT_EQ(STATE_LEVEL_SELECT, GameState) << button;
        EXPECT_EQ(63, r.frames) << button;
        EXPECT_EQ(1, numberAt30) << "moving and the wheel are no press";
        EXPECT_EQ(2, LevelNumber) << button;
        // The file holds what the press records from the screen's second
        // frame on (the save follows the first).
        EXPECT_NE(std::string::npos, written.find("\n03=2\n")) << "written as the screen opened: " << written;
    }
}

// A random level's code stands on the line under its number, where the
// arrows stand for a level from a file: there they stand two lines lower,
// over the lines a random set leaves empty, and touch no pixel of the text
// (a daily with a record and a par fills every line round them). A click
// on them steps as anywhere else.
TEST_F(MouseSelect, OnARandomLevelTheArrowsStandClearOfItsCode)
{
    const DailyDate today = Today();
    const LevelCode daily = DailyLevelCode(GAME_SLIDING, today);
    dir.Write("records.dat", "daily/sliding/" + DailyDateText(today) + "=60\n");
    LoadRecords();
    Choose(GAME_SLIDING, LEVEL_RANDOM_MEDIUM, 1);
    std::vector<std::string> codes;
    harness::OnFrame([&](int) { codes.push_back(CurrentLevel().codeLine); });
    At(15, Key(SDLK_d));
    At(16, MouseMove(100, 100));
    const int arrowY = CODE_STEP_ARROWS_Y + 12;
    At(18, MouseClick(kNextX, arrowY));
    harness::RunResult r = Run(20, true);
    harness::OnFrame(nullptr);
    ASSERT_EQ(20u, r.captured.size());
    const std::string panel =
        LevelSelectPanel(CodeLevelFacts(GAME_SLIDING, LEVEL_RANDOM_MEDIUM, daily, &today), HINTS_MOUSE);
    ASSERT_NE(std::string::npos, panel.find(LevelCodeText(daily) + "\n\n\nBest: 60\nPar: ")) << panel;
    const harness::Frame text = ComposeSelectFrame(panel, false);
    const harness::Frame blank = ComposeSelectFrame("", false);
    const harness::Frame &shown = r.captured[17];
    int onText = 0, elsewhere = 0, inArrows = 0;
    for (int y = 0; y < 240; y++) {
        for (int x = PANEL_X; x < 320; x++) {
            const bool arrows = y >= CODE_STEP_ARROWS_Y && y < CODE_STEP_ARROWS_Y + 24 &&
                                ((x >= kPreviousLeft && x < kPreviousLeft + 24) || (x >= kNextLeft && x < kNextLeft + 24));
            if (shown.At(x, y) == text.At(x, y))
                continue;
            if (!arrows)
                elsewhere++;
            else if (text.At(x, y) != blank.At(x, y))
                onText++;
            else
                inArrows++;
        }
    }
    KeepFrame(shown, "select-random-arrows");
    EXPECT_EQ(0, elsewhere) << "the panel is the daily's";
    EXPECT_EQ(0, onText) << "no arrow pixel on a pixel of the text";
    EXPECT_GT(inArrows, 100) << "both arrows drawn";
    ASSERT_EQ(20u, codes.size());
    EXPECT_EQ(LevelCodeText(daily), codes[17]);
    EXPECT_NE(codes[17], codes[18]) << "the next arrow made a new level";
    EXPECT_EQ(LEVEL_RANDOM_MEDIUM, LevelType);
}
