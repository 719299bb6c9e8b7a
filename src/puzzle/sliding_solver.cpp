#include "puzzle/sliding_solver.h"

#include <string.h>

#include <algorithm>

#include "puzzle/rotating_solver.h"

namespace {

const int INF = 1 << 28;

uint64_t SplitMix(uint64_t *state)
{
    uint64_t z = (*state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Zobrist {
    uint64_t key[BOARD_SIZE][BOARD_SIZE][TILE_KINDS];
    Zobrist()
    {
        uint64_t s = 20240611;
        for (auto &column : key)
            for (auto &cell : column)
                for (auto &k : cell)
                    k = SplitMix(&s);
    }
};

const Zobrist &Keys()
{
    static const Zobrist keys;
    return keys;
}

// One line of the play area that may slide, and its two arrows.
struct Line {
    bool row;
    int index;     // row y or column x
    int length;
    int maxRun[2]; // most slides in a row one way worth making: [0] toward lower, [1] toward higher numbers
};

struct Op {
    int line;
    int way;       // 0 left/up, 1 right/down
    Move move;
};

// A joint that can be wrong: cell a's side, against cell b's opposite side or
// the edge of the play area; `lines` are the movable lines through either cell.
struct Joint {
    int ax, ay, side;
    int bx, by;     // -1 at the edge
    uint32_t lines;
};

const int DX[4] = {0, -1, 0, 1};
const int DY[4] = {-1, 0, 1, 0};

int Bits(const TileType &t)
{
    return (t.up ? 1 : 0) | (t.left ? 2 : 0) | (t.down ? 4 : 0) | (t.right ? 8 : 0);
}

// A fixed-size table of positions seen in the current round, with the
// fewest slides they were reached in; a round number marks live entries.
class SeenTable {
public:
    SeenTable() : entries_(1u << 17) {}
    void NewRound()
    {
        if (++round_ == 0) {
            for (Entry &e : entries_)
                e.round = 0;
            round_ = 1;
        }
    }
    // True when the key was already reached in at most g slides; else records g.
    bool SeenWithin(uint64_t key, int g)
    {
        const size_t mask = entries_.size() - 1;
        size_t i = (size_t)key & mask;
        for (int probe = 0; probe < 8; probe++, i = (i + 1) & mask) {
            Entry &e = entries_[i];
            if (e.round != round_) {
                e = {key, round_, g};
                return false;
            }
            if (e.key == key) {
                if (e.g <= g)
                    return true;
                e.g = g;
                return false;
            }
        }
        entries_[(size_t)key & mask] = {key, round_, g};  // full: forget an old one
        return false;
    }

private:
    struct Entry {
        uint64_t key = 0;
        uint32_t round = 0;
        int g = 0;
    };
    std::vector<Entry> entries_;
    uint32_t round_ = 0;
};

class SlideSpace {
public:
    explicit SlideSpace(const Board &board)
    {
        const Board &b = board;
        auto arrowInside = [](int x, int y) { return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE; };
        const int w = b.maxX - b.minX + 1, h = b.maxY - b.minY + 1;
        int rowLine[BOARD_SIZE], columnLine[BOARD_SIZE];
        for (int i = 0; i < BOARD_SIZE; i++)
            rowLine[i] = columnLine[i] = -1;
        for (int y = b.minY; y <= b.maxY && w > 1; y++) {
            if (y == b.sourceY)
                continue;
            const bool left = arrowInside(b.minX - 1, y), right = arrowInside(b.maxX + 1, y);
            if (!left && !right)
                continue;
            AddLine(true, y, w, left, right, {MOVE_SLIDE, b.minX - 1, y}, {MOVE_SLIDE, b.maxX + 1, y});
            rowLine[y] = (int)lines_.size() - 1;
        }
        for (int x = b.minX; x <= b.maxX && h > 1; x++) {
            if (x == b.sourceX)
                continue;
            const bool up = arrowInside(x, b.minY - 1), down = arrowInside(x, b.maxY + 1);
            if (!up && !down)
                continue;
            AddLine(false, x, h, up, down, {MOVE_SLIDE, x, b.minY - 1}, {MOVE_SLIDE, x, b.maxY + 1});
            columnLine[x] = (int)lines_.size() - 1;
        }
        auto through = [&](int x, int y) {
            uint32_t m = 0;
            if (rowLine[y] >= 0) m |= 1u << rowLine[y];
            if (columnLine[x] >= 0) m |= 1u << columnLine[x];
            return m;
        };
        for (int y = b.minY; y <= b.maxY; y++) {
            for (int x = b.minX; x <= b.maxX; x++) {
                for (int d = 0; d < 4; d++) {
                    const int nx = x + DX[d], ny = y + DY[d];
                    const bool inside = nx >= b.minX && nx <= b.maxX && ny >= b.minY && ny <= b.maxY;
                    if (inside && d < 2)
                        continue;  // inner joints once, from their left or upper cell
                    Joint j;
                    j.ax = x;
                    j.ay = y;
                    j.side = d;
                    j.bx = inside ? nx : -1;
                    j.by = inside ? ny : -1;
                    j.lines = through(x, y) | (inside ? through(nx, ny) : 0);
                    joints_.push_back(j);
                }
                cellLines_[x][y] = through(x, y);
            }
        }
    }

    const std::vector<Line> &lines() const { return lines_; }
    const std::vector<Op> &ops() const { return ops_; }

    // The line sets of the wrong joints, without repeats; false when a wrong
    // joint lies where nothing can move.
    bool WrongJoints(const Board &b, std::vector<uint32_t> *sets) const
    {
        sets->clear();
        int bits[BOARD_SIZE][BOARD_SIZE];
        for (int x = b.minX; x <= b.maxX; x++)
            for (int y = b.minY; y <= b.maxY; y++)
                bits[x][y] = Bits(b.tileTypes[b.tiles[x][y]]);
        for (const Joint &j : joints_) {
            const int a = bits[j.ax][j.ay] >> j.side & 1;
            const int o = j.bx < 0 ? 0 : bits[j.bx][j.by] >> ((j.side + 2) % 4) & 1;
            if (a == o)
                continue;
            if (j.lines == 0)
                return false;
            AddSet(sets, j.lines);
        }
        return true;
    }

    // Cells no orientation of whose tile fits among its closed sides (the
    // edge and empty neighbours): a turn cannot help, a slide must. False
    // when such a cell can never be moved or filled around.
    bool StuckCells(const Board &b, std::vector<uint32_t> *sets) const
    {
        sets->clear();
        for (int y = b.minY; y <= b.maxY; y++) {
            for (int x = b.minX; x <= b.maxX; x++) {
                const int t = b.tiles[x][y];
                if (t <= 0)
                    continue;
                int closed = 0;
                uint32_t lines = cellLines_[x][y];
                for (int d = 0; d < 4; d++) {
                    const int nx = x + DX[d], ny = y + DY[d];
                    const bool inside = nx >= b.minX && nx <= b.maxX && ny >= b.minY && ny <= b.maxY;
                    if (!inside) {
                        closed |= 1 << d;
                    } else if (b.tiles[nx][ny] == 0) {
                        closed |= 1 << d;
                        lines |= cellLines_[nx][ny];
                    }
                }
                bool fits = false;
                for (int u : ClockwiseOrbit(t)) {
                    const TileType &tt = b.tileTypes[u];
                    const int open = (tt.up ? 1 : 0) | (tt.left ? 2 : 0) | (tt.down ? 4 : 0) | (tt.right ? 8 : 0);
                    if (!(open & closed)) {
                        fits = true;
                        break;
                    }
                }
                if (fits)
                    continue;
                if (lines == 0)
                    return false;
                AddSet(sets, lines);
            }
        }
        return true;
    }

    uint64_t Hash(const Board &b) const
    {
        uint64_t h = 0;
        const Zobrist &z = Keys();
        for (int x = b.minX; x <= b.maxX; x++)
            for (int y = b.minY; y <= b.maxY; y++)
                h ^= z.key[x][y][b.tiles[x][y]];
        return h;
    }

    // Whether `next` may follow `previous` (run: how many times in a row
    // `previous` has just been made): lines of one direction commute, so
    // they go in increasing order, and a line never goes back nor further
    // round than half its length.
    bool MayFollow(int previous, int run, int next) const
    {
        if (previous < 0)
            return true;
        const Op &p = ops_[previous], &n = ops_[next];
        const Line &pl = lines_[p.line], &nl = lines_[n.line];
        if (p.line == n.line)
            return p.way == n.way && run < nl.maxRun[n.way];
        if (pl.row == nl.row)
            return nl.index > pl.index;
        return true;
    }

private:
    static void AddSet(std::vector<uint32_t> *sets, uint32_t s)
    {
        for (uint32_t have : *sets)
            if (have == s)
                return;
        sets->push_back(s);
    }

    void AddLine(bool row, int index, int length, bool lower, bool higher, Move lowerArrow, Move higherArrow)
    {
        Line l;
        l.row = row;
        l.index = index;
        l.length = length;
        if (lower && higher) {
            l.maxRun[1] = length / 2;
            l.maxRun[0] = (length - 1) / 2;
        } else {
            l.maxRun[0] = lower ? length - 1 : 0;
            l.maxRun[1] = higher ? length - 1 : 0;
        }
        lines_.push_back(l);
        const int id = (int)lines_.size() - 1;
        if (lower && l.maxRun[0] > 0)
            ops_.push_back({id, 0, lowerArrow});
        if (higher && l.maxRun[1] > 0)
            ops_.push_back({id, 1, higherArrow});
    }

    std::vector<Line> lines_;
    std::vector<Op> ops_;
    std::vector<Joint> joints_;
    uint32_t cellLines_[BOARD_SIZE][BOARD_SIZE] = {};
};

int Popcount(uint32_t v)
{
    v = v - ((v >> 1) & 0x55555555u);
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    return (int)((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// Whether some `limit` lines meet every set; the sets come sorted by size,
// smallest first, so the first one not met is the cheapest to branch on.
bool CoverWithin(const std::vector<uint32_t> &sets, uint32_t chosen, int limit)
{
    int pick = -1;
    int disjoint = 0;
    uint32_t used = chosen;
    for (size_t i = 0; i < sets.size(); i++) {
        if (sets[i] & chosen)
            continue;
        if (pick < 0)
            pick = (int)i;
        if (!(sets[i] & used)) {  // a greedy packing: each of these needs a line of its own
            used |= sets[i];
            disjoint++;
        }
    }
    if (pick < 0)
        return true;
    if (disjoint > limit)
        return false;
    for (uint32_t rest = sets[pick]; rest; rest &= rest - 1)
        if (CoverWithin(sets, chosen | (rest & -rest), limit - 1))
            return true;
    return false;
}

// The fewest lines meeting every set, or limit + 1 when more are needed.
int LinesNeeded(std::vector<uint32_t> &sets, int limit)
{
    std::sort(sets.begin(), sets.end(),
              [](uint32_t a, uint32_t b) { return Popcount(a) < Popcount(b); });
    // A set holding a smaller one is met whenever the smaller one is.
    size_t kept = 0;
    for (size_t i = 0; i < sets.size(); i++) {
        bool implied = false;
        for (size_t j = 0; j < kept && !implied; j++)
            implied = (sets[j] & sets[i]) == sets[j];
        if (!implied)
            sets[kept++] = sets[i];
    }
    sets.resize(kept);
    int disjoint = 0;
    uint32_t used = 0;
    for (uint32_t set : sets)
        if (!(set & used)) {
            used |= set;
            disjoint++;
        }
    for (int k = disjoint; k <= limit; k++)
        if (CoverWithin(sets, 0, k))
            return k;
    return limit + 1;
}

// The search itself; `rotations` turns it into the sliding-and-rotating
// search, whose positions count as done when some orientation completes them.
class Deepening {
public:
    Deepening(const Board &board, bool rotations, long budget)
        : space_(board), work_(board), rotations_(rotations), budget_(budget) {}

    // Finds the fewest slides to a goal position, up to maxSlides.
    // With `totalBound` >= 0 it instead looks for a position reached in g
    // slides whose turns cost at most totalBound - g (sliding and rotating).
    int Run(int bound, int totalBound)
    {
        table_.NewRound();
        totalBound_ = totalBound;
        path_.clear();
        return Visit(0, bound, -1, 0);
    }

    // Ready for another search on the same board with a new budget.
    void Restart(long budget)
    {
        budget_ = budget;
        nodes_ = 0;
        stopped_ = found_ = unsure_ = false;
    }

    bool Found() const { return found_; }
    bool Stopped() const { return stopped_; }
    long Nodes() const { return nodes_; }
    const std::vector<int> &Path() const { return best_; }
    const RotatingSolution &Turns() const { return turns_; }
    const SlideSpace &Space() const { return space_; }
    bool Unsure() const { return unsure_; }

    int RootBound()
    {
        std::vector<uint32_t> sets;
        if (rotations_)
            return space_.StuckCells(work_, &sets) ? LinesNeeded(sets, 64) : INF;
        return space_.WrongJoints(work_, &sets) ? LinesNeeded(sets, 64) : INF;
    }

private:
    // Lower bound on slides still needed; INF when the position is hopeless.
    int Estimate(int limit, bool *goal)
    {
        *goal = false;
        std::vector<uint32_t> sets;
        if (!rotations_) {
            if (!space_.WrongJoints(work_, &sets))
                return INF;
            if (sets.empty()) {
                Board check = work_;
                if (check.IsSolved()) {
                    *goal = true;
                    return 0;
                }
                return 1;  // joined everywhere but in pieces
            }
            return LinesNeeded(sets, limit);
        }
        if (!space_.StuckCells(work_, &sets))
            return INF;
        return LinesNeeded(sets, limit);
    }

    int Visit(int g, int bound, int previous, int run)
    {
        if (stopped_)
            return INF;
        if (++nodes_ > budget_) {
            stopped_ = true;
            return INF;
        }
        bool goal;
        const int limit = totalBound_ >= 0 ? totalBound_ - g : bound - g;
        const int h = Estimate(limit, &goal);
        if (h >= INF)
            return INF;
        if (goal) {
            Keep(0);
            return g;
        }
        if (rotations_ && h == 0) {
            const int budgetLeft = totalBound_ >= 0 ? totalBound_ - g : INF;
            RotatingSearch r = SolveRotations(work_, 1, 20000, true);
            if (r.budgetHit)
                unsure_ = true;
            if (!r.found.empty() && r.found[0].turns <= budgetLeft) {
                turns_ = r.found[0];
                Keep(0);
                return g;
            }
        }
        const int f = g + std::max(h, rotations_ && h == 0 ? 1 : h);
        if (totalBound_ < 0 && f > bound)
            return f;
        if (totalBound_ >= 0 && (f > totalBound_ || g >= bound))
            return f;

        const uint64_t key = space_.Hash(work_) ^ ((uint64_t)(previous + 1) * 0x9E3779B97F4A7C15ull) ^
                             ((uint64_t)run << 58);
        if (table_.SeenWithin(key, g))
            return INF;

        int next = INF;
        int32_t saved[BOARD_SIZE][BOARD_SIZE];
        memcpy(saved, work_.tiles, sizeof saved);
        const std::vector<Op> &ops = space_.ops();
        for (int i = 0; i < (int)ops.size() && !stopped_; i++) {
            if (!space_.MayFollow(previous, run, i))
                continue;
            work_.Slide(ops[i].move.x, ops[i].move.y);
            path_.push_back(i);
            const int t = Visit(g + 1, bound, i, i == previous ? run + 1 : 1);
            path_.pop_back();
            memcpy(work_.tiles, saved, sizeof saved);
            if (found_)
                return t;
            next = std::min(next, t);
        }
        return next;
    }

    void Keep(int)
    {
        found_ = true;
        best_ = path_;
        final_ = work_;
    }

    SlideSpace space_;
    Board work_;
    Board final_;
    bool rotations_;
    long budget_;
    long nodes_ = 0;
    bool stopped_ = false;
    bool found_ = false;
    bool unsure_ = false;
    int totalBound_ = -1;
    std::vector<int> path_, best_;
    RotatingSolution turns_;
    SeenTable table_;
};

std::vector<Move> SlidesOf(const SlideSpace &space, const std::vector<int> &path)
{
    std::vector<Move> moves;
    for (int i : path)
        moves.push_back(space.ops()[i].move);
    return moves;
}

}  // namespace

std::vector<Move> SlideMoves(const Board &board)
{
    SlideSpace space(board);
    std::vector<Move> moves;
    for (const Op &op : space.ops())
        moves.push_back(op.move);
    return moves;
}

SlideSearch SolveSliding(const Board &board, int maxMoves, long budget)
{
    SlideSearch result;
    Deepening search(board, false, budget);
    int bound = search.RootBound();
    while (bound <= maxMoves) {
        const int next = search.Run(bound, -1);
        if (search.Found()) {
            result.moves = SlidesOf(search.Space(), search.Path());
            result.found = MovesSolve(board, result.moves);
            result.shortest = result.found;
            break;
        }
        if (search.Stopped() || next >= INF) {
            result.exhausted = !search.Stopped() && next >= INF;
            break;
        }
        bound = next;
    }
    result.budgetHit = search.Stopped();
    result.nodes = search.Nodes();
    result.slides = (int)result.moves.size();
    return result;
}

SlideSearch SolveSlidingRotating(const Board &board, int maxSlides, long budget, bool placesOnly)
{
    SlideSearch result;
    // Step one: the fewest slides after which turns alone finish the level.
    Deepening first(board, true, budget);
    int bound = first.RootBound();
    bool unsure = false;
    while (bound <= maxSlides) {
        const int next = first.Run(bound, -1);
        if (first.Found())
            break;
        if (first.Stopped() || next >= INF) {
            result.exhausted = !first.Stopped() && next >= INF && !first.Unsure();
            break;
        }
        bound = next;
    }
    result.nodes = first.Nodes();
    unsure = first.Unsure();
    if (!first.Found()) {
        result.budgetHit = first.Stopped();
        return result;
    }
    Board after = board;
    std::vector<Move> moves = SlidesOf(first.Space(), first.Path());
    for (const Move &m : moves)
        after.Slide(m.x, m.y);
    const int slideCount = (int)moves.size();
    std::vector<Move> turns = TurnsTo(after, first.Turns().tiles);
    moves.insert(moves.end(), turns.begin(), turns.end());
    result.slides = slideCount;
    if (placesOnly) {
        result.moves = moves;
        result.found = MovesSolve(board, moves);
        return result;
    }

    // Step two: any mix with fewer moves in all needs at least slideCount
    // slides; look through every total below the best known one.
    bool proven = !unsure;
    long left = budget - first.Nodes();
    Deepening &again = first;
    for (int total = slideCount; total < (int)moves.size() && left > 0; total++) {
        again.Restart(left);
        again.Run(total, total);
        left -= again.Nodes();
        result.nodes += again.Nodes();
        if (again.Unsure())
            proven = false;
        if (again.Found()) {
            std::vector<Move> better = SlidesOf(again.Space(), again.Path());
            Board b = board;
            for (const Move &m : better)
                b.Slide(m.x, m.y);
            const int slides = (int)better.size();
            std::vector<Move> t = TurnsTo(b, again.Turns().tiles);
            better.insert(better.end(), t.begin(), t.end());
            if (better.size() < moves.size()) {
                moves = better;
                result.slides = slides;
            }
            break;
        }
        if (again.Stopped()) {
            proven = false;
            result.budgetHit = true;
            break;
        }
    }
    result.moves = moves;
    result.found = MovesSolve(board, moves);
    result.shortest = result.found && proven && !result.budgetHit;
    return result;
}
