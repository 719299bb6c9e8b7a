// The puzzle: a 10x10 grid of water-tube tiles with one water source.
// Cells are (x, y), x the column from the left and y the row from the top,
// and every per-cell array is indexed [x][y].
//
// This is the model: nothing under src/puzzle/ draws, plays a sound, knows
// SDL or opens a file, and the library it builds into (plumbix_model) links
// none of that (scripts/check_model_links.sh). Level files come to it as
// text (puzzle/level_file.h).
#pragma once
#include <stdint.h>

#include <vector>

#include "puzzle/move.h"

class LevelRandom;

const int BOARD_SIZE = 10;
const int TILE_KINDS = 27;  // tile numbers 0 (empty) to 26
// Number of effective slides that scramble a sliding level.
const int SCRAMBLE_SLIDES = 50;

// Openings of one tile number: 1 where its tube opens toward that neighbour.
struct TileType {
    unsigned char up;
    unsigned char left;
    unsigned char down;
    unsigned char right;
    int32_t number;
};

// Everything the game knows about one tile number, one row each in
// TILE_FACTS (board.cpp): turning, scrambling, the generator's source, the
// solved test and the drawing all read it there.
struct TileFacts {
    unsigned char up, left, down, right;  // its openings
    // Its rotation family: the numbers it turns into, firstOfFamily up to
    // firstOfFamily + familySize - 1 (a family of one never changes).
    int firstOfFamily, familySize;
    int clockwise;         // the number a clockwise quarter turn makes of it
    int counterClockwise;  // the number a counter-clockwise quarter turn makes of it
    bool source;           // it holds the water source
    int twin;              // the same shape with (for a plain tile) or without the source; 0: none
    int sheetColumn, sheetRow;  // its cell in the tube sheets; -1, -1 for the empty cell
};

// The row of tile number t; numbers outside the catalogue read as the empty cell.
const TileFacts &TileOf(int t);

// The tile numbers 1..10 and 26: the tiles that hold the water source.
inline bool IsSourceTile(int t)
{
    return TileOf(t).source;
}

class Board {
public:
    int32_t tiles[BOARD_SIZE][BOARD_SIZE];    // tile number of each cell, 0..26
    int32_t watered[BOARD_SIZE][BOARD_SIZE];  // nonzero where the latest Flow() reached
    TileType tileTypes[TILE_KINDS];           // the catalogue, indexed by tile number
    int32_t minX, minY, maxX, maxY;           // the play area; 10, 10, -1, -1 when empty
    int32_t sourceX, sourceY;                 // the water source; -1, -1 when none
    // Tiles the player marked as settled (nonzero): they do not turn, and
    // they slide with their row or column. Not part of a level: nothing
    // reads or writes them but play, which forgets them with the level.
    uint8_t locked[BOARD_SIZE][BOARD_SIZE] = {};

    Board();

    void InitTileTypes();
    void Clear();
    // Sets the play area to the smallest rectangle holding every non-empty
    // cell (10, 10, -1, -1 when there is none).
    void FitPlayArea();

    // The generator's steps (generator.cpp), each drawing its numbers from
    // `random` in a fixed order: the maze in the top-left corner, a solved
    // tree of tubes around its source; the rotation scramble (one number
    // per tile that turns); the slide scramble, which returns its slides in
    // order.
    bool GenerateMaze(int width, int height, LevelRandom &random);
    void CentrePlayArea();
    void ScrambleRotations(LevelRandom &random);
    std::vector<Move> ScrambleSlides(LevelRandom &random);
    // The recipe from the maze on, with the size drawn already: the maze,
    // centred and scrambled by the game type. `scramble` (when given) gets
    // the moves from the maze made to the level the player gets, in order.
    void MakeScrambledMaze(int gameType, int size, LevelRandom &random, std::vector<Move> *scramble);

    bool RotateClockwise(int x, int y);
    bool RotateCounterClockwise(int x, int y);
    bool Slide(int x, int y);

    // Locks or unlocks the tile at (x, y); false where there is no tile.
    bool ToggleLock(int x, int y);
    bool IsLocked(int x, int y) const;  // false off the grid
    void ForgetLocks();

    // The water, a function of the tiles alone: fills `watered` from the
    // source through every joined tube. Whoever changes the tiles floods
    // once; the drawing reads `watered` and never floods itself.
    void Flow();
    void FlowFrom(int x, int y);
    // Floods afresh (`watered` is this board's water afterwards), then
    // answers whether every tube is joined and filled.
    bool IsSolved();
    // The same test over the water the latest Flow() left.
    bool IsSolvedAsWatered() const;
};
