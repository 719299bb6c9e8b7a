// The map of a level set in front of the selector: how each device opens
// it, the round trip back to the selector as it was, choosing a level with
// the keys and with the pointer, its marks, and the sets that have none.
#include <string.h>

#include "play_fixtures.h"
#include "screens/board_drawing.h"
#include "screens/level_overview.h"

namespace {

using namespace playtest;
using harness::At;

class LevelOverview : public GameTest {
protected:
    // Three easy rotating levels, told apart by their tiles; level 1 solved
    // in 5 (par 4), level 2 in 3 (par 3), level 3 locked.
    void WriteSet()
    {
        for (int n = 1; n <= 3; n++) {
            Cells cells = RotatingLevel();
            cells[{n, 7}] = CROSS;
            WriteLevel(GAME_ROTATING, "easy", n, cells);
        }
        dir.Write("levels/par.dat", "rotating/easy/1=4\nrotating/easy/2=3\nrotating/easy/3=7\n");
        dir.Write("records.dat", "rotating/easy/1=5\nrotating/easy/2=3\n");
    }
    void StartInSet(int levelNumber)
    {
        WriteSet();
        Start();
        Progress[GAME_ROTATING][LEVEL_EASY] = 2;
        Choose(GAME_ROTATING, LEVEL_EASY, levelNumber);
    }
    // The centre of level `n`'s small board on the first page.
    static int CellX(int n) { return (n - 1) % OVERVIEW_COLUMNS * OVERVIEW_CELL_W + OVERVIEW_CELL_W / 2; }
    static int CellY(int n) { return OVERVIEW_TOP + (n - 1) / OVERVIEW_COLUMNS * OVERVIEW_CELL_H + 15; }
};

TEST_F(LevelOverview, MarksSayLockedOpenOrSolvedAndTheBestAgainstPar)
{
    WriteSet();
    WriteLevel(GAME_ROTATING, "custom", 1, RotatingLevel());
    Start();
    Progress[GAME_ROTATING][LEVEL_EASY] = 3;
    struct Case {
        int levelType, number;
        const char *marks;
    } cases[] = {
        {LEVEL_EASY, 1, "1 Solved\n5/4"},    // over par: no star
        {LEVEL_EASY, 2, "2 Solved\n3/3 *"},  // at par: starred
        {LEVEL_EASY, 3, "3 Open"},           // the progress: open, not solved
        {LEVEL_EASY, 4, "4 Locked"},
        {LEVEL_CUSTOM, 1, "1 Open"},         // custom levels are never locked
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.marks);
        EXPECT_EQ(c.marks, OverviewMarks(SetLevelFacts(GAME_ROTATING, c.levelType, c.number)));
    }
    // Solved below the progress even without a record (an older settings file).
    Progress[GAME_ROTATING][LEVEL_EASY] = 4;
    EXPECT_EQ("3 Solved", OverviewMarks(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 3)));
}

// Tab opens the map on the selector's level; Escape goes back to the
// selector as it was; Tab again, Right and Return open the selector on the
// level chosen.
TEST_F(LevelOverview, RoundTripWithTheKeysAndChoosingALevel)
{
    StartInSet(2);
    At(20, Key(SDLK_TAB));
    At(40, Key(SDLK_RIGHT));
    At(41, Key(SDLK_ESCAPE));
    At(60, Key(SDLK_TAB));
    At(80, Key(SDLK_RIGHT));
    At(81, Key(SDLK_RETURN));
    int numberBack = 0;
    std::vector<int> states;
    harness::OnFrame([&](int frame) {
        states.push_back(GameState);
        if (frame == 50)
            numberBack = LevelNumber;
    });
    harness::RunGame(STATE_LEVEL_SELECT, 100);
    harness::OnFrame(nullptr);
    ASSERT_EQ(100u, states.size());
    EXPECT_EQ(STATE_LEVEL_SELECT, states[19]);
    EXPECT_EQ(STATE_LEVEL_OVERVIEW, states[30]);
    EXPECT_EQ(STATE_LEVEL_SELECT, states[50]);
    EXPECT_EQ(2, numberBack) << "Escape leaves the selector's level as it was";
    EXPECT_EQ(STATE_LEVEL_OVERVIEW, states[70]);
    EXPECT_EQ(STATE_LEVEL_SELECT, states[99]);
    EXPECT_EQ(3, LevelNumber) << "Right from level 2 chose level 3";
    EXPECT_EQ(GameBoard->tiles[3][7], CROSS) << "the selector shows the level chosen";
}

// Every device has its way in: Tab (also the web page's Levels button), a
// click on the panel's "All Levels" line, Up on the handheld's buttons. Up
// on the keyboard stays the design's nothing.
TEST_F(LevelOverview, EachDeviceOpensTheMap)
{
    StartInSet(1);
    const int skip = TTF_FontLineSkip(SmallFont) / Scale;
    struct Case {
        const char *name;
        std::vector<SDL_Event> events;
        int state;  // STATE_LEVEL_SELECT: the selector stays
    } cases[] = {
        {"Tab", {Key(SDLK_TAB)}, STATE_LEVEL_OVERVIEW},
        {"click on All Levels",
         {harness::MouseMove(260, PANEL_Y + 15 * skip + 5), harness::MouseClick(260, PANEL_Y + 15 * skip + 5)},
         STATE_LEVEL_OVERVIEW},
        {"click beside it", {harness::MouseClick(260, PANEL_Y + 12 * skip + 5)}, STATE_LEVEL_SELECT},
        {"Up button", {Button(BUTTON_UP)}, STATE_LEVEL_OVERVIEW},
        {"Up key", {Key(SDLK_UP)}, STATE_LEVEL_SELECT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const SDL_Event &e : c.events)
            At(16, e);
        harness::RunResult r = harness::RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 20);
        EXPECT_EQ(c.state == STATE_LEVEL_SELECT, r.timedOut);
        if (!r.timedOut) {
            EXPECT_EQ(c.state, GameState);
        }
    }
}

TEST_F(LevelOverview, ThePointerChoosesAndAClickGoesThere)
{
    StartInSet(1);
    At(16, harness::MouseMove(CellX(3), CellY(3)));
    harness::ClickAt(17, CellX(3), CellY(3));
    harness::RunResult r = harness::RunScreen(LevelOverviewScreen, STATE_LEVEL_OVERVIEW, 30);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
    EXPECT_EQ(3, LevelNumber);

    // A right click goes back with the level as it was; a click on no
    // level does nothing.
    harness::ClickAt(16, 300, OVERVIEW_TOP + 10);  // the fifth column: no level there
    harness::ClickAt(17, CellX(2), CellY(2), SDL_BUTTON_RIGHT);
    r = harness::RunScreen(LevelOverviewScreen, STATE_LEVEL_OVERVIEW, 30);
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
    EXPECT_EQ(3, LevelNumber);
}

// The arrows stop at either end of the set (a row down past the last level
// stops on it); Home and End jump there.
TEST_F(LevelOverview, ArrowsStopAtTheEndsHomeAndEndJump)
{
    struct Case {
        int from;
        std::vector<SDLKey> keys;
        int chosen;
    } cases[] = {
        {1, {SDLK_LEFT}, 1},  {3, {SDLK_RIGHT}, 3}, {1, {SDLK_DOWN}, 3},
        {1, {SDLK_END}, 3},   {3, {SDLK_HOME}, 1},  {2, {SDLK_RIGHT, SDLK_LEFT, SDLK_LEFT}, 1},
    };
    StartInSet(1);
    for (const Case &c : cases) {
        LevelNumber = c.from;
        int frame = 16;
        for (SDLKey k : c.keys)
            At(frame++, Key(k));
        At(frame, Key(SDLK_RETURN));
        harness::RunScreen(LevelOverviewScreen, STATE_LEVEL_OVERVIEW, 30);
        EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
        EXPECT_EQ(c.chosen, LevelNumber) << "from " << c.from;
    }
}

// A set of more than a page: the page follows the choice, and the pointer
// chooses among the levels of the page shown.
TEST_F(LevelOverview, ASetOfMoreThanAPageTurnsItsPages)
{
    const int count = OVERVIEW_PER_PAGE + 3;
    for (int n = 1; n <= count; n++)
        WriteLevel(GAME_ROTATING, "custom", n, RotatingLevel());
    Start();
    Choose(GAME_ROTATING, LEVEL_CUSTOM, 1);
    At(16, Key(SDLK_END));                  // the last level: the second page
    harness::ClickAt(17, CellX(2), CellY(2));  // its second level
    harness::RunResult r = harness::RunScreen(LevelOverviewScreen, STATE_LEVEL_OVERVIEW, 30, true);
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
    EXPECT_EQ(OVERVIEW_PER_PAGE + 2, LevelNumber);
    ASSERT_EQ(18u, r.captured.size());
    EXPECT_GT(DiffCount(r.captured[15], r.captured[16], 0, OVERVIEW_TOP, 320, 240), 1000) << "another page";
    KeepFrame(r.captured[16], "overview-page-2");
}

// A random set has no map: Tab does nothing there, and the panel names none.
TEST_F(LevelOverview, RandomSetsHaveNone)
{
    Start();
    Choose(GAME_ROTATING, LEVEL_RANDOM_EASY, 1);
    At(16, Key(SDLK_TAB));
    harness::RunResult r = harness::RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 20);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(std::string::npos,
              LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_RANDOM_EASY, 1), HINTS_KEYBOARD).find("All Levels"));
    EXPECT_NE(std::string::npos, LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 1), HINTS_KEYBOARD).find("All Levels"));
}

// The map's frame: the chosen level framed in the text colour, locked
// levels dimmed; stepping moves the frame.
TEST_F(LevelOverview, TheFrameMovesWithTheChoice)
{
    StartInSet(1);
    At(20, Key(SDLK_RIGHT));
    harness::RunResult r = harness::RunScreen(LevelOverviewScreen, STATE_LEVEL_OVERVIEW, 30, true);
    ASSERT_EQ(30u, r.captured.size());
    const Uint32 text = (TextColor.r << 16) | (TextColor.g << 8) | TextColor.b;
    // RGB565 drops the low bits of each colour.
    auto near = [](Uint32 a, Uint32 b) { return (a & 0xf8fcf8) == (b & 0xf8fcf8); };
    const harness::Frame &before = r.captured[19], &after = r.captured[29];
    KeepFrame(after, "overview");
    EXPECT_TRUE(near(text, before.At(0, OVERVIEW_TOP)));
    EXPECT_FALSE(near(text, before.At(OVERVIEW_CELL_W, OVERVIEW_TOP)));
    EXPECT_TRUE(near(text, after.At(OVERVIEW_CELL_W, OVERVIEW_TOP)));
    EXPECT_FALSE(near(text, after.At(0, OVERVIEW_TOP)));
    // The third level is locked: its tubes darker than the first level's.
    const int tubeX = (OVERVIEW_CELL_W - 10 * OVERVIEW_DOT) / 2 + 4 * OVERVIEW_DOT + 1;
    const int tubeY = OVERVIEW_TOP + 2 + 4 * OVERVIEW_DOT + 1;
    const Uint32 open = after.At(tubeX, tubeY), locked = after.At(2 * OVERVIEW_CELL_W + tubeX, tubeY);
    EXPECT_LT(locked & 0xff, open & 0xff) << std::hex << open << " " << locked;
}

// On the web page's touch screen a tap arrives as a click from the touch
// device: the panels then name taps and the page's Levels button, and the
// map's last line the Back button.
TEST_F(LevelOverview, ATouchScreensTapsNameTapsOnThePanels)
{
    StartInSet(1);
    SetTouchScreen(true);
    harness::ClickAt(16, 280, 30);  // a tap on the panel: nothing but the device
    harness::RunResult r = harness::RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 20, true);
    SetTouchScreen(false);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(DEVICE_TOUCH, LastInputDevice());
    EXPECT_EQ(HINTS_TOUCH, HintsFor(LastInputDevice()));
    const std::string panel = LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 1), HINTS_TOUCH);
    EXPECT_NE(std::string::npos, panel.find("Levels Button\nSelect with:\nTap Arrows\n\nTo Play:\nTap Board"));
    // The panel's words, above and under the step arrows a pointer brings.
    EXPECT_EQ(0, DiffCount(ComposeBackWithText(panel), r.captured[19], PANEL_X, 0, 320, STEP_ARROWS_Y));
    EXPECT_EQ(0, DiffCount(ComposeBackWithText(panel), r.captured[19], PANEL_X, STEP_ARROWS_Y + 24, 320, 240));
    EXPECT_GT(DiffCount(ComposeBackWithText(panel), r.captured[19], NEXT_ARROW_X, STEP_ARROWS_Y, 320,
                        STEP_ARROWS_Y + 24), 50) << "the step arrows";
    KeepFrame(r.captured[19], "select-touch");
}

}  // namespace

namespace {

// The map's last line, under its four rows of levels, as a touch screen's
// map writes it: its taps and the page's Back button.
TEST_F(LevelOverview, OnATouchScreenTheMapsLastLineNamesTapsAndTheBackButton)
{
    StartInSet(1);
    const int lineY = OVERVIEW_TOP + OVERVIEW_ROWS * OVERVIEW_CELL_H;
    auto lastLine = [](const char *text) {
        SDL_Surface *s = NewFrameSurface();
        FillWithPanelColour(s);
        DrawText(s, SmallFont, text, (int)strlen(text), 2 * Scale,
                 (OVERVIEW_TOP + OVERVIEW_ROWS * OVERVIEW_CELL_H) * Scale, 0, TextColor);
        harness::Frame frame = harness::ReadSurface(s);
        SDL_FreeSurface(s);
        return frame;
    };
    const struct {
        const char *what;
        bool touch;
        const char *line;
    } cases[] = {
        {"the keyboard", false, "Arrows: choose   Return: go   Escape: back"},
        {"a touch screen", true, "Tap: go   Back button: back"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        StartWithDevice(c.touch ? DEVICE_TOUCH : DEVICE_KEYBOARD);
        harness::RunResult r = harness::RunScreen(LevelOverviewScreen, STATE_LEVEL_OVERVIEW, 20, true);
        SetTouchScreen(false);
        ASSERT_EQ(20u, r.captured.size());
        EXPECT_EQ(0, DiffCount(lastLine(c.line), r.captured[19], 0, lineY, 320, 240));
        if (c.touch)
            KeepFrame(r.captured[19], "overview-touch");
    }
}

}  // namespace
