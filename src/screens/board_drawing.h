// The board's pictures, all drawn here: dry tubes, water-filled tubes, the
// locks, the slide arrows and the selector's step arrows, each a TileWidth x TileHeight cell copied from
// its sheet. What goes where is the model's (puzzle/board_picture.h); the
// water is the board's `watered`, flooded by whoever changed the tiles, so
// nothing here floods or writes to the board. A NULL surface (or a sheet
// that is not loaded) draws nothing.
#pragma once

struct SDL_Surface;
class Board;

// Copies the sheet cell at (column, row), TileWidth x TileHeight, to board
// cell (cellX, cellY) of the target.
void BlitSheetCell(SDL_Surface *sheet, int column, int row, SDL_Surface *target, int cellX, int cellY);

// The dry tiles of the play area (ImgTubes), but not the watered ones whose
// water picture covers them entirely (assets/sheet_cover.h): DrawWater, which
// always follows, draws those alone.
void DrawTiles(SDL_Surface *surface, const Board &board);
// The tiles the board's latest Flow() watered (ImgTubesConnected).
void DrawWater(SDL_Surface *surface, const Board &board);
// The lock mark over every locked tile; the source's tube and valve stay
// on top of its own.
void DrawLocks(SDL_Surface *surface, const Board &board);
// The slide arrows around the play area, the one under the cursor lit.
void DrawArrows(SDL_Surface *surface, const Board &board, int cursorX, int cursorY);

// For players on the mouse alone (a trackpad has no wheel): two arrows
// beside the level number, over its line and the empty one under it, step
// through the levels, from the same sheet as the slide arrows. They stay
// clear of every word of the panel ("Best" and "Par" included): a level with
// a code (a random set's, the daily) has it on the line under its number, so
// there they stand two lines lower, over the lock line and the empty line
// that a random set leaves free. Where they stand, in unscaled pixels (the
// selector's clicks are tested there), and the two drawn, each lit or plain.
const int PREVIOUS_ARROW_X = 266, NEXT_ARROW_X = 294, STEP_ARROWS_Y = 99, CODE_STEP_ARROWS_Y = 121;
inline int StepArrowsY(bool codeShown)
{
    return codeShown ? CODE_STEP_ARROWS_Y : STEP_ARROWS_Y;
}
void DrawStepArrows(SDL_Surface *surface, bool previousLit, bool nextLit, int y = STEP_ARROWS_Y);

// A hint's mark for a moment: a frame two pixels wide just inside board cell
// (cellX, cellY), the tile it turned or the arrow it pressed, in the text's
// colour so that it stands out on every skin's background as the panel does.
void DrawHintMark(SDL_Surface *surface, int cellX, int cellY);
