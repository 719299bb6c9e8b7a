// Where the map of a level set puts its levels, in unscaled pixels: a page of
// OVERVIEW_COLUMNS x OVERVIEW_ROWS cells under the title line, each a small
// board of OVERVIEW_DOT pixels per grid cell over two lines of marks. The
// tests click and look there.
#pragma once
#include <string>

#include "app/current_level.h"

const int OVERVIEW_COLUMNS = 5;
const int OVERVIEW_ROWS = 4;
const int OVERVIEW_PER_PAGE = OVERVIEW_COLUMNS * OVERVIEW_ROWS;
const int OVERVIEW_CELL_W = 64;
const int OVERVIEW_CELL_H = 54;
const int OVERVIEW_TOP = 12;
const int OVERVIEW_DOT = 3;

// The two lines under a level's small board: its number and "Locked",
// "Open" or "Solved", then for a level with a record its best count against
// par ("8/10"), starred when within par ("8/10 *").
std::string OverviewMarks(const LevelFacts &level);
