/*
 * Turns tile numbers into the text of a level file; a Cells map is first spread over a full grid
 * of zeros and then written by the list version.
 */
#include "harness/level_text.h"

#include "puzzle/board.h"

namespace harness {

std::string LevelText(const std::vector<int> &numbers, int perLine)
{
    std::string text;
    for (size_t k = 0; k < numbers.size(); k++) {
        text += std::to_string(numbers[k]) + ",";
        // With perLine 10 the break follows k = 9, 19, 29 and so on.
        if ((int)(k % perLine) == perLine - 1)
            text += "\n";
    }
    return text;
}

std::string LevelText(const Cells &cells)
{
    std::vector<int> numbers(BOARD_SIZE * BOARD_SIZE, 0);
    // Row by row: cell (3, 2) lands at 2 * 10 + 3 = 23. Cells must lie on the board, as the index
    // is not checked.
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
