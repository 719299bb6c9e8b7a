/*
 * Builds solved levels and scrambles them, with every choice drawn from the caller's Random. The
 * steps feed one another: MakeShape marks the cells of the play area, SpanningTree links them into
 * a tree of openings, and TubesFor turns the openings into tile numbers and picks a source. The
 * two scramble functions then change a Board in place and return the moves that bring it back. The
 * order and number of random draws are part of the result, so adding or moving a draw changes what
 * a given seed produces.
 */
#include "shapes.h"

#include <stdlib.h>

#include <algorithm>

#include "puzzle/rotating_solver.h"
#include "puzzle/sliding_solver.h"

// SplitMix64: the state steps by an odd constant, so it passes through all 2^64 values before
// repeating, and the shifts and multiplications scatter each state into the number returned.
uint64_t Random::Next()
{
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// With n of 1 or less the answer is 0 and nothing is drawn, so the generator's state does not
// move.
int Random::Below(int n)
{
    return n <= 1 ? 0 : (int)(Next() % (uint64_t)n);
}

int Mask::Count() const
{
    int n = 0;
    for (auto &column : on)
        for (bool b : column)
            n += b;
    return n;
}

namespace {

// Directions run up, left, down, right. Direction d matches opening bit 1 << d, and its opposite
// is (d + 2) % 4; reordering these tables would break both.
const int DX[4] = {0, -1, 0, 1};
const int DY[4] = {-1, 0, 1, 0};

// Flood fills from the first marked cell and compares the number of cells reached with the total.
// An empty mask counts as not connected.
bool Connected(const Mask &mask)
{
    int sx = -1, sy = -1;
    for (int x = 0; x < BOARD_SIZE && sx < 0; x++)
        for (int y = 0; y < BOARD_SIZE; y++)
            if (mask.on[x][y]) {
                sx = x;
                sy = y;
                break;
            }
    if (sx < 0)
        return false;
    bool seen[BOARD_SIZE][BOARD_SIZE] = {};
    std::vector<std::pair<int, int>> stack{{sx, sy}};
    seen[sx][sy] = true;
    int reached = 1;
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        for (int d = 0; d < 4; d++) {
            const int nx = x + DX[d], ny = y + DY[d];
            if (nx < 0 || ny < 0 || nx >= BOARD_SIZE || ny >= BOARD_SIZE || !mask.on[nx][ny] || seen[nx][ny])
                continue;
            // Cells are marked when pushed, not when popped, so a cell with several neighbours on
            // the stack is counted once.
            seen[nx][ny] = true;
            reached++;
            stack.push_back({nx, ny});
        }
    }
    return reached == mask.Count();
}

}  // namespace

// Works the shape out in box coordinates first, then shifts it onto the grid. `random` is used
// only for "holes". An impossible size returns before the mask is touched, but later failures
// leave it cleared or partly filled.
bool MakeShape(const std::string &shape, int width, int height, Random *random, Mask *mask)
{
    if (width < 1 || height < 1 || width > BOARD_SIZE || height > BOARD_SIZE)
        return false;
    *mask = Mask();
    // Centred as the game centres its mazes.
    const int ox = 4 - (width - 2) / 2;
    // A height of 8 gives 4 - 3 = 1, so rows 1 to 8; a height of 10 gives 0 and fills the grid.
    const int oy = 4 - (height - 2) / 2;
    bool local[BOARD_SIZE][BOARD_SIZE] = {};
    for (int x = 0; x < width; x++) {
        for (int y = 0; y < height; y++) {
            bool in = true;
            if (shape == "rect" || shape == "holes") {
                in = true;
            } else if (shape == "ring") {
                // The ring is two cells thick, so 5 is the smallest side that leaves a hole: in a
                // 5x5 box just the cell (2, 2).
                if (width < 5 || height < 5)
                    return false;
                in = !(x >= 2 && x < width - 2 && y >= 2 && y < height - 2);
            } else if (shape == "plus") {
                // Each bar is about a third of the box, at least one cell. A width of 8 gives a
                // bar of 2 starting at (8 - 2) / 2 = 3, so columns 3 and 4.
                const int bandX = std::max(1, width / 3), bandY = std::max(1, height / 3);
                const int x0 = (width - bandX) / 2, y0 = (height - bandY) / 2;
                in = (x >= x0 && x < x0 + bandX) || (y >= y0 && y < y0 + bandY);
            } else if (shape == "L") {
                in = !(x >= (width + 1) / 2 && y < height / 2);
            } else if (shape == "U") {
                in = !(x >= width / 3 && x < width - width / 3 && y < height / 2);
            } else if (shape == "H") {
                // The middle columns keep only the crossbar. With a width of 8 they are columns 2
                // to 5, leaving two columns for each upright.
                const bool middle = x >= width / 3 && x < width - width / 3;
                in = !(middle && (y < height / 3 || y >= height - height / 3));
            } else if (shape == "diamond") {
                // Doubling the coordinates keeps the centre a whole number for even sizes. In a
                // 4x4 box the limit is 17: cell (1, 0) gives 4 + 12 = 16 and is in, the corner (0,
                // 0) gives 12 + 12 = 24 and is out.
                const int cx2 = width - 1, cy2 = height - 1;  // twice the centre
                in = abs(2 * x - cx2) * height + abs(2 * y - cy2) * width <= width * height + 1;
            } else {
                return false;
            }
            local[x][y] = in;
        }
    }
    for (int x = 0; x < width; x++)
        for (int y = 0; y < height; y++)
            if (local[x][y]) {
                if (ox + x < 0 || oy + y < 0 || ox + x >= BOARD_SIZE || oy + y >= BOARD_SIZE)
                    return false;
                mask->on[ox + x][oy + y] = true;
            }
    if (shape == "holes") {
        // Take out about one cell in eight, keeping the area joined and its box.
        int want = std::max(1, width * height / 8);
        // The number of tries is bounded because a small or thin area may have too few cells that
        // can go; it then ends up with fewer holes than wanted.
        for (int tries = 0; tries < 400 && want > 0; tries++) {
            const int x = ox + random->Below(width), y = oy + random->Below(height);
            if (!mask->on[x][y])
                continue;
            mask->on[x][y] = false;
            bool box = false;
            int rows[4] = {0, 0, 0, 0};
            for (int i = 0; i < width; i++) {
                // Counts the cells left on the top, bottom, left and right edges of the box. If
                // one edge became empty, the area would be smaller than the size asked for.
                rows[0] += mask->on[ox + i][oy];
                rows[1] += mask->on[ox + i][oy + height - 1];
            }
            for (int j = 0; j < height; j++) {
                rows[2] += mask->on[ox][oy + j];
                rows[3] += mask->on[ox + width - 1][oy + j];
            }
            box = rows[0] && rows[1] && rows[2] && rows[3];
            if (!box || !Connected(*mask))
                mask->on[x][y] = true;
            else
                want--;
        }
    }
    // A single cell is refused, since it has no neighbour to connect a tube to.
    return mask->Count() >= 2 && Connected(*mask);
}

// Grows a tree from one random cell until it covers the mask; each join adds exactly one new cell,
// so no loop can form. Returns false for an empty mask, an unknown style or cells left over. The
// "uniform" style needs a connected mask of the kind MakeShape accepts, because its walks end only
// on meeting the tree.
bool SpanningTree(const Mask &mask, const std::string &style, Random *random, int open[BOARD_SIZE][BOARD_SIZE])
{
    for (int x = 0; x < BOARD_SIZE; x++)
        for (int y = 0; y < BOARD_SIZE; y++)
            open[x][y] = 0;
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < BOARD_SIZE; y++)
        for (int x = 0; x < BOARD_SIZE; x++)
            if (mask.on[x][y])
                cells.push_back({x, y});
    if (cells.empty())
        return false;
    bool inTree[BOARD_SIZE][BOARD_SIZE] = {};
    auto usable = [&](int x, int y) { return x >= 0 && y >= 0 && x < BOARD_SIZE && y < BOARD_SIZE && mask.on[x][y]; };
    // Opens both sides of the shared edge so the two tubes always meet: going up (d = 0) sets bit
    // 1 here and bit 4 in the cell above. The caller must have checked that the neighbour is
    // usable.
    auto join = [&](int x, int y, int d) {
        open[x][y] |= 1 << d;
        open[x + DX[d]][y + DY[d]] |= 1 << ((d + 2) % 4);
    };
    auto [sx, sy] = cells[random->Below((int)cells.size())];
    inTree[sx][sy] = true;
    size_t joined = 1;

    if (style == "dfs") {
        std::vector<std::pair<int, int>> stack{{sx, sy}};
        while (!stack.empty()) {
            // A copy, not a reference: the push_back below may move the stack's storage.
            auto [x, y] = stack.back();
            int options[4], n = 0;
            for (int d = 0; d < 4; d++)
                if (usable(x + DX[d], y + DY[d]) && !inTree[x + DX[d]][y + DY[d]])
                    options[n++] = d;
            // Dead end: step back to the previous cell, which may still have free neighbours.
            if (n == 0) {
                stack.pop_back();
                continue;
            }
            const int d = options[random->Below(n)];
            join(x, y, d);
            inTree[x + DX[d]][y + DY[d]] = true;
            joined++;
            stack.push_back({x + DX[d], y + DY[d]});
        }
    } else if (style == "prim") {
        struct Edge { int x, y, d; };
        std::vector<Edge> frontier;
        auto addEdges = [&](int x, int y) {
            for (int d = 0; d < 4; d++)
                if (usable(x + DX[d], y + DY[d]) && !inTree[x + DX[d]][y + DY[d]])
                    frontier.push_back({x, y, d});
        };
        addEdges(sx, sy);
        while (!frontier.empty()) {
            const int k = random->Below((int)frontier.size());
            const Edge e = frontier[k];
            // Filling the gap with the last edge removes one in constant time; the order of the
            // frontier does not matter as the picks are random.
            frontier[k] = frontier.back();
            frontier.pop_back();
            const int nx = e.x + DX[e.d], ny = e.y + DY[e.d];
            // The cell may have been joined through another edge since this one was stored;
            // joining it again would close a loop.
            if (inTree[nx][ny])
                continue;
            join(e.x, e.y, e.d);
            inTree[nx][ny] = true;
            joined++;
            addEdges(nx, ny);
        }
    } else if (style == "uniform") {
        // Loop-erased random walks (Wilson): every spanning tree equally likely.
        int walkDir[BOARD_SIZE][BOARD_SIZE];
        for (auto [cx, cy] : cells) {
            if (inTree[cx][cy])
                continue;
            int x = cx, y = cy;
            while (!inTree[x][y]) {
                int options[4], n = 0;
                for (int d = 0; d < 4; d++)
                    if (usable(x + DX[d], y + DY[d]))
                        options[n++] = d;
                const int d = options[random->Below(n)];
                // A later visit overwrites the direction, which is what erases loops. In a walk A,
                // B, C, B, D the entry for B ends up pointing to D, so the retrace below goes A,
                // B, D and C is left for its own walk.
                walkDir[x][y] = d;
                x += DX[d];
                y += DY[d];
            }
            // Follows the recorded directions again from the start, this time joining cells, until
            // it meets the tree.
            x = cx;
            y = cy;
            while (!inTree[x][y]) {
                const int d = walkDir[x][y];
                join(x, y, d);
                inTree[x][y] = true;
                joined++;
                x += DX[d];
                y += DY[d];
            }
        }
    } else {
        return false;
    }
    return joined == cells.size();
}

// Expects openings that agree between neighbours, as SpanningTree leaves them. Cells without
// openings keep the grid's default tile.
LevelGrid TubesFor(const int open[BOARD_SIZE][BOARD_SIZE], Random *random)
{
    Board catalogue;
    LevelGrid grid;
    std::vector<std::pair<int, int>> sourceCells;
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++) {
            if (!open[x][y])
                continue;
            // Several catalogue tiles may share the same openings, so the search stops at the
            // first.
            for (int t = 11; t <= 25; t++) {
                const TileType &tt = catalogue.tileTypes[t];
                const int bits = (tt.up ? 1 : 0) | (tt.left ? 2 : 0) | (tt.down ? 4 : 0) | (tt.right ? 8 : 0);
                if (bits == open[x][y]) {
                    grid.tiles[x][y] = t;
                    break;
                }
            }
            if (__builtin_popcount(open[x][y]) >= 2)
                sourceCells.push_back({x, y});
        }
    }
    // Two joined cells have one opening each, so there is no candidate and the grid is returned
    // without a source.
    if (!sourceCells.empty()) {
        auto [x, y] = sourceCells[random->Below((int)sourceCells.size())];
        // The source version of a tile has a number ten lower, so 14 becomes 4; tile 25 is the
        // exception and becomes 26.
        grid.tiles[x][y] = grid.tiles[x][y] == 25 ? 26 : grid.tiles[x][y] - 10;
    }
    return grid;
}

// Picks distinct tiles that turning can change, turns each one clockwise, and records the turns
// that restore it. Each tile is picked at most once, so the undo moves of different tiles do not
// depend on each other.
std::vector<Move> ScrambleTurns(Board *board, int share, bool anyOrientation, Random *random)
{
    std::vector<std::pair<int, int>> turnable;
    for (int y = 0; y < BOARD_SIZE; y++)
        for (int x = 0; x < BOARD_SIZE; x++)
            if (ClockwiseOrbit(board->tiles[x][y]).size() > 1)
                turnable.push_back({x, y});
    std::vector<Move> undo;
    if (turnable.empty())
        return undo;
    // Rounds to the nearest whole tile: 25 percent of 10 gives (250 + 50) / 100 = 3. A share too
    // small for one tile still gives one.
    int count = std::max(1, ((int)turnable.size() * share + 50) / 100);
    // A full shuffle, so that the first `count` entries are a random choice without repeats.
    for (size_t i = 0; i < turnable.size(); i++)
        std::swap(turnable[i], turnable[i + random->Below((int)(turnable.size() - i))]);
    for (int i = 0; i < count && i < (int)turnable.size(); i++) {
        auto [x, y] = turnable[i];
        const int before = board->tiles[x][y];
        const std::vector<int> &orbit = ClockwiseOrbit(before);
        // Without `anyOrientation` the count starts at 1 and stays below the orbit's length, so
        // the tile cannot come round to where it began: an orbit of 4 allows 1 to 3 turns.
        const int k = anyOrientation ? random->Below((int)orbit.size()) : 1 + random->Below((int)orbit.size() - 1);
        for (int s = 0; s < k; s++)
            board->RotateClockwise(x, y);
        AppendTurns(board->tiles[x][y], before, x, y, &undo);
    }
    return undo;
}

// Draws random arrows until `count` slides have been made; rejected draws are simply drawn again.
// The undo list holds the opposite arrows in reverse order. The arrows are listed once, at the
// start.
std::vector<Move> ScrambleSlidesBy(Board *board, int count, Random *random)
{
    std::vector<Move> arrows = SlideMoves(*board);
    std::vector<Move> done;
    if (arrows.empty())
        return done;
    // The arrow on the far side of the same line, which undoes a slide.
    auto opposite = [&](const Move &m) {
        // Arrows sit one cell outside the play area. With rows 1 to 8, the arrow at y = 0 swaps
        // with the one at y = 9 in the same column.
        Move o = m;
        if (m.y == board->minY - 1) o.y = board->maxY + 1;
        else if (m.y == board->maxY + 1) o.y = board->minY - 1;
        else if (m.x == board->minX - 1) o.x = board->maxX + 1;
        else o.x = board->minX - 1;
        return o;
    };
    int run = 0;
    while ((int)done.size() < count) {
        const Move m = arrows[random->Below((int)arrows.size())];
        const bool row = m.x == board->minX - 1 || m.x == board->maxX + 1;
        const int length = row ? board->maxX - board->minX + 1 : board->maxY - board->minY + 1;
        if (!done.empty()) {
            const Move &last = done.back();
            const Move back = opposite(last);
            if (m.x == back.x && m.y == back.y)
                continue;
            const bool same = m.x == last.x && m.y == last.y;
            // Pushing a line further than half way round would be shorter to undo the other way. A
            // line of 5 allows 2 equal slides in a row, a line of 4 only 1.
            if (same && run + 1 > (length - 1) / 2)
                continue;
            run = same ? run + 1 : 1;
        } else {
            run = 1;
        }
        // A slide the board refuses is left out, or the undo list would contain a move that never
        // happened.
        if (!board->Slide(m.x, m.y))
            continue;
        done.push_back(m);
    }
    std::vector<Move> undo;
    // Slides along crossing lines affect each other's tiles, so the last one made has to be undone
    // first.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
        undo.push_back(opposite(*it));
    return undo;
}
