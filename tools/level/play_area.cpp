/*
 * Measures the box around a board's tiles, decides whether anything in it can slide, and draws it
 * as text. DescribeArea works out an AreaInfo from the board's bounds and cells. SuitsGameType
 * looks only at that result, so the area has to be described first, while AreaPicture reads the
 * board directly.
 */
#include "play_area.h"

#include "puzzle/game_types.h"

AreaInfo DescribeArea(const Board &b)
{
    AreaInfo a;
    // A maximum below its minimum means there is no play area: the sizes stay zero and the area
    // counts as not slidable.
    if (b.maxX < b.minX || b.maxY < b.minY)
        return a;
    a.width = b.maxX - b.minX + 1;
    a.height = b.maxY - b.minY + 1;
    for (int x = b.minX; x <= b.maxX; x++)
        for (int y = b.minY; y <= b.maxY; y++)
            (b.tiles[x][y] ? a.tiles : a.emptyInside)++;
    // The tests run in order and only the first that fails is reported. An empty reason is what
    // makes the area slidable below.
    if (b.minY < 1)
        a.whyNotSlidable = "the play area reaches the top row of the grid: no room for the slide arrows above it";
    else if (b.maxY > BOARD_SIZE - 2)
        a.whyNotSlidable = "the play area reaches the bottom row of the grid: no room for the slide arrows below it";
    else if (b.minX < 1)
        a.whyNotSlidable = "the play area reaches the left column of the grid: no room for the slide arrows left of it";
    else if (b.maxX > BOARD_SIZE - 2)
        a.whyNotSlidable = "the play area reaches the right column of the grid: no room for the slide arrows right of it";
    else if (a.width < 2 && a.height < 2)
        a.whyNotSlidable = "the play area is a single cell: nothing can slide";
    a.slidable = a.whyNotSlidable.empty();
    return a;
}

bool SuitsGameType(const AreaInfo &area, int gameType)
{
    return !GameTypeSlides(gameType) || area.slidable;
}

std::string AreaPicture(const Board &b, const std::string &indent)
{
    static const char *const kThin[16] = {"·", "╵", "╴", "┘", "╷", "│", "┐", "┤",
                                          "╶", "└", "─", "┴", "┌", "├", "┬", "┼"};
    static const char *const kHeavy[16] = {"·", "╹", "╸", "┛", "╻", "┃", "┓", "┫",
                                           "╺", "┗", "━", "┻", "┏", "┣", "┳", "╋"};
    std::string text;
    for (int y = b.minY; y <= b.maxY; y++) {
        text += indent;
        for (int x = b.minX; x <= b.maxX; x++) {
            const int t = b.tiles[x][y];
            // A tile number outside the table is looked up as type 0, which keeps the index in
            // range.
            const TileType &tt = b.tileTypes[t >= 0 && t < TILE_KINDS ? t : 0];
            // The bits index both tables: a tube open up and left gives 1 + 2 = 3, which is "┘" or
            // "┛".
            const int bits = (tt.up ? 1 : 0) | (tt.left ? 2 : 0) | (tt.down ? 4 : 0) | (tt.right ? 8 : 0);
            const bool source = x == b.sourceX && y == b.sourceY;
            text += source ? kHeavy[bits] : kThin[bits];
        }
        text += "\n";
    }
    return text;
}
