/*
 * Turns the text of a level file into a grid of tile numbers and back, and copies grids to and
 * from a Board. ReadLevelFile loads the bytes and leaves the judging to ParseLevelText, which
 * stops at the first problem, sets the error text and returns false. The text runs row by row
 * while the arrays are indexed column first, as [x][y], so conversions must keep the two apart.
 */
#include "level_file.h"

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>

#include "puzzle/level_file_start.h"

namespace {

const int CELLS = BOARD_SIZE * BOARD_SIZE;

// Shortens long junk to 12 characters and dots to keep the message readable.
std::string Quote(const std::string &text)
{
    std::string shown = text.size() > 12 ? text.substr(0, 12) + "..." : text;
    return "\"" + shown + "\"";
}

// What the game prints for a file it reads no level from, the same words.
std::string WhyTheGameReadsNoLevel(const std::string &text)
{
    const std::string why = WhyNoFirstNumber(text);
    return why.empty() ? "" : "no level read: " + why;
}

}  // namespace

bool ParseLevelText(const std::string &text, LevelGrid *grid, std::string *error)
{
    const std::string noLevel = WhyTheGameReadsNoLevel(text);
    if (!noLevel.empty()) {
        *error = noLevel;
        return false;
    }
    int values[CELLS + 1];
    int count = 0;
    int line = 1;
    // The game skips the byte-order mark some editors write first.
    size_t i = ByteOrderMarkLength(text);
    const size_t n = text.size();
    while (true) {
        // Newlines are counted here alone, which suffices because neither a number nor a quoted
        // piece of junk can contain one. The casts matter: isspace and isdigit are undefined for
        // negative char values.
        while (i < n && isspace((unsigned char)text[i])) {
            if (text[i] == '\n')
                line++;
            i++;
        }
        if (i >= n)
            break;
        // A minus passes only before a digit, so "-3" is reported whole as a number out of range,
        // not as junk.
        if (!isdigit((unsigned char)text[i]) && !(text[i] == '-' && i + 1 < n && isdigit((unsigned char)text[i + 1]))) {
            size_t end = i;
            while (end < n && !isspace((unsigned char)text[end]) && text[end] != ',')
                end++;
            // In "1,,2" the second comma stands where a number should, which leaves an empty
            // piece; taking one character gives the message something to quote.
            if (end == i)
                end = i + 1;
            *error = "line " + std::to_string(line) + ": " + Quote(text.substr(i, end - i)) +
                     " where a tile number should be";
            return false;
        }
        size_t start = i;
        if (text[i] == '-')
            i++;
        while (i < n && isdigit((unsigned char)text[i]))
            i++;
        const std::string digits = text.substr(start, i - start);
        // More than six characters are mapped to a value out of range, so strtol can't overflow.
        long value = digits.size() > 6 ? 999999 : strtol(digits.c_str(), nullptr, 10);
        if (value < 0 || value >= TILE_KINDS) {
            *error = "line " + std::to_string(line) + ": " + digits + " is not a tile number (0 to 26)";
            return false;
        }
        // The comma must follow directly, after the last number too: "5 ," is refused.
        if (i >= n || text[i] != ',') {
            *error = "line " + std::to_string(line) + ": " + digits + " is not followed by a comma";
            return false;
        }
        i++;
        // Surplus numbers are counted but not stored, so the message can give the true total.
        if (count < CELLS + 1)
            values[count] = (int)value;
        count++;
    }
    if (count != CELLS) {
        *error = "holds " + std::to_string(count) + " numbers; a level has exactly 100";
        return false;
    }

    int sources = 0;
    std::string where;
    for (int k = 0; k < CELLS; k++) {
        // On a board 10 wide, k = 37 is column 7, row 3. The grid is filled before the sources are
        // judged, so it is already overwritten when one of the checks below fails.
        grid->tiles[k % BOARD_SIZE][k / BOARD_SIZE] = values[k];
        if (IsSourceTile(values[k])) {
            sources++;
            if (sources <= 3)
                where += (sources > 1 ? ", " : "") + std::string("(") + std::to_string(k % BOARD_SIZE) + "," +
                         std::to_string(k / BOARD_SIZE) + ")";
        }
    }
    if (sources == 0) {
        *error = "no water source: one tile must be a source tile (1 to 10 or 26)";
        return false;
    }
    if (sources > 1) {
        *error = std::to_string(sources) + " source tiles, at " + where + (sources > 3 ? ", ..." : "") +
                 "; a level has exactly one";
        return false;
    }
    return true;
}

bool ReadLevelFile(const std::string &path, LevelGrid *grid, std::string *error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = std::string("cannot be opened: ") + strerror(errno);
        return false;
    }
    // A level is a few hundred bytes; anything far bigger is not one.
    const std::streamsize limit = 64 * 1024;
    // One byte beyond the limit is requested: a file of exactly 64 KiB passes, and a bigger one is
    // noticed without reading it all.
    std::string content(limit + 1, '\0');
    in.read(&content[0], limit + 1);
    if (in.gcount() > limit) {
        *error = "is too large to be a level file (over 64 KiB)";
        return false;
    }
    // Zero bytes left at the end would be parsed as junk.
    content.resize((size_t)in.gcount());
    return ParseLevelText(content, grid, error);
}

std::string LevelText(const LevelGrid &grid)
{
    std::string text;
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++)
            text += std::to_string(grid.tiles[x][y]) + ",";
        text += "\n";
    }
    return text;
}

bool WriteLevelFile(const std::string &path, const LevelGrid &grid, std::string *error)
{
    FILE *file = fopen(path.c_str(), "w");
    if (!file) {
        *error = std::string("cannot be written: ") + strerror(errno);
        return false;
    }
    const std::string text = LevelText(grid);
    const bool ok = fwrite(text.data(), 1, text.size(), file) == text.size();
    // Closing comes first in the test so that it happens even after a short write; it can also
    // fail itself when buffered data is flushed.
    if (fclose(file) != 0 || !ok) {
        *error = "cannot be written completely";
        return false;
    }
    return true;
}

// The source stays at (-1,-1) if the grid has none, and the last one found wins if it has several.
// The play area is fitted once all tiles are in place.
void PutOnBoard(const LevelGrid &grid, Board *board)
{
    board->sourceX = board->sourceY = -1;
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++) {
            const int v = grid.tiles[x][y];
            board->tiles[x][y] = v;
            if (IsSourceTile(v)) {
                board->sourceX = x;
                board->sourceY = y;
            }
        }
    }
    board->FitPlayArea();
}

// Takes the tiles alone; PutOnBoard works out the source and play area again.
LevelGrid GridOf(const Board &board)
{
    LevelGrid grid;
    for (int x = 0; x < BOARD_SIZE; x++)
        for (int y = 0; y < BOARD_SIZE; y++)
            grid.tiles[x][y] = board.tiles[x][y];
    return grid;
}
