// Where the statistics page puts its words, in unscaled pixels: a title,
// one game type's table (puzzle/statistics.h: StatisticsRows) in columns,
// a line under it that says what its columns hold, the daily streak and the
// page's number in the bottom right corner, as on the help pages. The tests measure the words there. The
// words that open it: the title menu's, in its top left corner clear of the
// name and the items, and the map's, at the right end of its title line.
#pragma once
#include <SDL.h>

#include <string>

const int STATISTICS_LEFT = 8;
const int STATISTICS_TITLE_Y = 4;
const int STATISTICS_TABLE_Y = 20;
// The right edge of each column after the set's name: the numbers stand
// right-aligned against it.
const int STATISTICS_RIGHT_EDGES[] = {118, 154, 194, 250, 292};
const int STATISTICS_PAGES = 3;  // one per game type

extern const char *const STATISTICS_WORD;  // "Statistics"
// Where the title menu and the map draw the word and take a click on it.
const SDL_Rect TITLE_STATISTICS_WORD = {2, 12, 42, 13};
const SDL_Rect MAP_STATISTICS_WORD = {280, 0, 40, 12};
// Draws the word with its top-left corner in `area`.
void DrawStatisticsWord(SDL_Surface *frame, const SDL_Rect &area);
// Opens the statistics page over the screen `from` (STATE_*), which it goes
// back to.
void OpenStatistics(int from);
