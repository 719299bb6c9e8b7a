// The map of a whole level set, in front of the level selector: every level
// of the set as a small board, marked locked or open, solved or not, and for
// a solved level its best count against par. Choosing a level opens the
// selector on it; going back leaves the selector as it was. S, or a click on
// the word "Statistics" at the right of its title line, opens the statistics
// page, which comes back here. Random sets have no map (the selector never
// opens it for them).
#include "screens/level_overview.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "display/display.h"
#include "app/current_level.h"
#include "app/state.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "assets/text.h"
#include "puzzle/board.h"
#include "screens/board_view.h"
#include "assets/panel_words.h"
#include "screens/screen_common.h"
#include "screens/screen_loop.h"
#include "screens/screens.h"
#include "screens/skin_and_volume.h"
#include "screens/statistics_page.h"

namespace {

// The level's board, a square of OVERVIEW_DOT pixels per cell: the tubes
// grey, the water blue, the source white; a locked level's dimmed.
void DrawSmallBoard(SDL_Surface *frame, const MapLevel &mark, int x, int y)
{
    const int side = BOARD_SIZE * OVERVIEW_DOT;
    FillBox(frame, x, y, side, side, 16, 20, 32);
    const int dim = mark.facts.open ? 1 : 2;
    for (int cx = 0; cx < BOARD_SIZE; cx++) {
        for (int cy = 0; cy < BOARD_SIZE; cy++) {
            const int tile = mark.board.tiles[cx][cy];
            if (tile == 0)
                continue;
            Uint8 r = 150, g = 150, b = 160;
            if (cx == mark.board.sourceX && cy == mark.board.sourceY)
                r = g = b = 250;
            else if (mark.board.watered[cx][cy])
                r = 60, g = 140, b = 240;
            FillBox(frame, x + cx * OVERVIEW_DOT, y + cy * OVERVIEW_DOT, OVERVIEW_DOT, OVERVIEW_DOT,
                    (Uint8)(r / dim), (Uint8)(g / dim), (Uint8)(b / dim));
        }
    }
}

void DrawLine(SDL_Surface *frame, const char *text, int x, int y)
{
    DrawText(frame, SmallFont, text, (int)strlen(text), x * Scale, y * Scale, 0, TextColor);
}

// A frame of two pixels around the chosen level, in the text's colour.
void DrawChosenFrame(SDL_Surface *frame, int x, int y)
{
    const Uint8 r = TextColor.r, g = TextColor.g, b = TextColor.b;
    FillBox(frame, x, y, OVERVIEW_CELL_W, 2, r, g, b);
    FillBox(frame, x, y + OVERVIEW_CELL_H - 2, OVERVIEW_CELL_W, 2, r, g, b);
    FillBox(frame, x, y, 2, OVERVIEW_CELL_H, r, g, b);
    FillBox(frame, x + OVERVIEW_CELL_W - 2, y, 2, OVERVIEW_CELL_H, r, g, b);
}

struct Overview {
    std::vector<MapLevel> levels = ReadSetMap(GameType, LevelType);
    int chosen = 0;  // counted from 0

    int Page() const { return chosen / OVERVIEW_PER_PAGE; }

    // Steps the choice by `by` levels, stopping at either end.
    void Step(int by)
    {
        int to = chosen + by;
        if (to < 0)
            to = 0;
        if (to >= (int)levels.size())
            to = (int)levels.size() - 1;
        if (to < 0 || to == chosen)
            return;
        chosen = to;
        PlaySound(SOUND_MENU);
    }

    // The level under the pointer on the page shown, or -1.
    int LevelAt(const Input &input) const
    {
        if (!PointerIn(input, 0, OVERVIEW_TOP, OVERVIEW_COLUMNS * OVERVIEW_CELL_W, OVERVIEW_ROWS * OVERVIEW_CELL_H))
            return -1;
        const int column = input.x / OVERVIEW_CELL_W;
        const int row = (input.y - OVERVIEW_TOP) / OVERVIEW_CELL_H;
        const int level = Page() * OVERVIEW_PER_PAGE + row * OVERVIEW_COLUMNS + column;
        return level < (int)levels.size() ? level : -1;
    }

    void Go()
    {
        if (levels.empty())
            return;
        PlaySound(SOUND_SELECT);
        LevelNumber = chosen + 1;
        GameState = STATE_LEVEL_SELECT;
    }

    void Handle(const Input &input)
    {
        if (IsQuit(input)) {
            GameState = STATE_QUIT;
        } else if (IsCommand(input, COMMAND_STATISTICS) ||
                   (Clicked(input, MOUSE_LEFT) && PointerIn(input, MAP_STATISTICS_WORD.x, MAP_STATISTICS_WORD.y,
                                                            MAP_STATISTICS_WORD.w, MAP_STATISTICS_WORD.h))) {
            OpenStatistics(STATE_LEVEL_OVERVIEW);
        } else if (input.kind == INPUT_POINTER_MOVE) {
            if (LevelAt(input) >= 0)
                chosen = LevelAt(input);
        } else if (Clicked(input, MOUSE_LEFT)) {
            if (LevelAt(input) >= 0) {
                chosen = LevelAt(input);
                Go();
            }
        } else if (Clicked(input, MOUSE_RIGHT)) {
            GameState = STATE_LEVEL_SELECT;
        } else if (WheelStep(input) != 0) {
            Step(WheelStep(input) * OVERVIEW_COLUMNS);
        } else if (Pressed(input, BUTTON_LEFT)) {
            Step(-1);
        } else if (Pressed(input, BUTTON_RIGHT)) {
            Step(1);
        } else if (Pressed(input, BUTTON_UP)) {
            Step(-OVERVIEW_COLUMNS);
        } else if (Pressed(input, BUTTON_DOWN)) {
            Step(OVERVIEW_COLUMNS);
        } else if (IsCommand(input, COMMAND_FIRST)) {
            Step(-chosen);
        } else if (IsCommand(input, COMMAND_LAST)) {
            Step((int)levels.size());
        } else if (IsChoosePress(input)) {
            Go();
        } else if (IsBackPress(input) || IsCommand(input, COMMAND_OVERVIEW)) {
            // The selector as it was: the level it showed is still LevelNumber.
            GameState = STATE_LEVEL_SELECT;
        } else {
            HandleSkinAndVolume(input);
        }
    }

    void DrawLevel(SDL_Surface *frame, int index, int x, int y) const
    {
        const MapLevel &mark = levels[index];
        const std::string marks = OverviewMarks(mark.facts);
        DrawSmallBoard(frame, mark, x + (OVERVIEW_CELL_W - BOARD_SIZE * OVERVIEW_DOT) / 2, y + 2);
        DrawText(frame, SmallFont, marks.c_str(), (int)marks.size(), (x + 4) * Scale,
                 (y + 2 + BOARD_SIZE * OVERVIEW_DOT) * Scale, -1, TextColor);
    }

    void Draw(SDL_Surface *frame) const
    {
        // The panel's plain colour under the whole map: the grid's squares
        // would only confuse the small boards.
        FillWithPanelColour(frame);
        char title[128];
        const int pages = ((int)levels.size() + OVERVIEW_PER_PAGE - 1) / OVERVIEW_PER_PAGE;
        // TRANSLATORS: map line. The map of the set's title line: the game type, the set, and what
        // a level's marks say: its record over its par, a star when the record is within par.
        snprintf(title, sizeof title, Tr("%s: %s   Best/Par, * within par"), Tr(GameTypeName(GameType)),
                 Tr(LevelTypeName(LevelType)));
        DrawLine(frame, title, 2, 0);
        DrawStatisticsWord(frame, MAP_STATISTICS_WORD);
        const int first = Page() * OVERVIEW_PER_PAGE;
        for (int i = first; i < (int)levels.size() && i < first + OVERVIEW_PER_PAGE; i++) {
            const int x = (i - first) % OVERVIEW_COLUMNS * OVERVIEW_CELL_W;
            const int y = OVERVIEW_TOP + (i - first) / OVERVIEW_COLUMNS * OVERVIEW_CELL_H;
            DrawLevel(frame, i, x, y);
            if (i == chosen)
                DrawChosenFrame(frame, x, y);
        }
        char last[128];
        const char *choose = Tr(HintsText(HintsFor(LastInputDevice())).overviewChoose);
        if (pages > 1)
            snprintf(last, sizeof last, "%s   %d/%d", choose, Page() + 1, pages);
        else
            snprintf(last, sizeof last, "%s", choose);
        DrawLine(frame, last, 2, OVERVIEW_TOP + OVERVIEW_ROWS * OVERVIEW_CELL_H);
    }
};

}  // namespace

std::string OverviewMarks(const LevelFacts &level)
{
    // TRANSLATORS: map cell. After a level's number on the map of the set: not reached yet.
    const char *state = !level.open ? Tr("Locked")
                        // TRANSLATORS: map cell. After a level's number on the map: solved.
                        : level.solved ? Tr("Solved")
                                       // TRANSLATORS: map cell. After a level's number on the map: may be played.
                                       : Tr("Open");
    std::string text = level.number + " " + state;
    if (level.record >= 0) {
        // The best count against par, starred when it is within par.
        text += "\n" + std::to_string(level.record);
        if (level.par.moves >= 0)
            text += "/" + std::to_string(level.par.moves) + (level.record <= level.par.moves ? " *" : "");
    }
    return text;
}

void LevelOverviewScreen()
{
    Overview overview;
    if (overview.levels.empty())
        GameState = STATE_LEVEL_SELECT;
    overview.chosen = LevelNumber - 1;
    if (overview.chosen < 0 || overview.chosen >= (int)overview.levels.size())
        overview.chosen = 0;
    ScreenLoop loop(STATE_LEVEL_OVERVIEW, MUSIC_TITLE);
    loop.offersHelp = true;
    loop.handle = [&overview](const Input &input) { overview.Handle(input); };
    loop.draw = [&overview](SDL_Surface *frame) { overview.Draw(frame); };
    loop.Run();
}
