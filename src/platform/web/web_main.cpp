// The game in a web page: the same GameMain as on a desktop, started by the
// page (page.js) once the player has clicked its cover, in the run directory
// that the data package fills. A tab is closed, not quit, so settings.dat is
// written whenever what it holds has changed, at the end of that frame; and
// the page hears which screen runs.
#include <emscripten.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "display/display.h"
#include "app/game.h"
#include "app/records.h"
#include "app/settings.h"
#include "app/current_level.h"
#include "app/state.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "assets/language.h"
#include "assets/panel_words.h"

extern "C" {
void plumbix_game_ended(int status);
void plumbix_screen_changed(int state);
}

namespace {

// The run directory the data package fills (prejs.js: plumbixRunDir).
const char *const RUN_DIR = "/game";

// Everything settings.dat holds, as it would write it.
std::string lastSaved;
bool started = false;

// After every presented frame. The first frame shows what start-up read;
// from then on every change (a level earned, the volume, the skin) is
// written at once.
void SaveWhatChanged()
{
    const std::string now = CurrentSettingsText();
    if (started && now == lastSaved)
        return;
    if (started)
        WriteSettings();
    lastSaved = now;
    started = true;
}

// The page shows Undo, Restart and Hint only in a level: it hears of every
// change of screen.
void TellScreen()
{
    static int told = -1;
    if (GameState != told) {
        told = GameState;
        plumbix_screen_changed(told);
    }
}

void AfterFrame()
{
    SaveWhatChanged();
    TellScreen();
}

}  // namespace

// The page passes `--play CODE` for a link to index.html#CODE, `--play
// daily` for "Today's puzzle", and `--touch` on a touch screen, whose
// controls the panels then name from the first frame.
int main(int argc, char **argv)
{
    // A start-up that fails is a failure to the page as to a launcher: it
    // shows the game's last line instead of a picture that never comes.
    if (chdir(RUN_DIR) != 0) {
        printf("Failed to find the game's files\n");
        plumbix_game_ended(EXIT_FAILURE);
        return EXIT_FAILURE;
    }
    FramePresentedHook = AfterFrame;
    const int status = GameMain(argc, argv);
    plumbix_game_ended(status);
    return status;
}

// The screen that runs (GameState), for the browser test.
extern "C" EMSCRIPTEN_KEEPALIVE int plumbix_screen()
{
    return GameState;
}

// Which row of words the panels show now, by the play panel's way to move
// the cursor in it ("Tap", "Arrow Keys", "Joystick"), for the browser test.
extern "C" EMSCRIPTEN_KEEPALIVE const char *plumbix_panel_words()
{
    return HintsText(HintsFor(LastInputDevice())).playMove;
}

// The code of the random level on the board ("" for a level from a file),
// for the page's Share button and its link.
extern "C" EMSCRIPTEN_KEEPALIVE const char *plumbix_level_code()
{
    static std::string code;
    code = CurrentLevel().codeLine;
    return code.c_str();
}

// The line the Share button sends: with the moves and the time once the
// level is solved.
extern "C" EMSCRIPTEN_KEEPALIVE const char *plumbix_share_line()
{
    static std::string line;
    const bool solved = GameState == STATE_LEVEL_DONE;
    line = CurrentShareLine(solved ? LatestSolve().moves : -1, solved ? LatestSolve().ms : -1);
    return line.c_str();
}

// The page went to the background (visibilitychange) or came back: the
// player's time stands still meanwhile, as for a minimised window.
extern "C" EMSCRIPTEN_KEEPALIVE void plumbix_page_shown(int shown)
{
    SetWindowShown(shown != 0);
}

// The language the page's cover speaks, taken by the game before it
// starts too, so that the words it gives the cover (the daily streak) are
// the page's; the game takes it again from `--language` as it starts.
extern "C" EMSCRIPTEN_KEEPALIVE void plumbix_speak(const char *language)
{
    // The catalogues are found from the run directory, as the game finds
    // them; the page's own folder is its again afterwards.
    char was[1024];
    if (!getcwd(was, sizeof was) || chdir(RUN_DIR) != 0)
        return;
    StartLanguage(language ? language : "");
    if (chdir(was) != 0)
        printf("Failed to return to %s\n", was);
}

// The daily streak the cover shows under "Today's puzzle", from records.dat
// as the page put it in the run directory (from the browser's storage)
// before the game starts, or as the game left it.
extern "C" EMSCRIPTEN_KEEPALIVE const char *plumbix_daily_streak()
{
    static std::string line;
    line = DailyStreakLine(DailyStreakOfFile(std::string(RUN_DIR) + "/records.dat", Today()));
    return line.c_str();
}

// The running time the play panel shows ("" without the timer, or out of
// play), for the browser test.
extern "C" EMSCRIPTEN_KEEPALIVE const char *plumbix_running_time()
{
    static std::string time;
    time = GameState == STATE_GAME ? RunningTimeText() : std::string();
    return time.c_str();
}

// The page's picture is on a touch screen: its taps come as clicks, and the
// panels name taps and the page's buttons instead.
extern "C" EMSCRIPTEN_KEEPALIVE void plumbix_touch_screen(int touch)
{
    SetTouchScreen(touch != 0);
}
