// A picture of a level as the level selector shows it: the background,
// the dry tubes, the water from the source and, for the sliding game
// types, the arrows. The game's own board model says which sheet cell goes
// where (puzzle/board_picture.h); cairo copies them, so the tool needs no
// SDL and no display.
#pragma once
#include <string>

#include "puzzle/board.h"

// Loads back.png, tubes.png, tubesconnected.png and arrows.png from
// `graphicsDir` and writes `outPng`. False with a one-line `error`.
bool RenderLevel(Board *board, bool arrows, const std::string &graphicsDir, const std::string &outPng,
                 std::string *error);
