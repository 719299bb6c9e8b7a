// The statistics page: for each game type (a page each) its sets' levels
// solved of their count, solved within par, the records' moves and best
// times summed and the hints taken, its dailies, and the daily streak.
// Paged like the help pages: Right, a press or a left click turns on (past
// the last page it closes), Left or a right click back; Escape or S closes
// it, back to the title menu or the map that opened it.
#include <stdio.h>
#include <string.h>

#include "display/display.h"
#include "app/state.h"
#include "app/shown_words.h"
#include "app/statistics.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "assets/text.h"
#include "screens/screen_common.h"
#include "screens/screen_loop.h"
#include "screens/screens.h"
#include "screens/statistics_page.h"

// TRANSLATORS: corner word. Clicked in the title menu's top left corner and at the map's top
// right to open the statistics page: room for about 38 pixels only.
const char *const STATISTICS_WORD = N_("Statistics");

void DrawStatisticsWord(SDL_Surface *frame, const SDL_Rect &area)
{
    const char *word = Tr(STATISTICS_WORD);
    DrawText(frame, SmallFont, word, (int)strlen(word), (area.x + 2) * Scale, (area.y + 1) * Scale, 0, TextColor);
}

void OpenStatistics(int from)
{
    PlaySound(SOUND_SELECT);
    StatisticsReturn = from;
    GameState = STATE_STATISTICS;
}

namespace {

void DrawLine(SDL_Surface *frame, const std::string &text, int x, int y)
{
    DrawText(frame, SmallFont, text.c_str(), (int)text.size(), x * Scale, y * Scale, 0, TextColor);
}

// The text's width in unscaled pixels.
int WidthOf(const std::string &text)
{
    int w = 0, h = 0;
    if (!SmallFont || !SizeTextLine(SmallFont, text, &w, &h))
        return 0;
    return w / Scale;
}

void DrawPage(SDL_Surface *frame, const Statistics &stats, int page)
{
    FillWithPanelColour(frame);
    const int pitch = SmallFont ? TTF_FontLineSkip(SmallFont) / Scale : 11;
    DrawLine(frame, StatisticsTitle(page, ShownWords()), STATISTICS_LEFT, STATISTICS_TITLE_Y);
    const std::vector<std::vector<std::string>> rows = StatisticsRows(stats, page, ShownWords());
    int y = STATISTICS_TABLE_Y;
    for (const std::vector<std::string> &row : rows) {
        DrawLine(frame, row[0], STATISTICS_LEFT, y);
        for (int c = 1; c < STATISTICS_COLUMNS; c++)
            DrawLine(frame, row[c], STATISTICS_RIGHT_EDGES[c - 1] - WidthOf(row[c]), y);
        y += pitch;
    }
    DrawLine(frame, Tr(STATISTICS_LEGEND), STATISTICS_LEFT, y + pitch);
    DrawLine(frame, DailyStreakLine(stats.streak, ShownWords()), STATISTICS_LEFT, y + 2 * pitch);
    // Which page of how many, in the bottom right corner.
    char number[16];
    snprintf(number, sizeof number, "%d/%d", page + 1, STATISTICS_PAGES);
    int w = 0, h = 0;
    if (SmallFont && TTF_SizeText(SmallFont, number, &w, &h) == 0)
        DrawText(frame, SmallFont, number, (int)strlen(number), 316 * Scale - w, 238 * Scale - h, 0, TextColor);
}

}  // namespace

void StatisticsScreen()
{
    const Statistics stats = GatherStatistics();
    // The game type chosen last comes first.
    int page = GameType >= 0 && GameType < STATISTICS_PAGES ? GameType : 0;
    auto close = []() { GameState = StatisticsReturn; };
    ScreenLoop loop(STATE_STATISTICS, MUSIC_TITLE);
    loop.handle = [&](const Input &input) {
        if (IsQuit(input)) {
            GameState = STATE_QUIT;
        } else if (IsBackPress(input) || IsCommand(input, COMMAND_STATISTICS)) {
            close();
        } else if (Pressed(input, BUTTON_LEFT) || Clicked(input, MOUSE_RIGHT) || WheelStep(input) == WHEEL_BACK) {
            if (page > 0)
                page--;
        } else if (AnyPress(input) || WheelStep(input) == WHEEL_ON) {
            if (++page >= STATISTICS_PAGES)
                close();
        }
    };
    loop.draw = [&](SDL_Surface *frame) { DrawPage(frame, stats, page); };
    loop.Run();
}
