// The level selector: puts the level to be played on the board, shows it as a
// preview beside the text panel, steps through the levels of a set (or makes
// new random ones) and starts the play screen on an open level. It is also
// where a set ends: a missing level file on entry leads to the no-levels
// notice or to the congratulations.
#include <stdio.h>

#include "display/display.h"
#include "app/game.h"
#include "app/current_level.h"
#include "app/state.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "assets/text.h"
#include "platform/buttons.h"
#include "platform/host.h"
#include "puzzle/board.h"
#include "screens/board_drawing.h"
#include "screens/board_view.h"
#include "assets/panel_words.h"
#include "screens/screen_loop.h"
#include "screens/screens.h"
#include "screens/skin_and_volume.h"

// The panel's "Par:" line: "Par: 19", or "Par: at most 19" where a random
// level's par is only its scramble's length.
std::string ParLine(const RandomPar &par)
{
    if (par.moves < 0)
        return std::string();
    // TRANSLATORS: panel line. A random level's par when it is only known not to be more.
    return par.atMost ? Printed(Tr("Par: at most %d"), par.moves)
                      // TRANSLATORS: panel line. The level's par: the fewest moves that solve it.
                      : Printed(Tr("Par: %d"), par.moves);
}

std::string LevelSelectPanel(const LevelFacts &level, int hints)
{
    // How to step and how to play, in the words of the player's controls
    // (the mouse steps with the wheel or the arrows beside the preview).
    const DeviceHints &words = HintsText(hints);
    if (!LevelTypeOf(level.levelType))
        return std::string();
    const bool fromFiles = LevelTypeFromFiles(level.levelType);
    // Each step through a random set makes a new level.
    // TRANSLATORS: panel line. Over the line that names the keys stepping to another level.
    const char *select = fromFiles ? Tr("Select with:")
                                   // TRANSLATORS: panel line. As "Select with:", where each step makes a new level.
                                   : Tr("Select new with:");
    // Under the lock line: the player's record, which only a solved level
    // has, and the level's par (both in the free lines the design left).
    // TRANSLATORS: panel line. The player's fewest moves on this level.
    const std::string best = level.record >= 0 ? Printed(Tr("Best: %d"), level.record) : std::string();
    const std::string parLine = level.parText.empty() ? std::string() : ParLine(level.par);
    // The free line above the hints says how to reach the map of the set,
    // which only a set from files has, or in a random set today's puzzle.
    const char *overview = fromFiles ? words.overview : words.daily;
    char text[1024];
    // A random level's code goes on the line under its number (a daily's
    // number is its day).
    snprintf(text, sizeof text, "%s\n\n%s\n%s\n\n%s\n%s\n\n%s\n%s\n%s\n%s\n\n%s\n%s\n%s\n%s\n%s\n\n%s\n%s",
             // TRANSLATORS: panel line. The selector's heading.
             Tr("Level Selector"),
             // TRANSLATORS: panel line. Over the game type's name.
             Tr("Game Type:"), Tr(GameTypeName(level.gameType)),
             // TRANSLATORS: panel line. Over the set's name (Tutorial, Easy, ...).
             Tr("Level Type:"), Tr(level.levelTypeName.c_str()),
             // TRANSLATORS: panel line. Over the level's number (a daily's date).
             Tr("Level Number:"), level.number.c_str(), level.codeLine.c_str(), Tr(level.lockLine), best.c_str(),
             parLine.c_str(), Tr(overview), select, Tr(words.selectStep),
             // TRANSLATORS: panel line. Over the line that names the button starting the level.
             Tr("To Play:"), Tr(words.selectPlay));
    return text;
}

// The panel's line that names the way to the map of the set (free in the
// design), which a pointer clicks.
const int OVERVIEW_LINE = 15;

// Entry: the level of LevelNumber from its file, or a new random level. A
// missing first level means the set has none; a missing later one means the
// player has solved the last level of the set.
static void PutLevelOnBoard()
{
    switch (OpenChosenLevel()) {
    case OPENED_NO_LEVELS: GameState = STATE_NO_LEVELS; break;
    case OPENED_SET_DONE: GameState = STATE_CONGRATULATIONS; break;
    }
}

// A step to another level of the set (or a new one of a random set) that
// was made is heard.
static void Step(bool made)
{
    if (made)
        PlaySound(SOUND_MENU);
}

static void PreviousLevel()
{
    if (!LevelTypeFromFiles(LevelType)) {
        OpenNewRandomLevel();
        Step(true);
        return;
    }
    if (LevelNumber < 2)
        return;
    // A file gone missing below the current level leaves the board as it
    // was, and the number steps all the same.
    if (!OpenSetLevel(LevelNumber - 1))
        LevelNumber--;
    Step(true);
}

static void NextLevel()
{
    if (!LevelTypeFromFiles(LevelType)) {
        OpenNewRandomLevel();
        Step(true);
        return;
    }
    // Past the last level file: stay where we were, silently.
    Step(OpenSetLevel(LevelNumber + 1));
}

// Home: the set's first level.
static void FirstLevel()
{
    if (!LevelTypeFromFiles(LevelType) || LevelNumber == 1)
        return;
    if (!OpenSetLevel(1))
        LevelNumber = 1;
    Step(true);
}

// D in a random set: today's daily puzzle of the game type, on the board
// like any random level, the chosen set left as it is: a step makes its new
// random levels again.
static void TodaysDaily()
{
    if (LevelTypeFromFiles(LevelType))
        return;
    OpenTodaysDaily();
    Step(true);
}

// End: the highest level of the set that may be played (of a custom set,
// the last one there is). From a locked level it goes down to it.
static void LastOpenLevel()
{
    if (!LevelTypeFromFiles(LevelType))
        return;
    const int start = LevelNumber;
    int last = LevelNumber;
    while (last > 1 && !SetLevelFacts(GameType, LevelType, last).open)
        last--;
    while (SetLevelFacts(GameType, LevelType, last + 1).open && SetHasLevel(GameType, LevelType, last + 1))
        last++;
    if (last == start)
        return;
    if (!OpenSetLevel(last))
        LevelNumber = last;
    Step(true);
}

// The map of the whole set, in front of this screen; a random set has none.
static void ShowOverview()
{
    if (!LevelTypeFromFiles(LevelType))
        return;
    PlaySound(SOUND_SELECT);
    GameState = STATE_LEVEL_OVERVIEW;
}

static bool OnOverviewLine(const Input &input)
{
    const int skip = SmallFont ? TTF_FontLineSkip(SmallFont) / Scale : 0;
    return skip > 0 && PointerIn(input, PANEL_X, PANEL_Y + OVERVIEW_LINE * skip, 320 - PANEL_X, skip);
}

static void StartLevel()
{
    if (!CurrentLevel().open) {
        PlaySound(SOUND_ERROR);
        return;
    }
    PlaySound(SOUND_SELECT);
    FadeOutMusic();
    GameState = STATE_GAME;
}

// The step arrows (DrawStepArrows, board_drawing.h) show while the mouse is
// what the player uses, so the keys' and the pad's frames stay as they
// always were.
static int ArrowsY()
{
    return StepArrowsY(!CurrentLevel().codeLine.empty());
}

static bool OnPreviousArrow(const Input &input)
{
    return PointerIn(input, PREVIOUS_ARROW_X, ArrowsY(), CELL_PIXELS, CELL_PIXELS);
}

static bool OnNextArrow(const Input &input)
{
    return PointerIn(input, NEXT_ARROW_X, ArrowsY(), CELL_PIXELS, CELL_PIXELS);
}

// Where the pointer was last seen over the selector: which arrow it lights.
struct PointerOver {
    bool previous = false;
    bool next = false;

    void Follow(const Input &input)
    {
        if (input.kind == INPUT_POINTER_MOVE || input.kind == INPUT_CLICK || input.kind == INPUT_WHEEL) {
            previous = OnPreviousArrow(input);
            next = OnNextArrow(input);
        }
    }
};

// The mouse's table: a left click on the board plays it, on an arrow steps;
// a right click steps back; the wheel steps. True when the input was the mouse's.
static bool HandlePointer(const Input &input)
{
    if (Clicked(input, MOUSE_LEFT)) {
        if (PointerIn(input, 0, 0, GRID_PIXELS, GRID_PIXELS))
            StartLevel();
        else if (OnPreviousArrow(input))
            PreviousLevel();
        else if (OnNextArrow(input))
            NextLevel();
        else if (OnOverviewLine(input))
            ShowOverview();
    } else if (Clicked(input, MOUSE_RIGHT)) {
        GameState = STATE_LEVEL_TYPE_MENU;
    } else if (WheelStep(input) == WHEEL_BACK) {
        PreviousLevel();
    } else if (WheelStep(input) == WHEEL_ON) {
        NextLevel();
    } else {
        return input.kind == INPUT_POINTER_MOVE || input.kind == INPUT_CLICK;
    }
    return true;
}

// Returns true when the input switched the skin, whose pictures the panel
// background then no longer shows.
static bool HandleInput(const Input &input)
{
    if (IsQuit(input)) {
        GameState = STATE_QUIT;
    } else if (HandlePointer(input)) {
        // the mouse's own table
    } else if (IsCommand(input, COMMAND_FIRST)) {
        FirstLevel();
    } else if (IsCommand(input, COMMAND_LAST)) {
        LastOpenLevel();
    } else if (IsCommand(input, COMMAND_DAILY)) {
        TodaysDaily();
    } else if (IsCommand(input, COMMAND_OVERVIEW) || (Pressed(input, BUTTON_UP) && input.device == DEVICE_BUTTONS)) {
        // Tab (also the web page's Levels button), or Up on the buttons,
        // where the design left it free.
        ShowOverview();
    } else if (Pressed(input, BUTTON_LEFT)) {
        PreviousLevel();
    } else if (Pressed(input, BUTTON_RIGHT)) {
        NextLevel();
    } else if (IsChoosePress(input)) {
        StartLevel();
    } else if (IsBackPress(input)) {
        GameState = STATE_LEVEL_TYPE_MENU;
    } else if (HandleSkinAndVolume(input)) {
        return true;
    }
    return false;
}

void LevelSelectScreen()
{
    PutLevelOnBoard();
    PanelBackground panel;
    PointerOver over;
    ScreenLoop loop(STATE_LEVEL_SELECT, MUSIC_TITLE);
    loop.parts = BoardAndPanelParts();
    loop.offersHelp = true;
    loop.handle = [&panel, &over](const Input &input) {
        over.Follow(input);
        if (HandleInput(input))
            panel.Forget();
    };
    // A step may have put another level on the board: its water, once.
    loop.update = [] { GameBoard->Flow(); };
    loop.draw = [&panel, &over](SDL_Surface *frame) {
        // The background and the panel text (which no tile ever covers),
        // then the preview of the level with the water it holds now.
        const std::string text = LevelSelectPanel(CurrentLevel(), HintsFor(LastInputDevice()));
        panel.Draw(frame, text);
        ShowPanelText(text.c_str());
        DrawTiles(frame, *GameBoard);
        DrawWater(frame, *GameBoard);
        if (GameTypeSlides(GameType))
            DrawArrows(frame, *GameBoard, 0, 0);
        if (IsPointerDevice(LastInputDevice()))
            DrawStepArrows(frame, over.previous, over.next, ArrowsY());
    };
    loop.Run();
}
