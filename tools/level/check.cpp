/*
 * Judges level files one after another: a file is read into a grid, put on a board, matched with
 * the game types it suits, then proved solvable by replaying a solution file, by searching, or by
 * both. CheckLevels drives this with a fresh Verdict per file, and CheckAs adds what it learns for
 * one game type. A single fault makes the file count as failed, while report lines have no
 * influence on the result.
 */
#include "check.h"

#include <stdio.h>
#include <sys/stat.h>

#include "puzzle/game_types.h"
#include "level_file.h"
#include "move_file.h"
#include "puzzle/moves_list.h"
#include "play_area.h"
#include "puzzle/rotating_solver.h"
#include "puzzle/sliding_solver.h"

namespace {

// Search limits. With a solution file to fall back on, the searches stay
// short so that checking every shipped level is quick; a search that runs
// out says so and leaves the proof to the solution file. Without one they
// may take a few seconds on a big level.
const long ROTATING_BUDGET = 400000;
const long SLIDING_BUDGET = 4000;
const long SLIDING_ROTATING_BUDGET = 500;
// The two larger limits apply whenever no solution file has replayed successfully, so also when
// one was given but failed.
const long SLIDING_BUDGET_ALONE = 3000000;
const long SLIDING_ROTATING_BUDGET_ALONE = 300000;
// Handed to both sliding searches and repeated in the fault text: a level reported as unsolvable
// is so only up to this many slides.
const int MOST_SLIDES = 30;

// True for a regular file; a folder of that name does not count.
bool Exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Faults go to stderr and decide between ok and FAULT; lines form the report on stdout, which
// quiet mode drops.
struct Verdict {
    std::vector<std::string> faults;
    std::vector<std::string> lines;
};

// Replays a solution file with the moves the game type allows.
bool Replay(const Board &start, int gameType, const std::string &path, int *length, std::string *why)
{
    std::vector<Move> moves;
    std::string error;
    if (!ReadMoveFile(path, &moves, &error)) {
        *why = error;
        return false;
    }
    // Moves are played on a copy, because the caller still needs the start position for its
    // search.
    Board b = start;
    for (size_t i = 0; i < moves.size(); i++) {
        if (!MoveAllowed(gameType, moves[i].kind)) {
            *why = "move " + std::to_string(i + 1) + " \"" + MoveText(moves[i]) + "\" is not a move of the " +
                   GameTypeFolder(gameType) + " game";
            return false;
        }
        if (!ApplyMove(&b, moves[i])) {
            *why = "move " + std::to_string(i + 1) + " \"" + MoveText(moves[i]) + "\" is refused by the board";
            return false;
        }
    }
    // Asked once, after the last move: a file that solves the level halfway and then disturbs it
    // is refused. The length is set on success alone.
    if (!b.IsSolved()) {
        *why = "the level is not complete after its " + std::to_string(moves.size()) + " moves";
        return false;
    }
    *length = (int)moves.size();
    return true;
}

// Proves or refutes the level for one game type. A rotating level must have exactly one solution,
// so its search runs in full even after a good replay; for a sliding level the replayed file can
// stand in for a search that ran out.
void CheckAs(const Board &board, int gameType, const std::string &solutionPath, Verdict *v)
{
    const std::string name = GameTypeFolder(gameType);
    int knownLength = -1;
    std::string why;
    bool solutionOk = false;
    if (!solutionPath.empty()) {
        solutionOk = Replay(board, gameType, solutionPath, &knownLength, &why);
        if (solutionOk)
            v->lines.push_back("solution file: " + solutionPath + " solves it in " + std::to_string(knownLength) +
                               " moves");
        else
            v->faults.push_back("its solution file " + solutionPath + " does not solve it as a " + name +
                                " level: " + why);
    }

    if (!GameTypeSlides(gameType)) {
        // Asking for two solutions is enough to tell a unique one from several.
        RotatingSearch r = SolveRotations(board, 2, ROTATING_BUDGET);
        // Finding none is a proof only if the search was complete; otherwise the next test reports
        // that it gave up.
        if (r.solutions == 0 && r.complete) {
            v->faults.push_back("cannot be solved by turning tiles");
            v->lines.push_back("solvable: no");
            return;
        }
        if (r.solutions == 0) {
            v->faults.push_back("the search for a solution gave up after " + std::to_string(r.nodes) + " steps");
            return;
        }
        v->lines.push_back(std::string("solvable: yes; solutions: ") + (r.solutions >= 2 ? "2 or more" : "1") +
                           " (" + std::to_string(r.guesses) + " guesses)");
        if (r.solutions >= 2) {
            v->faults.push_back("has more than one solution: a rotating level needs exactly one");
            return;
        }
        // One solution from an unfinished search leaves room for a second. This comes after the
        // test for two, since two settle the matter even when the search was cut short.
        if (!r.complete) {
            v->faults.push_back("could not make sure that the solution is the only one (search gave up)");
            return;
        }
        // Exactly one solution is left at this point, so the first entry is the one to report.
        v->lines.push_back("shortest solution: " + std::to_string(r.found[0].turns) + " moves");
        return;
    }

    const bool alone = !solutionOk;
    SlideSearch s = !GameTypeTurns(gameType)
                        ? SolveSliding(board, MOST_SLIDES, alone ? SLIDING_BUDGET_ALONE : SLIDING_BUDGET)
                        : SolveSlidingRotating(board, MOST_SLIDES,
                                               alone ? SLIDING_ROTATING_BUDGET_ALONE : SLIDING_ROTATING_BUDGET);
    if (s.found) {
        v->lines.push_back("solvable: yes");
        if (s.shortest)
            v->lines.push_back("shortest solution: " + std::to_string(s.moves.size()) + " moves (" +
                               std::to_string(s.slides) + " slides)");
        else
            v->lines.push_back("solution found: " + std::to_string(s.moves.size()) + " moves (" +
                               std::to_string(s.slides) + " slides); shorter ones not ruled out");
        // A replayed file of 7 moves contradicts a search that claims 9 as the shortest; an equal
        // or longer file is fine. Testing solutionOk matters because knownLength is still -1
        // without a good replay.
        if (solutionOk && knownLength < (int)s.moves.size() && s.shortest)
            v->faults.push_back("shortest search disagrees with its solution file");
        return;
    }
    // Being exhausted, unlike running out of budget, means that nothing within the slide limit was
    // left to try.
    if (s.exhausted) {
        v->faults.push_back("cannot be solved in the " + name + " game within " + std::to_string(MOST_SLIDES) +
                            " slides");
        v->lines.push_back("solvable: no");
        return;
    }
    // The search ended without an answer, so the replayed file is the proof and its length an
    // upper bound. This is no fault.
    if (solutionOk) {
        v->lines.push_back("solvable: yes, by its solution file (the search stopped after " +
                           std::to_string(s.nodes) + " positions)");
        v->lines.push_back("shortest solution: not computed; at most " + std::to_string(knownLength) + " moves");
        return;
    }
    v->faults.push_back("no solution found (the search stopped after " + std::to_string(s.nodes) +
                        " positions); give a solution file with --solution to prove it can be solved");
}

}  // namespace

// Cuts the path at its slashes and lets the last matching folder win. In "levels/rotating/5.lev"
// the piece "rotating" matches, while "5.lev" reaches the end of the path and is ignored, so a
// file's own name can't choose the type.
int GameTypeFromPath(const std::string &path)
{
    int found = -1;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const int t = GameTypeByFolder(path.substr(start, end - start).c_str());
        if (t >= 0 && end < path.size())
            found = t;
        start = end + 1;
    }
    return found;
}

std::string SolutionPathFor(const std::string &levelPath)
{
    // The match must begin a folder name, so "mylevels/4.lev" gives nothing. For
    // "data/levels/sliding/4.lev" the match is at 5, and skipping its 7 characters leads to
    // "data/solutions/sliding/4.sol".
    const size_t at = levelPath.rfind("levels/");
    if (at == std::string::npos || (at > 0 && levelPath[at - 1] != '/'))
        return "";
    std::string path = levelPath.substr(0, at) + "solutions/" + levelPath.substr(at + 7);
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".lev") == 0)
        path.replace(path.size() - 4, 4, ".sol");
    else
        return "";
    // A missing file gives an empty path, which CheckAs takes as having no solution file. A path
    // given in the options skips this test, so there a file that can't be read becomes a fault.
    return Exists(path) ? path : "";
}

int CheckLevels(const std::vector<std::string> &files, const CheckOptions &options)
{
    int failed = 0;
    for (const std::string &file : files) {
        Verdict v;
        LevelGrid grid;
        std::string error;
        // Without a grid there is nothing to draw or search, so the verdict is printed and counted
        // here and the loop moves on to the next file.
        if (!ReadLevelFile(file, &grid, &error)) {
            fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
            printf("%s: FAULT\n", file.c_str());
            failed++;
            continue;
        }
        Board board;
        PutOnBoard(grid, &board);
        const AreaInfo area = DescribeArea(board);
        v.lines.push_back("play area: columns " + std::to_string(board.minX) + "-" + std::to_string(board.maxX) +
                          ", rows " + std::to_string(board.minY) + "-" + std::to_string(board.maxY) + " (" +
                          std::to_string(area.width) + "x" + std::to_string(area.height) + "), " +
                          std::to_string(area.tiles) + " tiles, " + std::to_string(area.emptyInside) +
                          " empty cells, source at (" + std::to_string(board.sourceX) + "," +
                          std::to_string(board.sourceY) + ")");
        std::string suits;
        for (int g = 0; g < GAME_TYPE_COUNT; g++)
            if (SuitsGameType(area, g))
                suits += std::string(suits.empty() ? "" : ", ") + GameTypeFolder(g);
        v.lines.push_back("suits: " + suits + (area.slidable ? "" : " (not sliding: " + area.whyNotSlidable + ")"));

        // The question is put to a copy, which keeps the board as read for the searches and the
        // picture.
        Board start = board;
        if (start.IsSolved())
            v.faults.push_back("is already solved at its start");

        // An explicit type wins over the folder; if neither gives one, the value is -1 and the
        // suited types are tried in turn.
        int gameType = options.gameType >= 0 ? options.gameType : GameTypeFromPath(file);
        const std::string solution = !options.solutionFile.empty() ? options.solutionFile : SolutionPathFor(file);
        if (gameType >= 0) {
            v.lines.push_back(std::string("checked as: ") + GameTypeFolder(gameType));
            if (!SuitsGameType(area, gameType))
                v.faults.push_back(std::string("cannot be a ") + GameTypeFolder(gameType) + " level: " +
                                   area.whyNotSlidable);
            else
                CheckAs(board, gameType, solution, &v);
        } else {
            // No game type known: fine when some game type it suits solves it.
            bool any = false;
            std::vector<std::string> lines;
            for (int g = 0; g < GAME_TYPE_COUNT; g++) {
                if (!SuitsGameType(area, g))
                    continue;
                // Each type gets its own Verdict, so failing as one type doesn't fail the level.
                // Those faults turn into "problem:" lines, and one type without faults is enough
                // to pass. With no solution path, the sliding searches use their larger limits.
                Verdict as;
                CheckAs(board, g, "", &as);
                lines.push_back(std::string("as ") + GameTypeFolder(g) + ":");
                for (const std::string &l : as.lines)
                    lines.push_back("  " + l);
                for (const std::string &f : as.faults)
                    lines.push_back("  problem: " + f);
                any = any || as.faults.empty();
            }
            v.lines.insert(v.lines.end(), lines.begin(), lines.end());
            if (!any)
                v.faults.push_back("no game type it suits can solve it");
        }

        for (const std::string &fault : v.faults)
            fprintf(stderr, "%s: %s\n", file.c_str(), fault.c_str());
        printf("%s: %s\n", file.c_str(), v.faults.empty() ? "ok" : "FAULT");
        if (!options.quiet) {
            printf("%s", AreaPicture(board, "    ").c_str());
            for (const std::string &line : v.lines)
                printf("  %s\n", line.c_str());
        }
        // Counts files, not faults: three faults in one level add one.
        if (!v.faults.empty())
            failed++;
    }
    fflush(stdout);
    return failed;
}
