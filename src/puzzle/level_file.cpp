// Level files: 100 comma-terminated tile numbers, row by row from the top,
// each row from the left, in ./levels/<game type>/<level type>/level<n>.lev.
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "puzzle/board.h"
#include "puzzle/board_cells.h"
#include "puzzle/game_types.h"
#include "puzzle/level_file_start.h"

namespace {


// Reads the 100 numbers of an open level file, after the byte-order mark an
// editor may have put first. A number that cannot be read (the file ends
// early, or holds other text) repeats the last one read; a number outside the
// catalogue becomes an empty cell. False when not even the first number can
// be read: such a file holds no level at all.
bool ReadLevelNumbers(FILE *file, int32_t values[BOARD_SIZE * BOARD_SIZE])
{
    SkipByteOrderMark(file);
    int last = 0;
    for (int k = 0; k < BOARD_SIZE * BOARD_SIZE; k++) {
        int v;
        if (fscanf(file, "%d,", &v) == 1)
            last = IsTileNumber(v) ? v : 0;
        else if (k == 0)
            return false;
        values[k] = last;
    }
    return true;
}

}  // namespace

bool Board::LoadLevel(int gameType, int levelType, int levelNumber)
{
    const GameTypeFacts *game = GameTypeOf(gameType);
    const LevelTypeFacts *level = LevelTypeOf(levelType);
    if (!game || !level || !level->folder)
        return false;

    // Room for the longest folder names and any int.
    char path[128];
    snprintf(path, sizeof path, "./levels/%s/%s/level%d.lev", game->folder, level->folder, levelNumber);

    // A missing file ends the set, as it should; one that is there but holds
    // no level does the same, and its author needs to know why.
    FILE *file = fopen(path, "r");
    if (!file) {
        if (errno != ENOENT && errno != ENOTDIR)
            fprintf(stderr, "%s: no level read: cannot be opened: %s\n", path, strerror(errno));
        return false;
    }
    int32_t values[BOARD_SIZE * BOARD_SIZE];
    if (!ReadLevelNumbers(file, values)) {
        const std::string why = WhyNoFirstNumber(file);
        fprintf(stderr, "%s: no level read: %s\n", path, why.empty() ? "cannot be read" : why.c_str());
        fclose(file);
        return false;  // the board keeps the level it had
    }
    fclose(file);

    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++) {
            const int v = values[y * BOARD_SIZE + x];
            tiles[x][y] = v;
            // The last source tile in reading order is the source; a file
            // without one keeps the source of the level before.
            if (IsSourceTile(v)) {
                sourceX = x;
                sourceY = y;
            }
        }
    }
    FitPlayArea();
    return true;
}
