// What a level's play area is and which game types it can be played in.
//
// Sliding needs the arrows: a free row above and below the play area and a
// free column on each side of it. So a level suits the sliding game types
// when its play area lies within columns 1 to 8 and rows 1 to 8 (at most
// 8x8), and some row or column other than the source's is longer than one
// cell. Every level suits the rotating game.
#pragma once
#include <string>

#include "puzzle/board.h"

struct AreaInfo {
    int width = 0, height = 0;
    int tiles = 0;        // nonzero cells
    int emptyInside = 0;  // empty cells inside the play area
    bool slidable = false;
    std::string whyNotSlidable;  // one phrase when not slidable
};

AreaInfo DescribeArea(const Board &board);
bool SuitsGameType(const AreaInfo &area, int gameType);

// The play area as text, one character a cell: the tube's shape in box
// drawing characters (heavy for the source), a middle dot for an empty cell.
std::string AreaPicture(const Board &board, const std::string &indent);
