// What the three screens that show the board share: the names in their text
// panels, the panel texts themselves, and the background with the panel on it.
#pragma once
#include <SDL.h>

#include <string>

#include "puzzle/game_types.h"

// The level selector's lock line: empty for custom and random levels,
// "Locked" above the set's progress, "Unocked" up to it.
const char *LockText(int gameType, int levelType, int levelNumber);
// True when the level may be played: custom and random levels always, the
// other sets up to their progress.
bool LevelOpen(int gameType, int levelType, int levelNumber);

// Whose controls the panels name: the handheld's, what a player at the
// keyboard, with the mouse, on the web page's touch screen or with a
// desktop pad presses.
enum {
    HINTS_HANDHELD = 0,
    HINTS_KEYBOARD = 1,
    HINTS_MOUSE = 2,
    HINTS_TOUCH = 3,
    HINTS_PAD = 4,
};
const int HINTS_COUNT = 5;

// One device's words on every panel, one row each in DEVICE_HINTS.
struct DeviceHints {
    const char *selectStep;  // the selector's "Select with:"
    const char *selectPlay;  // the selector's "To Play:"
    const char *playMove;    // play's "Select with:"
    const char *playAct;     // play's line under its action label
    const char *overview;    // the selector's way to the map of the set ("" on the handheld)
    const char *overviewChoose;  // the map's own last line
    bool pointer;            // the panels' words and arrows take the pointer
};
extern const DeviceHints DEVICE_HINTS[HINTS_COUNT];
// The row of `hints`; the handheld's for a number that names no device.
const DeviceHints &HintsText(int hints);

// The hints for the device the player used last (DEVICE_* of platform/input.h):
// the buttons are the handheld's unless SDL presents them as a desktop pad.
int HintsFor(int device);

// The panel texts exactly as the screens draw them; empty for an unknown level type.
std::string LevelSelectPanel(int gameType, int levelType, int levelNumber, int hints = HINTS_HANDHELD);
std::string PlayPanel(int gameType, int levelType, int levelNumber, int moves, int hints = HINTS_HANDHELD);
// With a count (moves >= 0), the lines under "Level Completed" give it, the
// level's record and par where it has them (-1: none) and "New best" when
// the count beat the record.
std::string LevelCompletedPanel(int gameType, int levelType, int levelNumber, int moves = -1, int record = -1,
                                int par = -1, bool newBest = false);

// One cell of the grid, and the whole 10x10 grid from the picture's top-left
// corner, in unscaled pixels (where clicks land, and the arrow pictures' cells).
const int CELL_PIXELS = 24;
const int GRID_PIXELS = 10 * CELL_PIXELS;

// Where the panel text starts, in unscaled pixels. The board covers the 240
// columns left of it, so nothing of the board ever lies under the text.
const int PANEL_X = 243;
const int PANEL_Y = 1;

// The background picture with the text panel drawn on it.
//
// Rendering the panel's lines is the dearest part of a frame, and the text
// changes only on a move or a step to another level. So the screen keeps the
// background with the text already blended on it and copies that while the
// text, the background picture and the text colour stay the same. Since the
// board never reaches the panel columns, the frame is the same, pixel for
// pixel, as drawing the background, the board and then the text.
//
// A background with transparent parts, or smaller than the picture, lets the
// previous frame show through, so it is drawn afresh every frame instead.
class PanelBackground {
public:
    PanelBackground() = default;
    ~PanelBackground();
    PanelBackground(const PanelBackground &) = delete;
    PanelBackground &operator=(const PanelBackground &) = delete;

    // Draws ImgBack at (0, 0) and `text` at the panel position in TextColor.
    void Draw(SDL_Surface *target, const std::string &text);
    // Drops the kept picture: the skin has changed its pictures.
    void Forget();

private:
    bool Fits(SDL_Surface *target) const;
    static void DrawDirect(SDL_Surface *target, const std::string &text);

    SDL_Surface *kept_ = nullptr;
    SDL_Surface *target_ = nullptr;
    SDL_Surface *back_ = nullptr;
    SDL_Color color_ = {0, 0, 0, 0};
    std::string text_;
};
