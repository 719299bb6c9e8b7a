// Shared pieces of the level selector, play and level-completed screen tests:
// a started game in a private run directory, small level files, a record of
// the mixer calls, and frames composed by hand to compare against.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "display/display.h"
#include "app/game.h"
#include "app/level_files.h"
#include "app/settings.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "assets/text.h"
#include "harness/harness.h"
#include "harness/level_text.h"
#include "harness/sound_recorder.h"
#include "platform/input.h"
#include "platform/buttons.h"
#include "puzzle/board.h"
#include "screens/board_view.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace playtest {

// Tile numbers used by the small levels.
enum {
    SOURCE_STRAIGHT_UP = 5,   // opens up and down
    SOURCE_STRAIGHT_SIDE = 6, // opens left and right
    END_RIGHT = 21,
    END_UP = 22,
    END_LEFT = 23,
    END_DOWN = 24,
    SOURCE_CROSS = 26,
    CROSS = 25,
};

using Cells = harness::Cells;  // (x, y) -> tile number

// A level file: 100 comma-terminated numbers, ten to a line, row by row.
std::string LevelFile(const Cells &cells);

// The folder name of a game type under "levels/".
const char *GameDir(int gameType);
std::string LevelPath(int gameType, const char *set, int number);

// The three small levels, one per game type, each a few moves from solved.
//
// Rotating: a row of three at y = 4: a dead end, the source straight, a
// dead end. The source stands upright and the right dead end points up:
// B on the source (5 -> 6), RIGHT, A on the dead end (22 -> 23) solve it.
Cells RotatingLevel();
// Sliding: a plus around the source cross at (4, 4), its top arm pushed one
// cell left: the cursor to the arrow right of row 3 (RIGHT, RIGHT, UP) and
// B slide the row back.
Cells SlidingLevel();
// Both: the sliding level with the right arm turned to point up: RIGHT and A
// turn it back, then UP, RIGHT and B slide the top row home.
Cells SlideRotateLevel();
// A skin folder holding only the given pictures, each one flat colour, and
// "color.txt" when `color` is not empty. Call before the game starts.
void WriteFlatSkin(harness::RunDir &dir, const std::string &name,
                   const std::vector<std::pair<std::string, Uint32>> &pictures, const std::string &color);

// The solved plus, for boards that should be complete from the start.
Cells SolvedPlus();

// True when the board's 100 cells hold exactly `cells`.
bool BoardHolds(const Cells &cells);

// Events of one press of each kind.
inline SDL_Event Button(int b) { return harness::ButtonPress(b); }
inline SDL_Event Key(SDLKey k) { return harness::KeyPress(k); }


// A started game in a private run directory whose "levels" folder the test
// fills itself. Sets up the rotating tutorial set with nothing unlocked
// beyond level 1.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a level file before or after the start.
    void WriteLevel(int gameType, const char *set, int number, const Cells &cells);
    // Starts the game; call after the level files and skins are in place.
    void Start();
    void Choose(int gameType, int levelType, int levelNumber);
    // Puts `cells` on the board as tutorial level 1 of the game type, the
    // way the selector does: from its file.
    void Load(int gameType, const Cells &cells)
    {
        WriteLevel(gameType, "tutorial", 1, cells);
        Choose(gameType, LEVEL_TUTORIAL, 1);
        ASSERT_TRUE(LoadLevelFile(gameType, LEVEL_TUTORIAL, 1, GameBoard));
    }

    harness::RunDir dir;
    bool started = false;
};

// A surface in Buffer's format to compose expected frames on (read it back
// with harness::ReadSurface).
SDL_Surface *NewFrameSurface();

// Composes a play-screen frame by hand in the plain drawing order of the
// screen: background, tiles, water, text, arrows, cursor. Returns the frame
// as the harness captures it.
harness::Frame ComposePlayFrame(const std::string &panel, int cursorX, int cursorY, bool arrows);
// The same for the level selector: background, tiles, water, text, arrows
// highlighted at (0, 0) (or, to compare against, at another cell).
harness::Frame ComposeSelectFrame(const std::string &panel, bool arrows, int arrowX = 0, int arrowY = 0);
// The background with only the text drawn on it.
harness::Frame ComposeBackWithText(const std::string &text);

// Number of pixels that differ inside [x0, x1) x [y0, y1).
int DiffCount(const harness::Frame &a, const harness::Frame &b, int x0, int y0, int x1, int y1);
inline int DiffCount(const harness::Frame &a, const harness::Frame &b)
{
    return DiffCount(a, b, 0, 0, a.width, a.height);
}

// Saves a frame as BMP under $PLUMBIX_FRAME_DIR when that is set, to look at.
void KeepFrame(const harness::Frame &frame, const std::string &name);

}  // namespace playtest
