// A picture of a level as the level selector shows it: the background,
// the dry tubes, the water from the source and, for the sliding game
// types, the arrows; drawn by the board itself with the game's sheets.
#pragma once
#include <string>

#include "puzzle/board.h"

// Loads back.png, tubes.png, tubesconnected.png and arrows.png from
// `graphicsDir` and writes `outPng`. False with a one-line `error`.
bool RenderLevel(Board *board, bool arrows, const std::string &graphicsDir, const std::string &outPng,
                 std::string *error);
