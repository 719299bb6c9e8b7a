// What the three screens that show the board share: the names in their text
// panels, the panel texts themselves, and the background with the panel on it.
#pragma once
#include <SDL.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "app/current_level.h"
#include "assets/panel_words.h"
#include "platform/host.h"
#include "puzzle/game_types.h"

// The panel texts exactly as the screens draw them, from the level's facts
// (app/current_level.h); empty for an unknown level type. A random level's
// code goes under its number; a daily's type is "Daily" and its number its day.
std::string LevelSelectPanel(const LevelFacts &level, int hints = HINTS_HANDHELD);
// `time`: the running time ("1:23", app/current_level.h: RunningTimeText),
// shown as "Time: 1:23" on the free line HINT_ANSWER_LINE; empty for none.
std::string PlayPanel(const LevelFacts &level, int moves, int hints = HINTS_HANDHELD,
                      const std::string &time = std::string());
// A hint's answer when it moved nothing shows for a moment on the play
// panel's line HINT_ANSWER_LINE, the free line before the control hints
// with every device's words (the only one: the pointer's words take the
// lines above it), which otherwise holds the running time when the player
// asked for the timer; the time gives way to the answer while it shows. It
// ends at the picture's right edge: the longer answer is wider than the
// panel's column and reaches into the gap beside the board, never onto the
// board.
const int HINT_ANSWER_LINE = 15;
extern const char *const HINT_LOCKED_TEXT;  // "a lock is in the way"
extern const char *const NO_HINT_TEXT;      // "No hint"
// With a count (solve.moves >= 0), the lines under "Level Completed" give
// it, the hints it took when there were any, the level's record and par where
// it has them and "New best" when the count beat the record; a random level's
// par is the code's, "at most" where it is only the scramble's length, and a
// daily's panel shows the line a player shares, cut into the panel's lines.
std::string LevelCompletedPanel(const LevelFacts &level, const SolveEarned &solve);

// One cell of the grid, and the whole 10x10 grid from the picture's top-left
// corner, in unscaled pixels (where clicks land, and the arrow pictures' cells).
const int CELL_PIXELS = 24;
const int GRID_PIXELS = 10 * CELL_PIXELS;

// Where the panel text starts, in unscaled pixels. The board covers the 240
// columns left of it, so nothing of the board ever lies under the text.
const int PANEL_X = 243;
const int PANEL_Y = 1;

// The frame's parts on the three screens that show the board: the board in
// the grid's columns, the panel from there to the right edge (the gap
// beside the grid with it, where a long hint's answer starts), its lines
// from PANEL_Y a line skip of the small font apart.
FrameParts BoardAndPanelParts();

// The background picture with the text panel drawn on it.
//
// Rendering the panel's lines is the dearest part of a frame, and the text
// changes only on a move or a step to another level. So the screen keeps the
// background with the text already blended on it and copies that while the
// text, the background picture and the text colour stay the same. Since the
// board never reaches the panel columns, the frame is the same, pixel for
// pixel, as drawing the background, the board and then the text.
//
// When the text changes, only its lines that changed are rendered again
// (whatever they say: a move changes the counter's line alone): each keeps
// its rendered picture, and the band a changed line covers is given its
// background back and every line reaching into it blended again, in order,
// so neighbours that overlap come out as if the whole text had been drawn.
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
    // How many lines have been rendered since the panel was made (what the
    // kept lines save is seen here).
    int LinesRendered() const { return linesRendered_; }

private:
    struct Line {
        std::string text;
        SDL_Surface *rendered = nullptr;  // null for an empty line
    };

    bool Fits(SDL_Surface *target) const;
    static void DrawDirect(SDL_Surface *target, const std::string &text);
    void DropLines();
    // Makes the kept picture show `text`, given it shows text_ on the same
    // background in the same colour and font (or nothing yet: `whole`).
    void Update(const std::string &text, bool whole);

    SDL_Surface *kept_ = nullptr;
    SDL_Surface *target_ = nullptr;
    SDL_Surface *back_ = nullptr;
    TTF_Font *font_ = nullptr;
    SDL_Color color_ = {0, 0, 0, 0};
    std::string text_;
    std::vector<Line> lines_;
    int linesRendered_ = 0;
};
