// Drawing helpers shared by the board's own drawing and the water flow.
// The puzzle logic never touches SDL directly: everything it shows goes
// through here, and a NULL surface (or a sheet that is not loaded) draws
// nothing, so tools and tests can run the board without a window.
#pragma once

struct SDL_Surface;

// Copies the sheet cell at (column, row), TileWidth x TileHeight, to board
// cell (cellX, cellY) of the target.
void BlitSheetCell(SDL_Surface *sheet, int column, int row, SDL_Surface *target, int cellX, int cellY);

// Copies the picture of tile 1..26 from a tube sheet (four pictures to a row,
// in tile-number order) to board cell (cellX, cellY). Tile 0 and numbers
// outside the catalogue draw nothing.
void BlitTile(SDL_Surface *sheet, int tile, SDL_Surface *target, int cellX, int cellY);
