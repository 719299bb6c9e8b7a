#include "puzzle/level_file.h"

#include <ctype.h>
#include <stdlib.h>

#include "puzzle/board_cells.h"
#include "puzzle/level_file_start.h"

namespace {

// One number of a level file and the comma after it, read from `*at` as
// the C library's scanf("%d,") reads them: white space skipped, a sign, the
// digits (a number too long for a long is the largest one, and then cut to
// an int, as strtol and scanf leave it). False when no number starts there;
// a sign without digits after it is passed over all the same, as scanf
// consumes it. The comma is taken when it comes straight after the digits.
bool ReadNumber(const std::string &bytes, size_t *at, int *value)
{
    const size_t end = bytes.size();
    size_t i = *at;
    while (i < end && isspace((unsigned char)bytes[i]))
        i++;
    const size_t start = i;
    if (i < end && (bytes[i] == '-' || bytes[i] == '+'))
        i++;
    if (i == end || !isdigit((unsigned char)bytes[i])) {
        *at = i;
        return false;
    }
    while (i < end && isdigit((unsigned char)bytes[i]))
        i++;
    *value = (int)strtol(bytes.substr(start, i - start).c_str(), nullptr, 10);
    if (i < end && bytes[i] == ',')
        i++;
    *at = i;
    return true;
}

}  // namespace

bool ReadLevelText(const std::string &bytes, Board *board, std::string *why)
{
    int32_t values[BOARD_SIZE * BOARD_SIZE];
    size_t at = ByteOrderMarkLength(bytes);
    int last = 0;
    for (int k = 0; k < BOARD_SIZE * BOARD_SIZE; k++) {
        int v;
        if (ReadNumber(bytes, &at, &v)) {
            last = IsTileNumber(v) ? v : 0;
        } else if (k == 0) {
            // Such a file holds no level at all: the board keeps the one it had.
            if (why) {
                *why = WhyNoFirstNumber(bytes);
                if (why->empty())
                    *why = "cannot be read";
            }
            return false;
        }
        values[k] = last;
    }
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++) {
            const int v = values[y * BOARD_SIZE + x];
            board->tiles[x][y] = v;
            if (IsSourceTile(v)) {
                board->sourceX = x;
                board->sourceY = y;
            }
        }
    }
    board->FitPlayArea();
    return true;
}
