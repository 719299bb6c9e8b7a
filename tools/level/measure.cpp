/*
 * Measures how hard the levels of a set are and checks that difficulty rises from set to set.
 * MeasureSet reads numbered levels with their solutions, replays each solution and records its
 * length and the solver's effort. DifficultyFaults then compares medians and first levels of
 * neighbouring sets, moves first and effort second. SolverEffort is also what orders the levels
 * when a set is made, so a change to its budgets or limits affects both.
 */
#include "measure.h"

#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>

#include "puzzle/game_types.h"
#include "level_file.h"
#include "move_file.h"
#include "puzzle/moves_list.h"
#include "play_area.h"
#include "puzzle/rotating_solver.h"
#include "puzzle/sliding_solver.h"

namespace {

// The limits make-set gives its searches: every shipped level is solved
// within them, so the effort is comparable from level to level.
const long ROTATING_BUDGET = 5000000;
// Efforts are only comparable under equal limits, so these numbers should change together with
// those in MakeOne.
const long SLIDING_BUDGET = 3000000;
const long SLIDING_ROTATING_BUDGET = 1500000;

// Takes a copy because it sorts. {3, 5, 8} gives 5, {3, 5, 8, 12} gives (5 + 8) / 2 = 6.5, and an
// empty list gives 0.
template <typename T>
double Median(std::vector<T> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

bool Exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

}  // namespace

// Counts the nodes the solver visits. For rotating levels `solution` is not used: the search is
// asked for two solutions, so finding the first does not end it. `capped` tells that the budget
// stopped the search and the count is a lower bound.
long SolverEffort(const Board &board, int gameType, const std::vector<Move> &solution, bool *capped)
{
    if (!GameTypeSlides(gameType)) {
        RotatingSearch r = SolveRotations(board, 2, ROTATING_BUDGET);
        *capped = r.budgetHit;
        return r.nodes;
    }
    // Only slides limit the search depth; a solution of 3 slides and 2 turns searches to depth 3.
    int slides = 0;
    for (const Move &m : solution)
        slides += m.kind == MOVE_SLIDE;
    SlideSearch s = !GameTypeTurns(gameType) ? SolveSliding(board, slides, SLIDING_BUDGET)
                                             : SolveSlidingRotating(board, slides, SLIDING_ROTATING_BUDGET, true);
    *capped = s.budgetHit;
    return s.nodes;
}

double SetMeasure::MedianMoves() const
{
    std::vector<int> v;
    for (const LevelMeasure &l : levels)
        v.push_back(l.moves);
    return Median(v);
}

double SetMeasure::MedianEffort() const
{
    std::vector<long> v;
    for (const LevelMeasure &l : levels)
        v.push_back(l.effort);
    return Median(v);
}

// Reads level1, level2 and so on until a number is missing, so a gap hides what follows it and an
// absent folder is an empty set, not an error. On false, `out` holds the levels measured before
// the fault.
bool MeasureSet(const std::string &dataDir, int gameType, const std::string &set, SetMeasure *out, std::string *error)
{
    out->set = set;
    out->levels.clear();
    const std::string tail = std::string("/") + GameTypeFolder(gameType) + "/" + set + "/level";
    for (int n = 1;; n++) {
        const std::string level = dataDir + "/levels" + tail + std::to_string(n) + ".lev";
        const std::string solution = dataDir + "/solutions" + tail + std::to_string(n) + ".sol";
        if (!Exists(level))
            return true;
        LevelGrid grid;
        std::vector<Move> moves;
        std::string why;
        if (!ReadLevelFile(level, &grid, &why)) {
            *error = level + ": " + why;
            return false;
        }
        if (!ReadMoveFile(solution, &moves, &why)) {
            *error = solution + ": " + why;
            return false;
        }
        Board board;
        PutOnBoard(grid, &board);
        // The solution is played on a copy, since the tile count and the effort below need the
        // starting position.
        Board played = board;
        for (const Move &m : moves)
            if (!MoveAllowed(gameType, m.kind) || !ApplyMove(&played, m)) {
                *error = solution + ": move \"" + MoveText(m) + "\" is not a move of this level";
                return false;
            }
        // A solution that leaves the level unsolved would make its length meaningless as a
        // measure.
        if (!played.IsSolved()) {
            *error = solution + ": does not solve " + level;
            return false;
        }
        LevelMeasure m;
        m.number = n;
        m.moves = (int)moves.size();
        m.tiles = DescribeArea(board).tiles;
        m.effort = SolverEffort(board, gameType, moves, &m.effortCapped);
        out->levels.push_back(m);
    }
}

namespace {

// -1, 0 or 1 as (moves, effort) stands to (medianMoves, medianEffort):
// moves first, the solver's effort where the moves are equal.
int Compare(double moves, double effort, double medianMoves, double medianEffort)
{
    // Exact comparison works here, as medians of whole numbers end in .0 or .5. (5, 900) against
    // (6, 100) gives -1: effort counts only when the moves are equal.
    if (moves != medianMoves)
        return moves < medianMoves ? -1 : 1;
    if (effort != medianEffort)
        return effort < medianEffort ? -1 : 1;
    return 0;
}

std::string Figures(double moves, double effort)
{
    return MeasureNumber(moves) + " moves (solver effort " + MeasureNumber(effort) + ")";
}

}  // namespace

// Returns one sentence for each broken rule, and an empty list when difficulty rises as it should.
std::vector<std::string> DifficultyFaults(const std::string &gameTypeName, const std::vector<SetMeasure> &sets)
{
    // Empty sets are left out, so that without a medium set the hard one is compared with the easy
    // one. The entries point into `sets`.
    std::vector<const SetMeasure *> present;
    for (const SetMeasure &s : sets)
        if (!s.levels.empty())
            present.push_back(&s);
    std::vector<std::string> faults;
    const std::string who = gameTypeName + ": ";
    for (size_t i = 1; i < present.size(); i++) {
        const SetMeasure &before = *present[i - 1], &set = *present[i];
        const double moves = before.MedianMoves(), effort = before.MedianEffort();
        const double setMoves = set.MedianMoves(), setEffort = set.MedianEffort();
        // Each tutorial level may equal the next set's median but not exceed it.
        if (before.set == "tutorial")
            for (const LevelMeasure &l : before.levels)
                if (Compare(l.moves, l.effort, setMoves, setEffort) > 0)
                    faults.push_back(who + "tutorial level " + std::to_string(l.number) + " takes " +
                                     Figures(l.moves, l.effort) + ", more than the " + set.set + " set's median of " +
                                     Figures(setMoves, setEffort));
        // The first level of a set may equal the median of the set before, but not fall below it.
        const LevelMeasure &opener = set.levels[0];
        if (Compare(opener.moves, opener.effort, moves, effort) < 0)
            faults.push_back(who + set.set + " level 1 takes " + Figures(opener.moves, opener.effort) +
                             ", less than the " + before.set + " set's median of " + Figures(moves, effort));
        // Here equality is a fault too: with equal median moves, the median effort must be higher.
        if (Compare(setMoves, setEffort, moves, effort) <= 0)
            faults.push_back(who + "the " + set.set + " set's median of " + Figures(setMoves, setEffort) +
                             " does not rise above the " + before.set + " set's " + Figures(moves, effort));
    }
    return faults;
}

// Whole values are printed without a decimal: 6.0 as "6", 6.5 as "6.5". One decimal is enough for
// a median.
std::string MeasureNumber(double value)
{
    char text[32];
    if (value == (long)value)
        snprintf(text, sizeof text, "%ld", (long)value);
    else
        snprintf(text, sizeof text, "%.1f", value);
    return text;
}
