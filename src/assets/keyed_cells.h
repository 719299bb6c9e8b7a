// Cells of colour-keyed sheets copied run by run. SDL's colour-key blitter
// looks at every pixel of a cell and compares it with the key on every copy;
// a sheet's cells do not change once loaded, so where each cell's drawn runs
// lie is found once and a copy is a few memcpy calls: the board's 100 water
// cells a frame cost a fifth of what they did.
//
// The pixels are SDL_BlitSurface's. What cannot be copied that way exactly
// goes to SDL_BlitSurface: a blended, palette or RLE picture, a target of
// another pixel format, a cell reaching past the target's clip rectangle, a
// surface that must be locked, a rectangle that is not a whole cell, and the
// web page's sheets (canvases, whose pixels the page never reads back).
#pragma once
#include <SDL.h>

// Copies the from.w x from.h cell at (from.x, from.y) of `sheet` to (x, y)
// of `target`, leaving the target's pixels under the key as they were.
void BlitKeyedCell(SDL_Surface *sheet, SDL_Rect from, SDL_Surface *target, int x, int y);

// Forgets every sheet's runs. The pictures call it when they are freed or
// loaded again: a new sheet may be given the memory of the old one.
void ForgetKeyedCells();
