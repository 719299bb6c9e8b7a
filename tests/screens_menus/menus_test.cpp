// The title, game-type and level-type menus: moving the highlight, drawing,
// choosing, stepping back, and moving the picture on a TV.
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "display/display.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "harness/harness.h"
#include "menu_fixtures.h"
#include "platform/buttons.h"
#include "screens/menus.h"
#include "screens/screens.h"

using namespace menutest;
using harness::At;
using harness::ButtonPress;
using harness::ButtonRelease;
using harness::KeyPress;
using harness::KeyRelease;

namespace {

// Each test using this fixture gets its own start of the game, without TV-out and with the flat
// coloured pictures in place. Comparing a single pixel with ColourOf therefore tells which picture
// lies there.
class Menus : public ScreenTest {};
// The same start with TV-out answered as present, so Screen is larger than Buffer and the picture
// has room to move.
class TvMenus : public TvScreenTest {};

// The last captured frame; the menus are opaque from their 15th frame on.
const harness::Frame &Last(const harness::RunResult &r)
{
    // back() needs at least one captured frame. Callers pass true as RunScreen's last argument; an
    // empty list here would be undefined behaviour, not a failed check.
    return r.captured.back();
}

}  // namespace

// The title counts its items from 1 to 3, while the other two menus count from 0. Wrapping
// backwards thus gives 3 from title item 1, but 2 from game type 0 and 7 from level type 0.
TEST_F(Menus, NextAndPreviousWrapAroundInEveryMenu)
{
    struct Case {
        const char *menu;
        int start;
        bool next;
        int expected;
    };
    const Case cases[] = {
        {"title", 1, false, 3}, {"title", 3, true, 1},  {"title", 1, true, 2},  {"title", 2, false, 1},
        {"game", 0, false, 2},  {"game", 2, true, 0},   {"game", 1, true, 2},   {"game", 1, false, 0},
        {"level", 0, false, 7}, {"level", 7, true, 0},  {"level", 3, true, 4},  {"level", 5, false, 4},
    };
    for (const Case &c : cases) {
        std::string name = c.menu;
        // No menu has an item -1, so a branch that failed to set the result could not pass by
        // chance.
        int got = -1;
        if (name == "title") {
            Menu m(TITLE_MENU, c.start);
            c.next ? m.Next() : m.Previous();
            got = m.selection;
        } else if (name == "game") {
            Menu m(GAME_TYPE_MENU, c.start);
            c.next ? m.Next() : m.Previous();
            got = m.selection;
        } else {
            Menu m(LEVEL_TYPE_MENU, c.start);
            c.next ? m.Next() : m.Previous();
            got = m.selection;
        }
        EXPECT_EQ(got, c.expected) << c.menu << " from " << c.start << (c.next ? " next" : " previous");
    }
}

// Draws the menu straight into Buffer without running the screen, so no fade-in or event handling
// affects the colours.
TEST_F(Menus, TitleDrawsTheHighlightedItemAtItsPlace)
{
    struct Item {
        // Only the top edge differs between the items; all three share the left edge x = 79.
        int y;
        SDL_Surface **highlighted, **plain;
    };
    const Item items[] = {
        {73, &ImgPlay1, &ImgPlay2}, {121, &ImgCredits1, &ImgCredits2}, {167, &ImgQuit1, &ImgQuit2}};
    for (int selection = 1; selection <= 3; selection++) {
        Menu menu(TITLE_MENU, selection);
        menu.Draw(Buffer);
        harness::Frame f = harness::CaptureBuffer();
        EXPECT_EQ(f.At(0, 0), ColourOf(&ImgTitleScreen));
        // Selections start at 1 and the array at 0, hence i + 1. With selection 2, only items[1]
        // (Credits) may show its highlighted picture, and the other two must show their plain
        // ones.
        for (int i = 0; i < 3; i++) {
            SDL_Surface **expected = i + 1 == selection ? items[i].highlighted : items[i].plain;
            // Top-left and bottom-right corners of the 160x40 item, and just outside it.
            EXPECT_EQ(f.At(79, items[i].y), ColourOf(expected)) << "selection " << selection << " item " << i;
            // A 160x40 item starting at x = 79 ends at column 79 + 159 = 238, and its last row is
            // y + 39. Checking both corners catches a wrong size as well as a wrong place.
            EXPECT_EQ(f.At(79 + 159, items[i].y + 39), ColourOf(expected));
            // One pixel further left, and one further up below, must still be background, so an
            // item drawn a single pixel off fails.
            EXPECT_EQ(f.At(78, items[i].y), ColourOf(&ImgTitleScreen));
            EXPECT_EQ(f.At(79, items[i].y - 1), ColourOf(&ImgTitleScreen));
        }
    }
}

// The frame's corner is at (57, 108) and the 100x40 item lies inside it from (111, 146) to (210,
// 185). The points just outside the item must show the frame, which proves that no neighbouring
// item is drawn there.
TEST_F(Menus, CarouselMenusDrawTheirFrameAndOnlyTheSelectedItem)
{
    // Listed in the order of the selection numbers, so the index s is both the menu's selection
    // and the picture expected for it.
    SDL_Surface **gameItems[] = {&ImgRotating, &ImgSliding, &ImgSlidingRotating};
    SDL_Surface **levelItems[] = {&ImgTutorial,   &ImgEasy,         &ImgMedium,         &ImgHard,
                                  &ImgCustom,     &ImgRandomEasy,   &ImgRandomMedium,   &ImgRandomHard};
    for (int s = 0; s < 3; s++) {
        Menu menu(GAME_TYPE_MENU, s);
        menu.Draw(Buffer);
        harness::Frame f = harness::CaptureBuffer();
        EXPECT_EQ(f.At(0, 0), ColourOf(&ImgTitleScreen));
        EXPECT_EQ(f.At(57, 108), ColourOf(&ImgSelect2));
        // Column 110 is directly left of the item and still inside the frame.
        EXPECT_EQ(f.At(110, 146), ColourOf(&ImgSelect2));
        EXPECT_EQ(f.At(111, 146), ColourOf(gameItems[s])) << "game type " << s;
        EXPECT_EQ(f.At(210, 185), ColourOf(gameItems[s]));
        // Column 211 is the first one right of the item: 111 + 100.
        EXPECT_EQ(f.At(211, 185), ColourOf(&ImgSelect2));
    }
    for (int s = 0; s < 8; s++) {
        Menu menu(LEVEL_TYPE_MENU, s);
        menu.Draw(Buffer);
        harness::Frame f = harness::CaptureBuffer();
        EXPECT_EQ(f.At(57, 108), ColourOf(&ImgSelect));
        EXPECT_EQ(f.At(111, 146), ColourOf(levelItems[s])) << "level type " << s;
        EXPECT_EQ(f.At(210, 185), ColourOf(levelItems[s]));
        // Row 145 is the last one above the item, so the frame must show through there.
        EXPECT_EQ(f.At(111, 145), ColourOf(&ImgSelect));
    }
}

TEST_F(Menus, TitleOpensOnPlayAndTheHighlightWrapsBothWays)
{
    At(0, ButtonPress(BUTTON_UP));     // Play -> Quit
    At(20, KeyPress(SDLK_DOWN));       // Quit -> Play
    At(40, KeyPress(SDLK_DOWN));       // Play -> Credits
    std::vector<harness::Frame> frames;
    harness::OnFrame([&frames](int n) {
        // Frames 19, 39 and 59 are the last ones before the next input or the end of the run, so
        // each shows the settled result of one move. Frame 0 is taken too, which puts the three
        // checked frames at indexes 1 to 3.
        if (n == 0 || n == 19 || n == 39 || n == 59)
            frames.push_back(harness::CaptureBuffer());
    });
    harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 60);
    // Moving the highlight chooses nothing, so the title is still running when its 60 frames are
    // used up.
    EXPECT_TRUE(r.timedOut);
    // The checks below index into the list, so a wrong count must stop the test here.
    ASSERT_EQ(frames.size(), 4u);
    // Each move is checked in two places: the new item has its highlighted picture and the item
    // just left has its plain one again.
    EXPECT_EQ(frames[1].At(79, 167), ColourOf(&ImgQuit1));
    EXPECT_EQ(frames[1].At(79, 73), ColourOf(&ImgPlay2));
    EXPECT_EQ(frames[2].At(79, 73), ColourOf(&ImgPlay1));
    EXPECT_EQ(frames[2].At(79, 167), ColourOf(&ImgQuit2));
    EXPECT_EQ(frames[3].At(79, 121), ColourOf(&ImgCredits1));
    EXPECT_EQ(frames[3].At(79, 73), ColourOf(&ImgPlay2));
}

// A case sends all its events in one frame. They are handled in order, so a move counts before the
// choice that follows it, and when several events each lead somewhere the last one decides
// GameState.
TEST_F(Menus, TitleChooseAndBack)
{
    struct Case {
        const char *what;
        // Play is highlighted at the start, so one DOWN reaches Credits, and two DOWNs or one UP
        // reach Quit.
        std::vector<SDL_Event> events;
        int state;
    };
    const Case cases[] = {
        {"RETURN on Play", {KeyPress(SDLK_RETURN)}, STATE_GAME_TYPE_MENU},
        {"SPACE on Play", {KeyPress(SDLK_SPACE)}, STATE_GAME_TYPE_MENU},
        {"START on Play", {ButtonPress(BUTTON_START)}, STATE_GAME_TYPE_MENU},
        {"A on Credits", {ButtonPress(BUTTON_DOWN), ButtonPress(BUTTON_A)}, STATE_CREDITS},
        {"B on Credits", {KeyPress(SDLK_DOWN), ButtonPress(BUTTON_B)}, STATE_CREDITS},
        {"Y on Quit", {ButtonPress(BUTTON_UP), ButtonPress(BUTTON_Y)}, STATE_QUIT},
        {"X on Quit", {KeyPress(SDLK_DOWN), KeyPress(SDLK_DOWN), ButtonPress(BUTTON_X)}, STATE_QUIT},
        {"SELECT", {ButtonPress(BUTTON_SELECT)}, STATE_QUIT},
        {"ESCAPE", {KeyPress(SDLK_ESCAPE)}, STATE_QUIT},
        {"window closed", {harness::QuitEvent()}, STATE_QUIT},
        {"choice, then back: back wins", {KeyPress(SDLK_RETURN), KeyPress(SDLK_ESCAPE)}, STATE_QUIT},
        {"back, then choice: choice wins", {KeyPress(SDLK_ESCAPE), KeyPress(SDLK_RETURN)}, STATE_GAME_TYPE_MENU},
        {"Credits, then Play", {KeyPress(SDLK_DOWN), KeyPress(SDLK_RETURN), KeyPress(SDLK_UP), KeyPress(SDLK_RETURN)},
         STATE_GAME_TYPE_MENU},
    };
    for (const Case &c : cases) {
        // Queuing everything for frame 3 keeps the listed order within a single batch; spread over
        // several frames, the first choice would already end the screen.
        for (const SDL_Event &e : c.events)
            At(3, e);
        harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 50);
        EXPECT_FALSE(r.timedOut) << c.what;
        EXPECT_EQ(GameState, c.state) << c.what;
        // The frame of the choice is still shown.
        EXPECT_EQ(r.frames, 4) << c.what;
    }
}

TEST_F(Menus, TitleIgnoresTheOtherButtonsAndKeys)
{
    const int buttons[] = {BUTTON_UP_LEFT, BUTTON_LEFT, BUTTON_DOWN_LEFT, BUTTON_DOWN_RIGHT, BUTTON_RIGHT,
                           BUTTON_UP_RIGHT};
    // The title lists its items vertically, so left, right and the diagonals must do nothing, on
    // the press as well as on the release.
    for (int b : buttons) {
        At(1, ButtonPress(b));
        At(2, ButtonRelease(b));
    }
    At(3, KeyPress(SDLK_LEFT));
    At(3, KeyPress(SDLK_RIGHT));
    At(3, KeyPress(SDLK_a));
    // A chooses when it goes down. A release alone, such as one left over from a press on an
    // earlier screen, must not choose.
    At(3, ButtonRelease(BUTTON_A));
    harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 30, true);
    EXPECT_TRUE(r.timedOut);
    // A highlight that moved would leave Play in its plain picture, so this covers movement while
    // timedOut covers choosing.
    EXPECT_EQ(Last(r).At(79, 73), ColourOf(&ImgPlay1));
}

// The old and the new game type are compared when the choice is made, not at each move. Three
// rights from Sliding pass through both other types and come back to Sliding, so the Custom set is
// kept.
TEST_F(Menus, GameTypeChoiceResetsTheLevelTypeOnlyWhenTheTypeChanges)
{
    struct Case {
        const char *what;
        int gameType, levelType;
        std::vector<SDL_Event> moves;
        int expectedGameType, expectedLevelType;
    };
    const SDL_Event right = ButtonPress(BUTTON_RIGHT), left = KeyPress(SDLK_LEFT);
    const Case cases[] = {
        {"same type", GAME_ROTATING, LEVEL_HARD, {}, GAME_ROTATING, LEVEL_HARD},
        {"right to sliding", GAME_ROTATING, LEVEL_HARD, {right}, GAME_SLIDING, LEVEL_TUTORIAL},
        {"right wraps to rotating", GAME_SLIDING_ROTATING, LEVEL_RANDOM_EASY, {right}, GAME_ROTATING,
         LEVEL_TUTORIAL},
        {"left wraps to both", GAME_ROTATING, LEVEL_MEDIUM, {left}, GAME_SLIDING_ROTATING, LEVEL_TUTORIAL},
        {"round and back to the same", GAME_SLIDING, LEVEL_CUSTOM, {right, right, right}, GAME_SLIDING,
         LEVEL_CUSTOM},
        {"up, down and the diagonals do nothing", GAME_SLIDING, LEVEL_EASY,
         {ButtonPress(BUTTON_UP), ButtonPress(BUTTON_DOWN), ButtonPress(BUTTON_UP_LEFT),
          ButtonPress(BUTTON_DOWN_LEFT), ButtonPress(BUTTON_DOWN_RIGHT), ButtonPress(BUTTON_UP_RIGHT),
          KeyPress(SDLK_UP), KeyPress(SDLK_DOWN), ButtonRelease(BUTTON_RIGHT)},
         GAME_SLIDING, LEVEL_EASY},
    };
    // Six ways of choosing for six cases: each case uses the next one, so all are tried without
    // multiplying the cases.
    const SDL_Event chooses[] = {KeyPress(SDLK_RETURN), KeyPress(SDLK_SPACE), ButtonPress(BUTTON_START),
                                 ButtonPress(BUTTON_A), ButtonPress(BUTTON_B), ButtonPress(BUTTON_Y)};
    int n = 0;
    for (const Case &c : cases) {
        GameType = c.gameType;
        LevelType = c.levelType;
        // Any value other than 1 would do. It shows that this menu leaves the level number alone,
        // even when it resets the level type.
        LevelNumber = 6;
        for (const SDL_Event &e : c.moves)
            At(2, e);
        // Queued after the moves for the same frame, so it chooses the item the moves ended on.
        At(2, chooses[n++ % 6]);
        harness::RunResult r = harness::RunScreen(GameTypeMenuScreen, STATE_GAME_TYPE_MENU, 50);
        EXPECT_FALSE(r.timedOut) << c.what;
        EXPECT_EQ(GameState, STATE_LEVEL_TYPE_MENU) << c.what;
        EXPECT_EQ(GameType, c.expectedGameType) << c.what;
        EXPECT_EQ(LevelType, c.expectedLevelType) << c.what;
        EXPECT_EQ(LevelNumber, 6) << c.what;
    }
}

// Unlike the game-type menu, this one resets the level number even when the same set is chosen
// again: Medium at level 12 goes to Medium at level 1.
TEST_F(Menus, LevelTypeChoiceAlwaysStartsAtLevelOne)
{
    struct Case {
        const char *what;
        int levelType;
        std::vector<SDL_Event> moves;
        int expected;
    };
    // From Hard, two steps right pass Custom and land on Random easy. The wrap cases join Random
    // hard, the last item, to Tutorial, the first.
    const Case cases[] = {
        {"the current set", LEVEL_MEDIUM, {}, LEVEL_MEDIUM},
        {"right wraps to tutorial", LEVEL_RANDOM_HARD, {KeyPress(SDLK_RIGHT)}, LEVEL_TUTORIAL},
        {"left wraps to random hard", LEVEL_TUTORIAL, {ButtonPress(BUTTON_LEFT)}, LEVEL_RANDOM_HARD},
        {"two to the right", LEVEL_HARD, {ButtonPress(BUTTON_RIGHT), KeyPress(SDLK_RIGHT)}, LEVEL_RANDOM_EASY},
        {"up and down do nothing", LEVEL_EASY, {KeyPress(SDLK_UP), ButtonPress(BUTTON_DOWN)}, LEVEL_EASY},
    };
    for (const Case &c : cases) {
        GameType = GAME_SLIDING;
        LevelType = c.levelType;
        // Not 1, so that the reset to 1 can be seen.
        LevelNumber = 12;
        for (const SDL_Event &e : c.moves)
            At(1, e);
        At(1, ButtonPress(BUTTON_X));
        harness::RunResult r = harness::RunScreen(LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU, 50);
        EXPECT_FALSE(r.timedOut) << c.what;
        EXPECT_EQ(GameState, STATE_LEVEL_SELECT) << c.what;
        EXPECT_EQ(LevelType, c.expected) << c.what;
        EXPECT_EQ(LevelNumber, 1) << c.what;
        // Choosing a set must not touch the game type chosen one menu earlier.
        EXPECT_EQ(GameType, GAME_SLIDING) << c.what;
    }
}

// The highlight is the menu's own until something is chosen, so going back after moving it leaves
// GameType, LevelType and LevelNumber as they were. Closing the window does not step back one menu
// but goes straight to STATE_QUIT.
TEST_F(Menus, BackStepsOneMenuAndKeepsTheChoices)
{
    struct Case {
        void (*screen)();
        int state;
        SDL_Event back;
        int expected;
    };
    const Case cases[] = {
        {GameTypeMenuScreen, STATE_GAME_TYPE_MENU, ButtonPress(BUTTON_SELECT), STATE_TITLE},
        {GameTypeMenuScreen, STATE_GAME_TYPE_MENU, KeyPress(SDLK_ESCAPE), STATE_TITLE},
        {LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU, ButtonPress(BUTTON_SELECT), STATE_GAME_TYPE_MENU},
        {LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU, KeyPress(SDLK_ESCAPE), STATE_GAME_TYPE_MENU},
        {GameTypeMenuScreen, STATE_GAME_TYPE_MENU, harness::QuitEvent(), STATE_QUIT},
        {LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU, harness::QuitEvent(), STATE_QUIT},
    };
    for (const Case &c : cases) {
        GameType = GAME_SLIDING;
        LevelType = LEVEL_HARD;
        LevelNumber = 4;
        // In the game-type menu this moves from Sliding to the third type, and in the level-type
        // menu from Hard to Custom. A menu that wrote its highlight to the globals at once would
        // fail below.
        At(2, KeyPress(SDLK_RIGHT));  // the highlight moves, but nothing is chosen
        At(2, c.back);
        harness::RunResult r = harness::RunScreen(c.screen, c.state, 50);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(GameState, c.expected) << "from state " << c.state;
        EXPECT_EQ(GameType, GAME_SLIDING);
        EXPECT_EQ(LevelType, LEVEL_HARD);
        EXPECT_EQ(LevelNumber, 4);
    }
}

// Three runs in a row, each with two opposing events in frame 0: a choice then back, back then a
// choice, and a choice then the window closing.
TEST_F(Menus, ChoiceAndBackInOneBatchTheLaterWins)
{
    GameType = GAME_ROTATING;
    At(0, KeyPress(SDLK_RETURN));
    At(0, ButtonPress(BUTTON_SELECT));
    harness::RunScreen(GameTypeMenuScreen, STATE_GAME_TYPE_MENU, 50);
    EXPECT_EQ(GameState, STATE_TITLE);

    // The same conflict in the other order and on the other menu: the press of A comes last, so
    // the game goes on to level select.
    At(0, KeyPress(SDLK_ESCAPE));
    At(0, ButtonPress(BUTTON_A));
    harness::RunScreen(LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU, 50);
    EXPECT_EQ(GameState, STATE_LEVEL_SELECT);

    At(0, KeyPress(SDLK_RETURN));
    At(0, harness::QuitEvent());
    harness::RunScreen(LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU, 50);
    EXPECT_EQ(GameState, STATE_QUIT);
}

TEST_F(Menus, CarouselMenusOpenOnTheCurrentChoice)
{
    GameType = GAME_SLIDING_ROTATING;
    // Sixteen frames, so the last one captured is past the fade-in and shows the pictures' full
    // colours.
    harness::RunResult r = harness::RunScreen(GameTypeMenuScreen, STATE_GAME_TYPE_MENU, 16, true);
    EXPECT_EQ(Last(r).At(111, 146), ColourOf(&ImgSlidingRotating));

    LevelType = LEVEL_RANDOM_MEDIUM;
    r = harness::RunScreen(LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU, 16, true);
    EXPECT_EQ(Last(r).At(111, 146), ColourOf(&ImgRandomMedium));

    // After a change of game type the level-type menu opens on the tutorial.
    At(0, KeyPress(SDLK_LEFT));
    // Left of Slide & Rotate is Sliding, a different type, so this choice resets the level type
    // from Random medium. The run below sees the result of that reset, which is why the two runs
    // must stay in this order.
    At(0, KeyPress(SDLK_RETURN));
    harness::RunScreen(GameTypeMenuScreen, STATE_GAME_TYPE_MENU, 50);
    r = harness::RunScreen(LevelTypeMenuScreen, STATE_LEVEL_TYPE_MENU, 16, true);
    EXPECT_EQ(Last(r).At(111, 146), ColourOf(&ImgTutorial));
}

// A screen's loop runs only while GameState holds its own state. STATE_LEVEL_SELECT belongs to
// none of these three, so each must return without drawing a frame or changing the state.
TEST_F(Menus, AScreenEnteredInAnotherStateReturnsAtOnce)
{
    void (*screens[])() = {TitleScreen, GameTypeMenuScreen, LevelTypeMenuScreen};
    int frames = 0;
    harness::OnFrame([&frames](int) { frames++; });
    for (auto screen : screens) {
        GameState = STATE_LEVEL_SELECT;
        // Called directly and not through RunScreen, so that the state set above is the one the
        // screen finds.
        screen();
        EXPECT_EQ(GameState, STATE_LEVEL_SELECT);
    }
    EXPECT_EQ(frames, 0);
}

TEST_F(Menus, WithoutTvOutThePictureNeverMoves)
{
    // A picture as wide as the screen has no sideways room. If this did not hold, the zeros
    // expected at the end would say nothing about the limits.
    ASSERT_EQ(Screen->w, Buffer->w);
    const int directions[] = {BUTTON_UP, BUTTON_LEFT, BUTTON_DOWN, BUTTON_RIGHT};
    At(1, ButtonPress(BUTTON_L));
    int frame = 2;
    // Both the press and the release are sent, because on a TV it is the release that moves the
    // picture. Four directions take frames 2 to 9.
    for (int d : directions) {
        At(frame++, ButtonPress(d));
        At(frame++, ButtonRelease(d));
    }
    harness::RunScreen(TitleScreen, STATE_TITLE, frame + 2);
    EXPECT_EQ(StartScreenX, 0);
    EXPECT_EQ(StartScreenY, 0);
}

// With TV-out the picture is 320x240 on a 360x288 screen: x may run from 0
// to 40 and y from 0 to 48, in steps of 2.
TEST_F(TvMenus, LHeldWithDirectionReleasesMovesThePictureWithinTheScreen)
{
    ASSERT_EQ(Screen->w, 360);
    ASSERT_EQ(Screen->h, 288);
    // Close to two limits on purpose: two steps right reach x = 40 and one step up reaches y = 0,
    // so the refused steps come soon after.
    StartScreenX = 36;
    StartScreenY = 2;
    struct Step {
        SDL_Event event;
        int x, y;  // the offsets after this frame
    };
    // One event per frame, with the offsets expected in that same frame. A step past a limit is
    // refused and leaves the offset unchanged: 36, 38, 40, then 40 again.
    const Step steps[] = {
        {ButtonRelease(BUTTON_RIGHT), 36, 2},  // L not held yet: nothing
        {ButtonPress(BUTTON_L), 36, 2},
        {ButtonPress(BUTTON_RIGHT), 36, 2},    // presses do not move it
        {ButtonRelease(BUTTON_RIGHT), 38, 2},
        {ButtonRelease(BUTTON_RIGHT), 40, 2},  // touches the right edge
        {ButtonRelease(BUTTON_RIGHT), 40, 2},  // would leave it: refused
        {ButtonRelease(BUTTON_UP), 40, 0},
        {ButtonRelease(BUTTON_UP), 40, 0},
        {ButtonRelease(BUTTON_LEFT), 38, 0},
        {ButtonRelease(BUTTON_DOWN), 38, 2},
        {ButtonRelease(BUTTON_UP_RIGHT), 38, 2},  // diagonals do not move it
        {ButtonRelease(BUTTON_L), 38, 2},
        {ButtonRelease(BUTTON_DOWN), 38, 2},   // L no longer held
    };
    // Events and samples both start here, so index i means the same step in steps, xs, ys and
    // screens.
    const int first = 16;  // once the menu is opaque
    const int count = (int)(sizeof steps / sizeof steps[0]);
    for (int i = 0; i < count; i++)
        At(first + i, steps[i].event);
    std::vector<int> xs, ys;
    std::vector<harness::Frame> screens;
    // Offsets and screen are recorded together in each frame, so the pixel checks below can tell
    // whether the drawing used the new offset or the one from the frame before.
    harness::OnFrame([&](int n) {
        if (n >= first) {
            xs.push_back(StartScreenX);
            ys.push_back(StartScreenY);
            screens.push_back(harness::CaptureScreen());
        }
    });
    harness::RunScreen(TitleScreen, STATE_TITLE, first + count);
    // Stops here if the title ended early, since the loops below read count entries from each
    // list.
    ASSERT_EQ((int)xs.size(), count);
    for (int i = 0; i < count; i++) {
        EXPECT_EQ(xs[i], steps[i].x) << "step " << i;
        EXPECT_EQ(ys[i], steps[i].y) << "step " << i;
    }
    // The frame of each move already shows it: the highlighted Play item
    // sits at (79, 73) of the picture, and the border is black.
    const Uint32 black = 0;
    for (int i = 0; i < count; i++) {
        const harness::Frame &s = screens[i];
        const int x = xs[i], y = ys[i];
        EXPECT_EQ(s.At(x + 79, y + 73), ColourOf(&ImgPlay1)) << "step " << i;
        // Column 78 of the picture is just left of the Play item, so a picture drawn one pixel off
        // is noticed.
        EXPECT_EQ(s.At(x + 78, y + 73), ColourOf(&ImgTitleScreen)) << "step " << i;
        EXPECT_EQ(s.At(x + 319, y + 239), ColourOf(&ImgTitleScreen)) << "step " << i;
        // At x = 0 there would be no border column to the left to look at.
        if (x > 0) {
            EXPECT_EQ(s.At(x - 1, y + 10), black) << "step " << i;
        }
        EXPECT_EQ(s.At(x + 320, y + 10), black) << "step " << i;
    }

    // Down to the bottom edge: 288 - 240 = 48.
    StartScreenY = 44;
    // L has to be pressed again, because the hold from the run above ended with that visit of the
    // title.
    At(0, ButtonPress(BUTTON_L));
    // Three steps where only two fit: 44 to 46, 46 to 48, and the third would give 50 and is
    // refused.
    for (int i = 1; i <= 3; i++)
        At(i, ButtonRelease(BUTTON_DOWN));
    harness::RunScreen(TitleScreen, STATE_TITLE, 5);
    EXPECT_EQ(StartScreenY, 48);
}

TEST_F(TvMenus, LHeldLastsOneVisitOfTheTitle)
{
    StartScreenX = 10;
    At(1, ButtonPress(BUTTON_L));
    // Leaves the title while L is still down; its release is never sent.
    At(2, KeyPress(SDLK_RETURN));
    harness::RunScreen(TitleScreen, STATE_TITLE, 10);
    ASSERT_EQ(GameState, STATE_GAME_TYPE_MENU);
    // If the hold were remembered from the first visit, this release would move the picture from
    // 10 to 12.
    At(1, ButtonRelease(BUTTON_RIGHT));
    harness::RunScreen(TitleScreen, STATE_TITLE, 3);
    EXPECT_EQ(StartScreenX, 10);
}

// A skin folder for the switch to go to.
class SkinMenus : public ScreenTest {
protected:
    // Skins present before are removed first, so exactly one is found. SkinIndex then has just two
    // values: -1 for no skin folder in use, and 0 for this one.
    void PrepareRunDir() override
    {
        dir_.Remove("skins");
        dir_.Write("skins/bright/color.txt", "R=10\nG=20\nB=30\n");
    }
};
// No skin folder at all: L and R (Page Up and Page Down) have nothing to
// switch to.
class NoSkinMenus : public ScreenTest {
protected:
    // With the folder gone SkinCount is 0, and SkinIndex can only stay at -1.
    void PrepareRunDir() override { dir_.Remove("skins"); }
};

TEST_F(NoSkinMenus, LAndRChangeNothingAndShowNoNote)
{
    ASSERT_EQ(SkinCount, 0);
    // The reference: the same 24 frames without any input. The second run is compared with it
    // pixel by pixel, so a note drawn anywhere would show up.
    harness::RunResult still = harness::RunScreen(TitleScreen, STATE_TITLE, 24, true);
    At(16, ButtonPress(BUTTON_L));
    At(18, KeyPress(SDLK_PAGEDOWN));
    At(20, ButtonPress(BUTTON_R));
    harness::RunResult pressed = harness::RunScreen(TitleScreen, STATE_TITLE, 24, true);
    // Equal lengths keep the index f valid in both lists.
    ASSERT_EQ(still.captured.size(), pressed.captured.size());
    // Compares from the first press at frame 16, when the fade-in is over. The last press is at
    // frame 20, which leaves a few more frames for a note to appear in.
    for (size_t f = 16; f < pressed.captured.size(); f++)
        EXPECT_EQ(still.captured[f].pixels, pressed.captured[f].pixels) << "frame " << f << ": no note";
    EXPECT_EQ(SkinIndex, -1);
}

// One skin folder together with TV-out, where the pad's L has a second meaning: it is held to move
// the picture.
class TvSkinMenus : public SkinMenus {
protected:
    bool TvOutDisplay() const override { return true; }
};

TEST_F(SkinMenus, LOnTheTitleSwitchesTheSkinWithoutTvOut)
{
    ASSERT_EQ(SkinCount, 1);
    ASSERT_EQ(SkinIndex, -1);
    // Without TV-out there is no picture to move, so the press itself switches, from -1 to skin 0.
    At(1, ButtonPress(BUTTON_L));
    harness::RunScreen(TitleScreen, STATE_TITLE, 6);
    EXPECT_EQ(SkinIndex, 0);
}

TEST_F(TvSkinMenus, LOnTheTitleKeepsTheSkinWithTvOutButPageUpSwitches)
{
    ASSERT_EQ(SkinCount, 1);
    At(1, ButtonPress(BUTTON_L));
    // The release is sent as well, to show that neither edge of the pad's L switches the skin on a
    // TV.
    At(2, ButtonRelease(BUTTON_L));
    harness::RunScreen(TitleScreen, STATE_TITLE, 6);
    EXPECT_EQ(SkinIndex, -1);
    // PAGE UP is never used for moving the picture, so it still switches here, from -1 to 0.
    At(1, KeyPress(SDLK_PAGEUP));
    harness::RunScreen(TitleScreen, STATE_TITLE, 6);
    EXPECT_EQ(SkinIndex, 0);
    // R is not part of the picture move, so it switches even on a TV. With a single skin, the step
    // from 0 wraps round to -1.
    At(1, ButtonPress(BUTTON_R));
    harness::RunScreen(TitleScreen, STATE_TITLE, 6);
    EXPECT_EQ(SkinIndex, -1);
}

// Holding L to move the picture is the handheld's own: a keyboard arrow or
// PAGE UP (the keyboard's L) coming up meanwhile neither moves the picture,
// nor ends the hold, nor switches the skin.
TEST_F(TvSkinMenus, KeyboardReleasesWhileLIsHeldLeaveThePictureAndTheSkinAlone)
{
    struct Case {
        const char *screen;
        void (*run)();
        int state;
    } cases[] = {
        {"title", TitleScreen, STATE_TITLE},
        {"intro", IntroScreen, STATE_INTRO},
    };
    ASSERT_EQ(SkinCount, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        // Both offsets start well inside their limits, so a wrong move in any direction would show
        // and not be refused at an edge. They are set again for each screen, since the first case
        // leaves x at 22.
        StartScreenX = 20;
        StartScreenY = 24;
        SkinIndex = -1;
        At(1, ButtonPress(BUTTON_L));
        At(2, KeyRelease(SDLK_RIGHT));
        At(3, KeyRelease(SDLK_DOWN));
        // If this ended the hold, the pad's release in the next frame would no longer move the
        // picture, and x would stay 20.
        At(4, KeyRelease(SDLK_PAGEUP));
        At(5, ButtonRelease(BUTTON_RIGHT));  // L is still held: the pad moves it
        At(6, KeyRelease(SDLK_LEFT));
        At(7, KeyRelease(SDLK_UP));
        std::vector<int> xs, ys, skins;
        harness::OnFrame([&](int) {
            xs.push_back(StartScreenX);
            ys.push_back(StartScreenY);
            skins.push_back(SkinIndex);
        });
        harness::RunScreen(c.run, c.state, 9);
        // The single change is at index 5, the frame of the pad's RIGHT release. The keyboard's
        // RIGHT at frame 2 and LEFT at frame 6 leave no trace.
        EXPECT_EQ(xs, (std::vector<int>{20, 20, 20, 20, 20, 22, 22, 22, 22}));
        EXPECT_EQ(ys, std::vector<int>(9, 24));
        EXPECT_EQ(skins, std::vector<int>(9, -1));
    }
}

// Each press changes the volume by 8. Down on the pad, minus on the keypad and up on the pad give
// 64, 56, 48, 56, and the keypad's plus then brings it back to 64.
TEST_F(Menus, VolumeButtonsWorkOnEveryMenu)
{
    void (*screens[])() = {TitleScreen, GameTypeMenuScreen, LevelTypeMenuScreen};
    const int states[] = {STATE_TITLE, STATE_GAME_TYPE_MENU, STATE_LEVEL_TYPE_MENU};
    for (int i = 0; i < 3; i++) {
        // Set again for each screen, so that a failure on one menu does not carry over to the
        // next.
        Volume = 64;
        At(1, ButtonPress(BUTTON_VOL_DOWN));
        At(2, KeyPress(SDLK_KP_MINUS));
        At(3, ButtonPress(BUTTON_VOL_UP));
        harness::RunScreen(screens[i], states[i], 5);
        EXPECT_EQ(Volume, 56) << "state " << states[i];
        At(1, KeyPress(SDLK_KP_PLUS));
        harness::RunScreen(screens[i], states[i], 3);
        EXPECT_EQ(Volume, 64) << "state " << states[i];
    }
}

// The title's "?" and F1 show the how-to-play, controls and more controls
// pages over the menu; a press or a click turns the page, and after the
// last one (or on a back press) the title is as it was: the press that
// closes the pages chooses nothing.
TEST_F(Menus, HelpPagesOverTheTitleAndBackToIt)
{
    harness::ClickAt(16, 305, 15);        // the "?" in the top right corner
    harness::ClickAt(17, 160, 120);       // controls
    At(18, KeyPress(SDLK_RETURN));        // more controls
    At(19, KeyPress(SDLK_RETURN));        // back to the title: Play is not chosen
    At(20, KeyPress(SDLK_F1));
    At(21, KeyPress(SDLK_ESCAPE));        // closes the pages, does not quit
    At(22, KeyPress(SDLK_h));
    std::vector<Uint32> middle;
    // One sample for each of the seven inputs at frames 16 to 22, each taken in the frame that
    // handles the input.
    harness::OnFrame([&](int frame) {
        if (frame >= 16 && frame <= 22)
            middle.push_back(harness::CaptureBuffer().At(20, 200));  // beside the items
    });
    harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 24, true);
    // The hook refers to the local list middle, so it is taken away before that list goes out of
    // scope.
    harness::OnFrame(nullptr);
    // RETURN and ESCAPE would normally leave the title. Running to the frame limit shows that the
    // open pages took them.
    EXPECT_TRUE(r.timedOut);
    const Uint32 title = ColourOf(&ImgTitleScreen), howToPlay = ColourOf(&ImgIntro2), controls = ColourOf(&ImgIntro3);
    const Uint32 more = ColourOf(&ImgBack);
    // After the last page closed, F1 starts again at the first page and not where the reader left
    // off; so does H after ESCAPE.
    EXPECT_EQ((std::vector<Uint32>{howToPlay, controls, more, title, howToPlay, title, howToPlay}), middle);
    EXPECT_EQ(r.captured[19].At(79, 73), ColourOf(&ImgPlay1)) << "the title as it was";
}

// The pages turn both ways: Right, a press or a left click forward, Left or
// a right click back (never before the first page); F1, H and Escape close
// them from any page.
TEST_F(Menus, HelpPagesTurnBothWaysAndCloseOnEveryHelpKey)
{
    const Uint32 title = ColourOf(&ImgTitleScreen), howToPlay = ColourOf(&ImgIntro2), controls = ColourOf(&ImgIntro3);
    const Uint32 more = ColourOf(&ImgBack);
    struct Case {
        const char *name;
        std::vector<SDL_Event> events;  // after F1, one a frame
        // On the first page a further Left stays there, so the keys case ends with howToPlay
        // twice. The mouse case goes one forward, one back, then three forward, and the last click
        // closes the pages.
        std::vector<Uint32> pages;      // the frame after each
    } cases[] = {
        {"keys", {KeyPress(SDLK_RIGHT), KeyPress(SDLK_RIGHT), KeyPress(SDLK_LEFT), KeyPress(SDLK_LEFT),
                  KeyPress(SDLK_LEFT)},
         {controls, more, controls, howToPlay, howToPlay}},
        {"mouse", {harness::MouseClick(160, 120), harness::MouseClick(160, 120, SDL_BUTTON_RIGHT), harness::MouseClick(160, 120),
                   harness::MouseClick(160, 120), harness::MouseClick(160, 120)},
         {controls, howToPlay, controls, more, title}},
        {"F1 closes", {KeyPress(SDLK_RIGHT), KeyPress(SDLK_F1)}, {controls, title}},
        {"H closes", {KeyPress(SDLK_RIGHT), KeyPress(SDLK_RIGHT), KeyPress(SDLK_h)}, {controls, more, title}},
        {"Escape closes", {KeyPress(SDLK_ESCAPE)}, {title}},
        {"Select closes", {ButtonPress(BUTTON_RIGHT), ButtonPress(BUTTON_SELECT)}, {controls, title}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        At(16, KeyPress(SDLK_F1));
        // Starts one frame after F1 and ends one past the last event. The hook below uses it as
        // its upper limit, so it takes exactly one sample per event.
        int frame = 17;
        for (const SDL_Event &e : c.events)
            At(frame++, e);
        std::vector<Uint32> seen;
        harness::OnFrame([&](int f) {
            if (f >= 17 && f < frame)
                seen.push_back(harness::CaptureBuffer().At(20, 200));
        });
        harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, frame + 2);
        harness::OnFrame(nullptr);
        // ESCAPE and SELECT quit from the bare title, so a run that lasts to its limit shows that
        // they only closed the pages.
        EXPECT_TRUE(r.timedOut) << "no page chose or quit anything";
        EXPECT_EQ(c.pages, seen);
    }
}

// Each page says which of how many it is, in its bottom right corner: text
// there on every page, never on the title; "1/3", "2/3" and "3/3" differ.
TEST_F(Menus, HelpPagesShowTheirNumber)
{
    At(16, KeyPress(SDLK_F1));
    At(17, KeyPress(SDLK_RIGHT));
    At(18, KeyPress(SDLK_RIGHT));
    harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 20, true);
    // The frames are read by number up to 18, so a run that was too short must stop here.
    ASSERT_EQ(20u, r.captured.size());
    // Where the corner's pixels are not the page's own flat colour.
    auto text = [](const harness::Frame &f, Uint32 ground) {
        // Records where something is drawn, not in which colour. The pages have different
        // backgrounds, so comparing raw pixels would find a difference even if the numbers were
        // the same.
        std::vector<bool> mask;
        // The corner is 40 by 18 pixels, 720 in all, read row by row. The fixed order lets two
        // masks be compared entry by entry.
        for (int y = 222; y < 240; y++)
            for (int x = 280; x < 320; x++)
                mask.push_back(f.At(x, y) != ground);
        return mask;
    };
    auto count = [](const std::vector<bool> &mask) { return (int)std::count(mask.begin(), mask.end(), true); };
    // Frame 15 comes just before F1 and is already opaque, so any mark in the corner would be the
    // title's own.
    EXPECT_EQ(0, count(text(r.captured[15], ColourOf(&ImgTitleScreen))));
    const std::vector<bool> one = text(r.captured[16], ColourOf(&ImgIntro2));
    const std::vector<bool> two = text(r.captured[17], ColourOf(&ImgIntro3));
    const std::vector<bool> three = text(r.captured[18], ColourOf(&ImgBack));
    // More than 20 differing pixels are asked for, so that a few stray ones do not pass as text.
    for (const std::vector<bool> *page : {&one, &two, &three})
        EXPECT_GT(count(*page), 20);
    EXPECT_NE(one, two);
    EXPECT_NE(two, three);
}

// The carousels' frames name the way to change the item: the picture for a
// finger while a touch screen is in use, the plain one for every other
// device. On the real screen a tap on an arrow (a click from the touch
// screen, as the web page sends it) keeps the finger's frame, and a key
// brings the plain one back.
TEST_F(Menus, CarouselFramesNameAFingersWayOnATouchScreenOnly)
{
    const struct {
        int device;
        SDL_Surface **gameFrame, **levelFrame;
    } cases[] = {
        {DEVICE_BUTTONS, &ImgSelect2, &ImgSelect},
        {DEVICE_KEYBOARD, &ImgSelect2, &ImgSelect},
        {DEVICE_MOUSE, &ImgSelect2, &ImgSelect},
        {DEVICE_TOUCH, &ImgSelect2Touch, &ImgSelectTouch},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device);
        // The frame is picked when the menu is drawn, so the device has to be set before Draw.
        StartWithDevice(c.device);
        Menu(GAME_TYPE_MENU, GAME_SLIDING).Draw(Buffer);
        harness::Frame f = harness::CaptureBuffer();
        EXPECT_EQ(f.At(57, 108), ColourOf(c.gameFrame));
        // The item must be the same for every device; only the frame around it changes.
        EXPECT_EQ(f.At(111, 146), ColourOf(&ImgSliding));
        Menu(LEVEL_TYPE_MENU, LEVEL_EASY).Draw(Buffer);
        f = harness::CaptureBuffer();
        EXPECT_EQ(f.At(57, 108), ColourOf(c.levelFrame));
        EXPECT_EQ(f.At(111, 146), ColourOf(&ImgEasy));
    }

    GameType = GAME_ROTATING;
    StartWithDevice(DEVICE_TOUCH);
    // The tap and the key are ten frames apart, and the checks look at frames 19, 25 and 35:
    // before the tap, between the two, and after the key.
    harness::ClickAt(20, 230, 158);  // the right arrow: Sliding
    At(30, KeyPress(SDLK_RIGHT));     // Slide & Rotate, from the keyboard
    std::vector<Uint32> frames, items;
    harness::OnFrame([&](int) {
        // Reads two single pixels in each frame: the frame's corner, and the item's corner inside
        // it.
        frames.push_back(harness::RgbAt(Buffer, 57, 108));
        items.push_back(harness::RgbAt(Buffer, 111, 146));
    });
    harness::RunResult r = harness::RunScreen(GameTypeMenuScreen, STATE_GAME_TYPE_MENU, 40);
    harness::OnFrame(nullptr);
    // The fixture's TearDown does not mention the touch screen, so the test turns it off itself.
    SetTouchScreen(false);
    EXPECT_TRUE(r.timedOut);
    ASSERT_EQ(40u, frames.size());
    EXPECT_EQ(frames[19], ColourOf(&ImgSelect2Touch)) << "from the first frame";
    EXPECT_EQ(items[19], ColourOf(&ImgRotating));
    // The tap reaches the game as a click, yet it must not count as a mouse, which would bring
    // back the plain frame.
    EXPECT_EQ(frames[25], ColourOf(&ImgSelect2Touch));
    EXPECT_EQ(items[25], ColourOf(&ImgSliding)) << "the tap turned the carousel";
    // The key does two things at once: it turns the carousel one item further and makes the
    // keyboard the device in use.
    EXPECT_EQ(frames[35], ColourOf(&ImgSelect2));
    EXPECT_EQ(items[35], ColourOf(&ImgSlidingRotating));
}
