/*
 * Finds orientations of the tiles in a board's play area that join it into one solved network.
 * Each cell holds a bit mask over the positions of its tile's clockwise orbit; masks shrink by
 * propagation between neighbours, and a depth-first search guesses where more than one bit is
 * left. The masks, one per cell and in the order of cells_, are passed down by value, while the
 * result, the node count and the stop flag are shared by the whole search. The free functions at
 * the end use the same orbits to measure turns and to write them out as moves.
 */
#include "puzzle/rotating_solver.h"

#include <string.h>

#include <algorithm>

namespace {

// Directions: up, left, down, right (the order of the tile catalogue).
const int DX[4] = {0, -1, 0, 1};
const int DY[4] = {-1, 0, 1, 0};

// Bit d stands for direction d of DX and DY, so a side is tested with open >> d & 1. A tile open
// up and right gives 1 | 8 = 9.
int OpeningBits(const TileType &t)
{
    return (t.up ? 1 : 0) | (t.left ? 2 : 0) | (t.down ? 4 : 0) | (t.right ? 8 : 0);
}

struct Orbits {
    std::vector<int> orbit[TILE_KINDS];
    Orbits()
    {
        Board scratch;
        for (int t = 0; t < TILE_KINDS; t++) {
            // RotateClockwise changes the scratch cell in place, so repeated calls walk through
            // the family until the starting tile comes round again. The size test ends the walk
            // even if it never does.
            scratch.tiles[0][0] = t;
            orbit[t].push_back(t);
            if (!scratch.RotateClockwise(0, 0))
                continue;
            while (scratch.tiles[0][0] != t && orbit[t].size() < 8) {
                orbit[t].push_back(scratch.tiles[0][0]);
                scratch.RotateClockwise(0, 0);
            }
        }
    }
};

const Orbits &AllOrbits()
{
    // Built on the first call and kept until the program ends, so references into the orbits stay
    // valid.
    static const Orbits orbits;
    return orbits;
}

// The search over one board. Cells are the nonzero tiles of the play area;
// each keeps a bit mask over the orientations (orbit positions) still possible.
class Search {
public:
    Search(const Board &board, int limit, long budget, bool cheapest)
        : board_(board), limit_(limit), budget_(budget), cheapest_(cheapest)
    {
        // Maps a board position to its place in cells_; -1 marks everything that is not a usable
        // tile, which the search then treats like a wall.
        int index[BOARD_SIZE][BOARD_SIZE];
        for (int x = 0; x < BOARD_SIZE; x++)
            for (int y = 0; y < BOARD_SIZE; y++)
                index[x][y] = -1;
        int openings = 0;
        for (int y = board.minY; y <= board.maxY; y++) {
            for (int x = board.minX; x <= board.maxX; x++) {
                const int t = board.tiles[x][y];
                if (t <= 0 || t >= TILE_KINDS)
                    continue;
                Cell c;
                c.x = x;
                c.y = y;
                const std::vector<int> &orbit = ClockwiseOrbit(t);
                c.count = (int)orbit.size();
                c.locked = board.locked[x][y] != 0;
                for (int k = 0; k < c.count; k++) {
                    c.tile[k] = orbit[k];
                    c.open[k] = OpeningBits(board.tileTypes[orbit[k]]);
                    // The shorter way round: an orbit of four costs 0, 1, 2, 1 and an orbit of two
                    // costs 0, 1.
                    c.cost[k] = std::min(k, c.count - k);
                }
                openings += __builtin_popcount(c.open[0]);
                index[x][y] = (int)cells_.size();
                if (x == board.sourceX && y == board.sourceY)
                    source_ = (int)cells_.size();
                cells_.push_back(c);
            }
        }
        // A second pass, because the neighbours to the right and below have no index until every
        // cell has been added.
        for (Cell &c : cells_) {
            for (int d = 0; d < 4; d++) {
                const int nx = c.x + DX[d], ny = c.y + DY[d];
                const bool inside = nx >= board.minX && nx <= board.maxX && ny >= board.minY && ny <= board.maxY;
                c.next[d] = inside ? index[nx][ny] : -1;
            }
        }
        // Every orientation has the same number of openings, so a complete
        // network has a fixed number of joints; with one joint fewer than
        // tiles it is a tree and a closed loop of forced joints is a dead end.
        tree_ = openings / 2 == (int)cells_.size() - 1;
    }

    RotatingSearch Run()
    {
        result_ = RotatingSearch();
        const int n = (int)cells_.size();
        // With no tiles, or no tile at the source, there is nothing to search: the result is
        // complete with no solutions. Connected also relies on source_ being a valid index.
        if (n == 0 || source_ < 0) {
            result_.complete = true;
            return result_;
        }
        std::vector<unsigned char> mask(n);
        for (int i = 0; i < n; i++) {
            // A locked tile is the player's: it keeps the way it faces.
            mask[i] = (unsigned char)(cells_[i].locked ? 1 : (1 << cells_[i].count) - 1);
            // The sides toward walls, empty cells and the edge stay closed.
            for (int k = 0; k < cells_[i].count; k++) {
                for (int d = 0; d < 4; d++)
                    if (cells_[i].next[d] < 0 && (cells_[i].open[k] >> d & 1))
                        mask[i] &= (unsigned char)~(1 << k);
            }
        }
        stopped_ = false;
        Visit(mask);
        result_.complete = !stopped_;
        return result_;
    }

private:
    struct Cell {
        int x, y;
        int count;
        bool locked;
        int tile[4];
        int open[4];
        int cost[4];
        int next[4];
    };

    // Which of the side's states the cell still allows: bit 0 closed, bit 1 open.
    int SideStates(int i, unsigned char mask, int d) const
    {
        // The result is 1 when the side must be closed, 2 when it must be open and 3 while both
        // are possible; it is 0 only for an empty mask.
        int states = 0;
        const Cell &c = cells_[i];
        for (int k = 0; k < c.count; k++)
            if (mask >> k & 1)
                states |= 1 << (c.open[k] >> d & 1);
        return states;
    }

    // Narrows the masks in place until no neighbour rules out anything more, then tests the
    // network as a whole. False means that no solution lies below this node. It ends because masks
    // only ever lose bits, and a cell is queued again only after losing one.
    bool Propagate(std::vector<unsigned char> &mask) const
    {
        const int n = (int)cells_.size();
        std::vector<int> queue;
        std::vector<char> queued(n, 1);
        for (int i = 0; i < n; i++)
            queue.push_back(i);
        while (!queue.empty()) {
            const int i = queue.back();
            queue.pop_back();
            queued[i] = 0;
            // A mask can arrive empty from Run, for instance when a locked tile opens toward a
            // wall.
            if (mask[i] == 0)
                return false;
            for (int d = 0; d < 4; d++) {
                const int j = cells_[i].next[d];
                if (j < 0)
                    continue;
                const int states = SideStates(i, mask[i], d);
                // The side of the neighbour that faces back: up 0 pairs with down 2, left 1 with
                // right 3.
                const int od = (d + 2) % 4;
                unsigned char keep = 0;
                // Keeps the orientations of j whose facing side agrees with some state of i. If i
                // must open to the right (states 2), j keeps only those open to the left; with
                // states 3 it loses none.
                for (int k = 0; k < cells_[j].count; k++)
                    if ((mask[j] >> k & 1) && (states >> (cells_[j].open[k] >> od & 1) & 1))
                        keep |= (unsigned char)(1 << k);
                if (keep != mask[j]) {
                    mask[j] = keep;
                    if (keep == 0)
                        return false;
                    if (!queued[j]) {
                        queued[j] = 1;
                        queue.push_back(j);
                    }
                }
            }
        }
        return Connected(mask) && (!tree_ || !ForcedLoop(mask));
    }

    // Every tile can still be reached from the source over joints that may open.
    bool Connected(const std::vector<unsigned char> &mask) const
    {
        const int n = (int)cells_.size();
        std::vector<char> seen(n, 0);
        std::vector<int> stack(1, source_);
        seen[source_] = 1;
        int reached = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            for (int d = 0; d < 4; d++) {
                const int j = cells_[i].next[d];
                // Asking only i's side is enough: once propagation has settled, a side that may
                // open faces one that may open too.
                if (j < 0 || seen[j] || !(SideStates(i, mask[i], d) & 2))
                    continue;
                seen[j] = 1;
                reached++;
                stack.push_back(j);
            }
        }
        return reached == n;
    }

    // Union-find over the joints that are open in every remaining orientation. A joint whose ends
    // already share a root closes a loop, which a tree cannot contain.
    bool ForcedLoop(const std::vector<unsigned char> &mask) const
    {
        const int n = (int)cells_.size();
        std::vector<int> parent(n);
        for (int i = 0; i < n; i++)
            parent[i] = i;
        auto find = [&](int a) {
            while (parent[a] != a)
                a = parent[a] = parent[parent[a]];
            return a;
        };
        for (int i = 0; i < n; i++) {
            for (int d = 2; d < 4; d++) {  // down and right: each joint once
                const int j = cells_[i].next[d];
                if (j < 0 || SideStates(i, mask[i], d) != 2)
                    continue;
                const int a = find(i), b = find(j);
                if (a == b)
                    return true;
                parent[a] = b;
            }
        }
        return false;
    }

    // A lower bound on the turns of any solution below this node: each cell takes its cheapest
    // remaining orientation, whether or not those fit together.
    int LowestCost(const std::vector<unsigned char> &mask) const
    {
        int total = 0;
        for (size_t i = 0; i < cells_.size(); i++) {
            int best = 4;
            for (int k = 0; k < cells_[i].count; k++)
                if (mask[i] >> k & 1)
                    best = std::min(best, cells_[i].cost[k]);
            total += best;
        }
        return total;
    }

    void Visit(std::vector<unsigned char> mask)
    {
        if (stopped_)
            return;
        // The node is counted before the test, so with a budget of 100 the 101st visit stops the
        // search and nodes reads 101.
        if (++result_.nodes > budget_) {
            stopped_ = true;
            result_.budgetHit = true;
            return;
        }
        if (!Propagate(mask))
            return;
        // An equal bound is cut as well, since only a strictly cheaper solution would replace the
        // one held.
        if (cheapest_ && !result_.found.empty() && LowestCost(mask) >= result_.found[0].turns)
            return;
        // Branches on the undecided cell with the fewest orientations, which keeps the tree
        // narrow. If none is found, each mask has exactly one bit, because Propagate has already
        // turned away empty ones.
        int pick = -1, fewest = 5;
        for (size_t i = 0; i < cells_.size(); i++) {
            const int options = __builtin_popcount(mask[i]);
            if (options > 1 && options < fewest) {
                fewest = options;
                pick = (int)i;
            }
        }
        if (pick < 0) {
            Record(mask);
            return;
        }
        result_.guesses++;
        const Cell &c = cells_[pick];
        // Cheaper orientations first, so the first solution tends to be cheap.
        int order[4] = {0, 1, 2, 3};
        // An insertion sort that leaves ties in place: costs 0, 1, 2, 1 give the order 0, 1, 3, 2.
        for (int a = 1; a < c.count; a++)
            for (int b = a; b > 0 && c.cost[order[b]] < c.cost[order[b - 1]]; b--)
                std::swap(order[b], order[b - 1]);
        for (int o = 0; o < c.count && !stopped_; o++) {
            const int k = order[o];
            if (!(mask[pick] >> k & 1))
                continue;
            // Each guess works on its own copy, so nothing has to be undone when it fails.
            std::vector<unsigned char> next = mask;
            next[pick] = (unsigned char)(1 << k);
            Visit(next);
        }
    }

    void Record(const std::vector<unsigned char> &mask)
    {
        Board solved = board_;
        RotatingSolution s;
        s.turns = 0;
        for (size_t i = 0; i < cells_.size(); i++) {
            // Relies on a single bit being set; its position is the orbit position chosen.
            const int k = __builtin_ctz(mask[i]);
            solved.tiles[cells_[i].x][cells_[i].y] = cells_[i].tile[k];
            s.turns += cells_[i].cost[k];
        }
        if (!solved.IsSolved())
            return;  // only the board's own test decides
        memcpy(s.tiles, solved.tiles, sizeof s.tiles);
        // Counts every confirmed solution, so with cheapest_ it can exceed the one entry kept in
        // found.
        result_.solutions++;
        if (cheapest_) {
            if (result_.found.empty())
                result_.found.push_back(s);
            else if (s.turns < result_.found[0].turns)
                result_.found[0] = s;
            return;
        }
        result_.found.push_back(s);
        if (result_.solutions >= limit_)
            stopped_ = true;
    }

    // A reference, so the board must outlive the search.
    const Board &board_;
    int limit_;
    long budget_;
    bool cheapest_;
    std::vector<Cell> cells_;
    int source_ = -1;
    bool tree_ = false;
    bool stopped_ = false;
    RotatingSearch result_;
};

}  // namespace

const std::vector<int> &ClockwiseOrbit(int tile)
{
    // Numbers outside the catalogue get a one-entry list, so callers can rely on a list that is
    // never empty.
    static const std::vector<int> none(1, 0);
    if (tile < 0 || tile >= TILE_KINDS)
        return none;
    return AllOrbits().orbit[tile];
}

int TurnDistance(int from, int to)
{
    const std::vector<int> &orbit = ClockwiseOrbit(from);
    const int n = (int)orbit.size();
    // The position in the orbit is the number of clockwise turns: position 3 of 4 is min(3, 1) = 1
    // turn the other way.
    for (int k = 0; k < n; k++)
        if (orbit[k] == to)
            return std::min(k, n - k);
    return -1;
}

void AppendTurns(int from, int to, int x, int y, std::vector<Move> *moves)
{
    const std::vector<int> &orbit = ClockwiseOrbit(from);
    const int n = (int)orbit.size();
    for (int k = 0; k < n; k++) {
        if (orbit[k] != to)
            continue;
        // A tie goes clockwise: position 2 of 4 becomes two clockwise moves. Position 0 adds no
        // moves, and neither does a target outside the family, as the loop then ends without a
        // match.
        const bool clockwise = k <= n - k;
        const int turns = clockwise ? k : n - k;
        for (int i = 0; i < turns; i++)
            moves->push_back({clockwise ? MOVE_CW : MOVE_CCW, x, y});
        return;
    }
}

RotatingSearch SolveRotations(const Board &board, int limit, long budget, bool cheapest)
{
    Search search(board, limit, budget, cheapest);
    return search.Run();
}

std::vector<Move> TurnsTo(const Board &board, const int target[BOARD_SIZE][BOARD_SIZE])
{
    std::vector<Move> moves;
    for (int y = 0; y < BOARD_SIZE; y++)
        for (int x = 0; x < BOARD_SIZE; x++)
            if (board.tiles[x][y] != target[x][y])
                AppendTurns(board.tiles[x][y], target[x][y], x, y, &moves);
    return moves;
}
