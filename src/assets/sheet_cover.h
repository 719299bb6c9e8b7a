// Which water tiles hide their dry tile completely. A watered cell whose wet
// picture is solid wherever the dry one is drawn looks the same with the dry
// tile under it or without, so the board draws it once; a player's own skin
// may leave holes in a wet tube where the dry tube shows through, and there
// both are drawn, as before. (In the web page nothing is measured: its sheets
// are the browser's canvases, and every watered tile is drawn over its dry one.)
#pragma once
#include <SDL.h>

// Looks at the two tube sheets as they are now (ImgTubes, ImgTubesConnected),
// cell by cell; LoadImages calls it whenever a skin's pictures load.
void MeasureSheetCover();

// True when the water sheet's cell (column, row) is solid on every pixel the
// dry sheet's cell (column, row) draws. False for sheets other than the ones
// last measured, for cells outside either sheet and for blended pictures.
bool WetCoversDry(int column, int row);

// The same question for any two sheets' cells of TileWidth x TileHeight.
bool CellCovers(SDL_Surface *wet, SDL_Surface *dry, int column, int row);
