/*
 * Builds level text from tile numbers, and reads level and solution files by fetching the whole
 * text and handing it to the game's own parsers.
 */
#include "harness/level_text.h"

#include <fstream>
#include <sstream>

#include "puzzle/level_file.h"
#include "puzzle/level_paths.h"
#include "puzzle/moves_list.h"

namespace harness {

namespace {

bool ReadWhole(const std::string &path, std::string *text)
{
    // An empty path counts as no file, so callers need no check of their own.
    if (path.empty())
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream content;
    content << in.rdbuf();
    *text = content.str();
    return true;
}

}  // namespace

bool ReadLevelFile(int gameType, int levelType, int levelNumber, Board *board)
{
    std::string text;
    return ReadWhole(LevelFilePath(gameType, levelType, levelNumber, "lev"), &text) && ReadLevelText(text, board);
}

bool ReadSolutionFile(int gameType, int levelType, int levelNumber, std::vector<Move> *moves)
{
    std::string text, error;
    // Cleared first, so a missing file leaves an empty list, not the previous level's moves. The
    // parser's error text is dropped.
    moves->clear();
    return ReadWhole(LevelFilePath(gameType, levelType, levelNumber, "sol"), &text) &&
           ParseMoveList(text, moves, &error);
}

std::string LevelText(const std::vector<int> &numbers, int perLine)
{
    std::string text;
    for (size_t k = 0; k < numbers.size(); k++) {
        text += std::to_string(numbers[k]) + ",";
        // With perLine 10 the break follows k = 9, 19 and so on; perLine must not be 0.
        if ((int)(k % perLine) == perLine - 1)
            text += "\n";
    }
    return text;
}

std::string LevelText(const Cells &cells)
{
    std::vector<int> numbers(BOARD_SIZE * BOARD_SIZE, 0);
    // Cells are (x, y) but the text runs row by row: with ten to a row, (3, 2) lands at 23.
    for (const auto &cell : cells)
        numbers[cell.first.second * BOARD_SIZE + cell.first.first] = cell.second;
    return LevelText(numbers, BOARD_SIZE);
}

Cells RowsAt(int left, int top, const std::vector<std::vector<int>> &rows)
{
    Cells cells;
    for (size_t r = 0; r < rows.size(); r++)
        for (size_t c = 0; c < rows[r].size(); c++)
            cells[{left + (int)c, top + (int)r}] = rows[r][c];
    return cells;
}

}  // namespace harness
