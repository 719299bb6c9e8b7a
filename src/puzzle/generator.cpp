// Random levels: a random spanning tree of tubes (a depth-first maze), moved
// to the middle of the grid and scrambled with the moves of the game type.
// Every random number comes from the LevelRandom the caller hands in, in a
// fixed order, so one seed always gives the same level, on every machine
// (puzzle/level_random.h).
#include <string.h>

#include <utility>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/board_cells.h"
#include "puzzle/game_types.h"
#include "puzzle/level_random.h"
#include "puzzle/rotating_solver.h"

namespace {

// One cell of the maze while it is dug: 1 while the wall stands. A cell is
// unvisited while all four walls stand.
struct MazeCell {
    unsigned char up, down, left, right;
};

struct MazePosition {
    int32_t x, y;
};

bool Unvisited(const MazeCell &c)
{
    return c.up && c.down && c.left && c.right;
}

}  // namespace

void Board::MakeScrambledMaze(int gameType, int size, LevelRandom &random, std::vector<Move> *scramble)
{
    GenerateMaze(size, size, random);
    CentrePlayArea();
    // The scramble is recorded beside the random numbers, never with any
    // of its own, so that a seed still makes the same level.
    std::vector<Move> made;
    int32_t network[BOARD_SIZE][BOARD_SIZE];
    memcpy(network, tiles, sizeof network);
    if (GameTypeTurns(gameType))
        ScrambleRotations(random);
    for (int y = 0; y < BOARD_SIZE; y++)
        for (int x = 0; x < BOARD_SIZE; x++)
            AppendTurns(network[x][y], tiles[x][y], x, y, &made);
    if (GameTypeSlides(gameType)) {
        const std::vector<Move> slides = ScrambleSlides(random);
        made.insert(made.end(), slides.begin(), slides.end());
    }
    if (scramble)
        *scramble = std::move(made);
}

bool Board::GenerateMaze(int width, int height, LevelRandom &random)
{
    // The maze lives in the top-left corner of the grid.
    if (width < 1) width = 1;
    if (width > BOARD_SIZE) width = BOARD_SIZE;
    if (height < 1) height = 1;
    if (height > BOARD_SIZE) height = BOARD_SIZE;

    MazeCell cells[BOARD_SIZE][BOARD_SIZE];
    memset(cells, 1, sizeof cells);

    {
        std::vector<MazePosition> stack;  // released when this block ends, also on bad_alloc
        stack.reserve(width * height - 1);  // its deepest: every cell but the last one dug
        int cx = random.Next() % width;
        int cy = random.Next() % height;
        int visited = 1;
        while (visited < width * height) {
            MazePosition candidates[4];
            int n = 0;
            if (cx + 1 < width && Unvisited(cells[cx + 1][cy])) candidates[n++] = {cx + 1, cy};
            if (cx - 1 >= 0 && Unvisited(cells[cx - 1][cy])) candidates[n++] = {cx - 1, cy};
            if (cy - 1 >= 0 && Unvisited(cells[cx][cy - 1])) candidates[n++] = {cx, cy - 1};
            if (cy + 1 < height && Unvisited(cells[cx][cy + 1])) candidates[n++] = {cx, cy + 1};
            if (n == 0) {
                if (stack.empty())
                    break;  // cannot happen in a connected grid; never loop forever
                cx = stack.back().x;
                cy = stack.back().y;
                stack.pop_back();
                continue;
            }
            const MazePosition next = candidates[random.Next() % n];
            MazeCell &here = cells[cx][cy];
            MazeCell &there = cells[next.x][next.y];
            if (next.x == cx + 1) {
                here.right = 0;
                there.left = 0;
            } else if (next.x == cx - 1) {
                here.left = 0;
                there.right = 0;
            } else if (next.y == cy - 1) {
                here.up = 0;
                there.down = 0;
            } else {
                here.down = 0;
                there.up = 0;
            }
            stack.push_back({cx, cy});
            cx = next.x;
            cy = next.y;
            visited++;
        }
    }

    memset(tiles, 0, sizeof tiles);

    // Each cell becomes the first tube from 11 to 25 that opens exactly where
    // its walls are down: looked up by the cell's pattern of open sides.
    int tileForOpenings[16] = {};
    for (int candidate = 25; candidate >= 11; candidate--) {
        const TileType &open = tileTypes[candidate];
        tileForOpenings[open.up | open.down << 1 | open.left << 2 | open.right << 3] = candidate;
    }

    // The source goes on the first tile from the middle cell on (in reading
    // order) that has at least two openings.
    bool sourcePlaced = false;
    const int middle = (height / 2) * height + width / 2;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const MazeCell &c = cells[x][y];
            int t = tileForOpenings[(c.up ? 0 : 1) | (c.down ? 0 : 2) | (c.left ? 0 : 4) | (c.right ? 0 : 8)];
            if (t == 0)
                continue;  // a one-cell maze has no tube
            if (!sourcePlaced && y * height + x >= middle && TileOf(t).twin) {
                t = TileOf(t).twin;
                sourceX = x;
                sourceY = y;
                sourcePlaced = true;
            }
            tiles[x][y] = t;
        }
    }
    FitPlayArea();
    return true;
}

void Board::CentrePlayArea()
{
    if (!HasPlayArea(*this))
        return;
    // Integer division truncates toward zero, so (-1) / 2 is 0.
    const int dx = 4 - (minX + maxX - 1) / 2;
    const int dy = 4 - (minY + maxY - 1) / 2;

    int32_t moved[BOARD_SIZE][BOARD_SIZE];
    memset(moved, 0, sizeof moved);
    for (int x = minX; x <= maxX; x++) {
        for (int y = minY; y <= maxY; y++) {
            if (InsideGrid(x + dx, y + dy))
                moved[x + dx][y + dy] = tiles[x][y];
        }
    }
    memcpy(tiles, moved, sizeof tiles);
    minX += dx;
    maxX += dx;
    minY += dy;
    maxY += dy;
    // A board without a source keeps having none.
    if (InsideGrid(sourceX, sourceY)) {
        sourceX += dx;
        sourceY += dy;
    }
}

void Board::ScrambleRotations(LevelRandom &random)
{
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++) {
            // Any place in its family; 0, the crosses 25 and 26 (families of
            // one) and anything outside the catalogue stay as they are, and
            // draw no random number.
            const TileFacts &tile = TileOf(tiles[x][y]);
            if (tile.familySize > 1)
                tiles[x][y] = tile.firstOfFamily + random.Next() % tile.familySize;
        }
    }
}

std::vector<Move> Board::ScrambleSlides(LevelRandom &random)
{
    std::vector<Move> slid;
    if (!HasPlayArea(*this))
        return slid;
    // A play area that is only the source cell has nothing that may slide;
    // any other has a line outside the source's row or column.
    const int w = maxX - minX + 1;
    const int h = maxY - minY + 1;
    if (w == 1 && h == 1 && minX == sourceX && minY == sourceY)
        return slid;

    int slides = 0;
    while (slides < SCRAMBLE_SLIDES) {
        const int direction = random.Next() % 4;
        int x, y;
        switch (direction) {
        case 0: x = minX + random.Next() % w; y = minY - 1; break;  // a column up
        case 1: x = minX + random.Next() % w; y = maxY + 1; break;  // a column down
        case 2: x = minX - 1; y = minY + random.Next() % h; break;  // a row left
        default: x = maxX + 1; y = minY + random.Next() % h; break; // a row right
        }
        if (x == sourceX || y == sourceY)
            continue;  // the source's lines never move; this attempt does not count
        if (Slide(x, y)) {
            slides++;
            slid.push_back({MOVE_SLIDE, x, y});
        }
    }
    return slid;
}
