// The mouse on the menus, the intro, the credits, the notice and the
// congratulations: real SDL mouse events through the game's input layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "display/display.h"
#include "harness/harness.h"
#include "menu_fixtures.h"
#include "platform/input.h"
#include "screens/screens.h"

using namespace menutest;
using harness::At;
using harness::MouseClick;
using harness::MouseMove;

namespace {

class MouseMenus : public ScreenTest {};
class TvMouseMenus : public TvScreenTest {};

// Points inside each title item and each part of the carousel menus.
const int kPlayX = 100, kPlayY = 90;
const int kCreditsX = 100, kCreditsY = 140;
const int kQuitX = 230, kQuitY = 200;
const int kLeftArrowX = 80, kArrowY = 158;
const int kRightArrowX = 240;
const int kChoiceX = 160;

// Which title item the frame shows highlighted (0 for none or several).
int HighlightedTitleItem(const harness::Frame &f)
{
    SDL_Surface **lit[] = {&ImgPlay1, &ImgCredits1, &ImgQuit1};
    const int tops[] = {73, 121, 167};
    int found = 0;
    for (int item = 0; item < 3; item++) {
        if (f.At(80, tops[item] + 1) == ColourOf(lit[item]))
            found = found ? -1 : item + 1;
    }
    return found < 0 ? 0 : found;
}

}  // namespace

TEST_F(MouseMenus, PointingAtATitleItemHighlightsItHeardOnceEach)
{
    harness::SoundRecorder sounds;
    At(16, MouseMove(kCreditsX, kCreditsY));
    At(17, MouseMove(kCreditsX + 30, kCreditsY + 5));  // still on Credits: no second sound
    At(18, MouseMove(5, 5));                           // off the items: Credits stays lit
    harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 20, true);
    EXPECT_EQ(1, HighlightedTitleItem(r.captured[15]));
    EXPECT_EQ(2, HighlightedTitleItem(r.captured[16]));
    EXPECT_EQ(2, HighlightedTitleItem(r.captured[18]));
    EXPECT_EQ(1, sounds.Count("PlayChannel", SOUND_MENU));

    At(2, MouseMove(kQuitX, kQuitY));
    r = harness::RunScreen(TitleScreen, STATE_TITLE, 20, true);
    EXPECT_EQ(3, HighlightedTitleItem(r.captured.back()));
}

TEST_F(MouseMenus, TitleClicksChooseTheItemUnderThePointerOrQuit)
{
    struct Case {
        const char *what;
        SDL_Event event;
        int state;  // -1: the menu stays
    };
    const Case cases[] = {
        {"left click on Play", MouseClick(kPlayX, kPlayY), STATE_GAME_TYPE_MENU},
        {"left click on Credits", MouseClick(kCreditsX, kCreditsY), STATE_CREDITS},
        {"left click on Quit", MouseClick(kQuitX, kQuitY), STATE_QUIT},
        {"left click beside the items", MouseClick(10, 10), -1},
        {"left click just left of Play", MouseClick(78, kPlayY), -1},
        {"middle click on Play", MouseClick(kPlayX, kPlayY, SDL_BUTTON_MIDDLE), -1},
        {"right click anywhere quits, as Escape", MouseClick(kPlayX, kPlayY, SDL_BUTTON_RIGHT), STATE_QUIT},
        {"button coming up alone", harness::MouseRelease(kPlayX, kPlayY), -1},
    };
    for (const Case &c : cases) {
        harness::SoundRecorder sounds;
        At(3, c.event);
        harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 12);
        EXPECT_EQ(c.state < 0, r.timedOut) << c.what;
        if (c.state >= 0) {
            EXPECT_EQ(c.state, GameState) << c.what;
            EXPECT_EQ(4, r.frames) << c.what;
        }
        // A chosen item is heard like a chosen item; a right click, like Escape, is silent.
        const bool chose = c.state >= 0 && c.event.button.button == SDL_BUTTON_LEFT;
        EXPECT_EQ(chose ? 1 : 0, sounds.Count("PlayChannel", SOUND_SELECT)) << c.what;
    }
}

TEST_F(MouseMenus, TheWheelStepsTheTitleHighlight)
{
    At(16, harness::WheelToward(5, 5));
    At(17, harness::WheelToward(5, 5));
    At(18, harness::WheelAway(5, 5));
    At(19, harness::WheelAway(5, 5));
    At(19, harness::WheelAway(5, 5));
    harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 21, true);
    EXPECT_EQ(2, HighlightedTitleItem(r.captured[16]));
    EXPECT_EQ(3, HighlightedTitleItem(r.captured[17]));
    EXPECT_EQ(2, HighlightedTitleItem(r.captured[18]));
    EXPECT_EQ(3, HighlightedTitleItem(r.captured[19]));  // Play, then round to Quit
}

TEST_F(MouseMenus, CarouselArrowsStepTheChoiceChoosesTheWheelStepsARightClickGoesBack)
{
    struct Case {
        const char *what;
        int screenState;
        std::vector<SDL_Event> events;
        int state;       // where the screen leaves to; -1: it stays
        int selection;   // GameType or LevelType afterwards (for a choice)
    };
    const Case cases[] = {
        {"game type: right arrow, choice", STATE_GAME_TYPE_MENU,
         {MouseClick(kRightArrowX, kArrowY), MouseClick(kChoiceX, kArrowY)}, STATE_LEVEL_TYPE_MENU, GAME_SLIDING},
        {"game type: left arrow wraps, choice", STATE_GAME_TYPE_MENU,
         {MouseClick(kLeftArrowX, kArrowY), MouseClick(kChoiceX, kArrowY)}, STATE_LEVEL_TYPE_MENU,
         GAME_SLIDING_ROTATING},
        {"game type: wheel on twice, back once, choice", STATE_GAME_TYPE_MENU,
         {harness::WheelToward(5, 5), harness::WheelToward(5, 5), harness::WheelAway(5, 5),
          MouseClick(kChoiceX, kArrowY)},
         STATE_LEVEL_TYPE_MENU, GAME_SLIDING},
        {"game type: right click steps back", STATE_GAME_TYPE_MENU,
         {MouseClick(kChoiceX, kArrowY, SDL_BUTTON_RIGHT)}, STATE_TITLE, GAME_ROTATING},
        {"game type: clicks beside the parts do nothing", STATE_GAME_TYPE_MENU,
         {MouseClick(10, 10), MouseClick(kChoiceX, 120), MouseClick(kChoiceX, 200)}, -1, GAME_ROTATING},
        {"level type: right arrow three times, choice", STATE_LEVEL_TYPE_MENU,
         {MouseClick(kRightArrowX, kArrowY), MouseClick(kRightArrowX, kArrowY), MouseClick(kRightArrowX, kArrowY),
          MouseClick(kChoiceX, kArrowY)},
         STATE_LEVEL_SELECT, LEVEL_HARD},
        {"level type: left arrow wraps to random hard", STATE_LEVEL_TYPE_MENU,
         {MouseClick(kLeftArrowX, kArrowY), MouseClick(kChoiceX + 40, kArrowY + 10)}, STATE_LEVEL_SELECT,
         LEVEL_RANDOM_HARD},
        {"level type: right click steps back", STATE_LEVEL_TYPE_MENU,
         {MouseClick(5, 5, SDL_BUTTON_RIGHT)}, STATE_GAME_TYPE_MENU, LEVEL_TUTORIAL},
    };
    for (const Case &c : cases) {
        GameType = GAME_ROTATING;
        LevelType = LEVEL_TUTORIAL;
        LevelNumber = 4;
        harness::SoundRecorder sounds;
        for (const SDL_Event &e : c.events)
            At(3, e);
        void (*screen)() = c.screenState == STATE_GAME_TYPE_MENU ? GameTypeMenuScreen : LevelTypeMenuScreen;
        harness::RunResult r = harness::RunScreen(screen, c.screenState, 12);
        EXPECT_EQ(c.state < 0, r.timedOut) << c.what;
        if (c.state < 0)
            continue;
        EXPECT_EQ(c.state, GameState) << c.what;
        EXPECT_EQ(c.selection, c.screenState == STATE_GAME_TYPE_MENU ? GameType : LevelType) << c.what;
        if (c.state == STATE_LEVEL_SELECT) {
            EXPECT_EQ(1, LevelNumber) << c.what;
        }
        // Every step is heard as a step of the keys is.
        int steps = 0;
        for (const SDL_Event &e : c.events)
            steps += e.button.button != SDL_BUTTON_RIGHT && e.button.x != kChoiceX && e.button.x != kChoiceX + 40;
        EXPECT_EQ(steps, sounds.Count("PlayChannel", SOUND_MENU)) << c.what;
    }
}

TEST_F(MouseMenus, CarouselShowsWhatTheArrowClickChose)
{
    GameType = GAME_ROTATING;
    At(16, MouseClick(kRightArrowX, kArrowY));
    At(17, MouseClick(kRightArrowX, kArrowY));
    harness::RunResult r = harness::RunScreen(GameTypeMenuScreen, STATE_GAME_TYPE_MENU, 19, true);
    EXPECT_EQ(ColourOf(&ImgRotating), r.captured[15].At(112, 147));
    EXPECT_EQ(ColourOf(&ImgSliding), r.captured[16].At(112, 147));
    EXPECT_EQ(ColourOf(&ImgSlidingRotating), r.captured[17].At(112, 147));
}

TEST_F(TvMouseMenus, ClicksLandOnThePictureWhereverItSitsOnTheTv)
{
    // The picture sits at (20, 24) on the 360x288 TV picture: a click at the
    // video surface's (kCreditsX, kCreditsY) would be on Credits without the
    // offset; with it, it is on Play.
    ASSERT_EQ(20, StartScreenX);
    ASSERT_EQ(24, StartScreenY);
    At(2, MouseClick(kCreditsX + 20, kCreditsY + 24));
    harness::RunScreen(TitleScreen, STATE_TITLE, 12);
    EXPECT_EQ(STATE_CREDITS, GameState);
    // The black border left of and above the picture is no part of it.
    At(2, MouseClick(10, kPlayY + 24));
    At(2, MouseClick(kPlayX + 20, 10));
    harness::RunResult r = harness::RunScreen(TitleScreen, STATE_TITLE, 12);
    EXPECT_TRUE(r.timedOut);
}

TEST_F(MouseMenus, IntroNoticeAndCongratulationsTakeAClickAsAnyButtonCreditsDoNot)
{
    struct Case {
        const char *what;
        void (*screen)();
        int state;
        int leavesTo;
        int frames;  // the congratulations read their inputs after the frame
    };
    const Case cases[] = {
        {"intro", IntroScreen, STATE_INTRO, STATE_TITLE, 4},
        {"no levels", NoLevelsScreen, STATE_NO_LEVELS, STATE_LEVEL_TYPE_MENU, 4},
        {"congratulations", CongratulationsScreen, STATE_CONGRATULATIONS, STATE_LEVEL_SELECT, 3},
    };
    const int buttons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    for (const Case &c : cases) {
        for (int button : buttons) {
            LevelType = LEVEL_TUTORIAL;  // the congratulations then go on to easy
            At(3, MouseClick(200, 200, button));
            harness::RunResult r = harness::RunScreen(c.screen, c.state, 30);
            EXPECT_FALSE(r.timedOut) << c.what << " button " << button;
            EXPECT_EQ(c.leavesTo, GameState) << c.what << " button " << button;
            EXPECT_EQ(c.frames, r.frames) << c.what << " button " << button;
        }
        // Moving the pointer, turning the wheel and letting a button up are no presses.
        LevelType = LEVEL_TUTORIAL;
        At(3, MouseMove(100, 100));
        At(3, harness::WheelToward(100, 100));
        At(3, harness::WheelAway(100, 100));
        At(3, harness::MouseRelease(100, 100));
        harness::RunResult r = harness::RunScreen(c.screen, c.state, 30);
        EXPECT_TRUE(r.timedOut) << c.what;
    }
    EXPECT_EQ(LEVEL_TUTORIAL, LevelType);

    // The credits cannot be skipped with the mouse either: they run their
    // whole time with clicks in every frame as without.
    harness::RunResult plain = harness::RunScreen(CreditsScreen, STATE_CREDITS, 2000);
    ASSERT_FALSE(plain.timedOut);
    for (int frame = 0; frame < plain.frames; frame += 7)
        harness::ClickAt(frame, 100, 100, frame % 2 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
    harness::RunResult clicked = harness::RunScreen(CreditsScreen, STATE_CREDITS, 2000);
    EXPECT_EQ(STATE_TITLE, GameState);
    EXPECT_EQ(plain.frames, clicked.frames);
}
