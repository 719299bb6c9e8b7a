// Any bytes as a level file: reading, the water, the completion test, every
// move and the drawing must stay inside the grid and the catalogue.
#include <stdlib.h>

#include <string>

#include "display/display.h"
#include "fuzz_common.h"
#include "puzzle/board.h"
#include "puzzle/level_file.h"
#include "screens/board_drawing.h"

static void CheckTiles(const Board &b)
{
    for (int x = 0; x < BOARD_SIZE; x++)
        for (int y = 0; y < BOARD_SIZE; y++)
            if (b.tiles[x][y] < 0 || b.tiles[x][y] >= TILE_KINDS)
                abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MakeSurfaces();
    const std::string bytes((const char *)data, size);

    // A board that held a level before, as in the game.
    Board b;
    b.tiles[4][4] = 7;
    b.minX = b.minY = b.maxX = b.maxY = 4;
    b.sourceX = b.sourceY = 4;
    std::string why;
    if (!ReadLevelText(bytes, &b, &why)) {
        if (b.tiles[4][4] != 7 || b.sourceX != 4 || why.empty())
            abort();  // a refused file leaves the board as it was, and says why
        return 0;
    }
    CheckTiles(b);
    b.Flow();
    DrawWater(Buffer, b);
    b.IsSolved();
    DrawTiles(Buffer, b);
    for (int x = 0; x < BOARD_SIZE; x++) {
        for (int y = 0; y < BOARD_SIZE; y++) {
            b.RotateClockwise(x, y);
            b.RotateCounterClockwise(x, y);
            b.Slide(x, y);
            DrawArrows(Buffer, b, x, y);
        }
    }
    CheckTiles(b);
    b.IsSolved();
    return 0;
}
