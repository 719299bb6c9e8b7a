// How long a hint takes: every hint on the way from every shipped level's
// start (and from a board a few random moves away from it) to solved, and
// the same on random levels of every size. Each must stay under 20 ms; the
// counters give the median hint, the worst hint and the slowest level's
// total. Run from the run directory (build/game), where "./levels/" is.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/level_files.h"
#include "puzzle/board.h"
#include "puzzle/code_board.h"
#include "puzzle/game_types.h"
#include "puzzle/hint.h"
#include "puzzle/move_history.h"
#include "puzzle/moves_list.h"
#include "puzzle/sliding_solver.h"

namespace {

struct Case {
    std::string name;
    Board start;
    std::vector<Move> known;
    int walk;  // random moves of the player's before the hints
};

std::vector<Case> ShippedCases(int gameType, int walk)
{
    std::vector<Case> cases;
    for (int l = 0; l < LEVEL_TYPE_COUNT; l++) {
        if (!LevelTypeFromFiles(l))
            continue;
        Board b;
        for (int n = 1; LoadLevelFile(gameType, l, n, &b); n++) {
            Case c;
            c.name = std::string(GameTypeFolder(gameType)) + "/" + LevelTypeName(l) + "/" + std::to_string(n);
            c.start = b;
            ReadKnownWayFile(gameType, l, n, &c.known);
            c.walk = walk;
            cases.push_back(c);
        }
    }
    return cases;
}

std::vector<Case> RandomCases(int gameType, int walk)
{
    std::vector<Case> cases;
    const int sets[] = {LEVEL_RANDOM_EASY, LEVEL_RANDOM_MEDIUM, LEVEL_RANDOM_HARD};
    for (int set : sets) {
        for (unsigned seed = 1; seed <= 10; seed++) {
            srand(seed);
            Case c;
            MadeLevel made;
            MakeLevelFromCode(RandomLevelCode(gameType, set, (uint32_t)rand() % LEVEL_SEED_LIMIT), &made);
            c.start = made.board;
            c.known = UndoScramble(c.start, made.scramble);
            c.name = std::string(GameTypeFolder(gameType)) + "/" + LevelTypeName(set) + "/seed " +
                     std::to_string(seed);
            c.walk = walk;
            cases.push_back(c);
        }
    }
    return cases;
}

// This thread's CPU time in ms: the figure that does not grow when other
// programs share the machine (wall time does, several times over).
double CpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool Make(MoveHistory &history, Board &board, const Move &m)
{
    return m.kind == MOVE_SLIDE ? history.Slide(board, m.x, m.y) : history.Turn(board, m.x, m.y, m.kind == MOVE_CW);
}

// A few of the player's own moves: random turns (turning games) or slides.
void Walk(MoveHistory &history, Board &board, int gameType, int moves)
{
    std::vector<Move> all;
    if (GameTypeSlides(gameType))
        all = SlideMoves(board);
    if (GameTypeTurns(gameType))
        for (int x = board.minX; x <= board.maxX; x++)
            for (int y = board.minY; y <= board.maxY; y++)
                if (board.tiles[x][y] > 0)
                    all.push_back({rand() % 2 ? MOVE_CW : MOVE_CCW, x, y});
    for (int i = 0; i < moves && !all.empty(); i++)
        Make(history, board, all[rand() % all.size()]);
}

// Hints alone from each case's board to solved; every hint timed (CPU).
void RunHints(benchmark::State &state, const std::vector<Case> &cases, int gameType)
{
    std::vector<double> each, levelWorst;
    double worst = 0, slowestLevel = 0;
    std::string worstName, slowestName;
    long unsolved = 0;
    for (auto _ : state) {
        srand(33);
        for (const Case &c : cases) {
            Board board = c.start;
            MoveHistory history;
            history.Begin(board);
            HintGuide guide;
            guide.Begin(board, gameType, c.known);
            Walk(history, board, gameType, c.walk);
            double total = 0, worstHere = 0;
            for (int i = 0; i < 400 && !board.IsSolved(); i++) {
                const double t0 = CpuMs();
                const Hint h = guide.Next(board, history.Line());
                const double ms = CpuMs() - t0;
                each.push_back(ms);
                total += ms;
                worstHere = std::max(worstHere, ms);
                if (ms > worst) {
                    worst = ms;
                    worstName = c.name;
                }
                if (h.kind != HINT_MOVE || !Make(history, board, h.move))
                    break;
            }
            if (!board.IsSolved())
                unsolved++;
            levelWorst.push_back(worstHere);
            if (total > slowestLevel) {
                slowestLevel = total;
                slowestName = c.name;
            }
        }
    }
    std::sort(each.begin(), each.end());
    std::sort(levelWorst.begin(), levelWorst.end());
    state.counters["hints"] = (double)each.size() / state.iterations();
    state.counters["median_ms"] = each.empty() ? 0 : each[each.size() / 2];
    state.counters["worst_ms"] = worst;
    // Each level's dearest hint (its first search, mostly), the median level.
    state.counters["median_level_worst_ms"] = levelWorst.empty() ? 0 : levelWorst[levelWorst.size() / 2];
    state.counters["slowest_level_ms"] = slowestLevel;
    state.counters["unsolved"] = (double)unsolved;
    state.SetLabel("worst hint: " + worstName + ", slowest level: " + slowestName);
}

void BM_HintsShipped(benchmark::State &state)
{
    const int game = (int)state.range(0), walk = (int)state.range(1);
    const std::vector<Case> cases = ShippedCases(game, walk);
    if (cases.empty()) {
        state.SkipWithError("no levels: run from the run directory (build/game)");
        return;
    }
    RunHints(state, cases, game);
}
BENCHMARK(BM_HintsShipped)
    ->ArgsProduct({{GAME_ROTATING, GAME_SLIDING, GAME_SLIDING_ROTATING}, {0, 6}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_HintsRandom(benchmark::State &state)
{
    const int game = (int)state.range(0), walk = (int)state.range(1);
    RunHints(state, RandomCases(game, walk), game);
}
BENCHMARK(BM_HintsRandom)
    ->ArgsProduct({{GAME_ROTATING, GAME_SLIDING, GAME_SLIDING_ROTATING}, {0, 6}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
