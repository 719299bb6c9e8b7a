// plumbix-level: checks, solves, draws and makes Plumbix level files, with
// the game's own board for every rule.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/game_types.h"
#include "puzzle/level_random.h"
#include "check.h"
#include "level_file.h"
#include "level_sets.h"
#include "measure.h"
#include "move_file.h"
#include "puzzle/moves_list.h"
#include "par.h"
#include "play_area.h"
#include "render.h"
#include "puzzle/rotating_solver.h"
#include "puzzle/sliding_solver.h"

namespace {

const char *const kUsage =
    "usage:\n"
    "  plumbix-level check [--type TYPE] [--solution FILE.sol] [--quiet] FILE.lev...\n"
    "  plumbix-level solve FILE.lev --type rotating|sliding|slidingrotating\n"
    "  plumbix-level render FILE.lev OUT.png [--type TYPE] [--graphics DIR]\n"
    "  plumbix-level new --type TYPE --size N --seed S [--out FILE.lev]\n"
    "  plumbix-level make-set --type TYPE --set easy|medium|hard [--data DIR]\n"
    "  plumbix-level measure [--type TYPE] [--data DIR] [--levels]   (how hard the shipped sets are)\n"
    "  plumbix-level play FILE.lev MOVES [--out FILE.lev]   (applies a move list, e.g. to scramble a level)\n"
    "  plumbix-level par --data DIR --out FILE   (every shipped level's par, its solution replayed)\n";

// Prints the problem, if there is one, and the usage text to stderr. Returns 2, so that a command
// can end with `return Usage(...)` and a wrong call differs from the status 1 of a command that
// failed.
int Usage(const char *problem)
{
    if (problem)
        fprintf(stderr, "plumbix-level: %s\n", problem);
    fprintf(stderr, "%s", kUsage);
    return 2;
}

// One structure for all commands. An option that a command does not read is accepted and has no
// effect there.
struct Args {
    std::vector<std::string> positional;
    std::string type, solution, graphics, out, set, data;
    // -1 stands for "not given" here and in `seed`; New refuses both through its range checks.
    int size = -1;
    long seed = -1;
    bool quiet = false;
    bool levels = false;
    // Non-empty when the command line can't be used; main then stops before running a command.
    std::string problem;
};

// Starts at 2, since argv[1] is the command. Parsing goes on after a problem, so the last one
// found is the one reported. Only words that begin with two dashes count as options: "-x" is taken
// as a file name.
Args ParseArgs(int argc, char **argv)
{
    Args a;
    for (int i = 2; i < argc; i++) {
        const std::string arg = argv[i];
        // Takes the next argument and moves `i` past it, whatever it looks like: "--out --quiet"
        // names a file "--quiet".
        auto value = [&](std::string *into) {
            if (i + 1 >= argc)
                a.problem = arg + " needs a value";
            else
                *into = argv[++i];
        };
        std::string number;
        if (arg == "--type") value(&a.type);
        else if (arg == "--solution") value(&a.solution);
        else if (arg == "--graphics") value(&a.graphics);
        else if (arg == "--out") value(&a.out);
        else if (arg == "--set") value(&a.set);
        else if (arg == "--data") value(&a.data);
        else if (arg == "--quiet") a.quiet = true;
        else if (arg == "--levels") a.levels = true;
        else if (arg == "--size" || arg == "--seed") {
            value(&number);
            char *end = nullptr;
            // strtol stops at the first character that doesn't fit, so "12x" leaves `end` on the
            // "x" and is refused. Empty text leaves `end` on the terminator, just as a good number
            // does, and needs its own test.
            const long n = strtol(number.c_str(), &end, 10);
            if (number.empty() || *end)
                a.problem = arg + " needs a whole number";
            else if (arg == "--size")
                a.size = (int)n;
            else
                a.seed = n;
        } else if (arg.size() > 1 && arg[0] == '-' && arg.substr(0, 2) == "--")
            a.problem = "unknown option " + arg;
        else
            a.positional.push_back(arg);
    }
    return a;
}

// Reads a level and puts it on the board, or explains on stderr why not. On failure the board is
// untouched and the caller returns 1.
bool LoadOrSay(const std::string &file, Board *board)
{
    LevelGrid grid;
    std::string error;
    if (!ReadLevelFile(file, &grid, &error)) {
        fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    PutOnBoard(grid, board);
    return true;
}

int Check(const Args &a)
{
    if (a.positional.empty())
        return Usage("check needs at least one level file");
    CheckOptions options;
    // Without --type the default in CheckOptions stays in force; only a type that was given and is
    // not known is an error.
    if (!a.type.empty() && (options.gameType = GameTypeByFolder(a.type.c_str())) < 0)
        return Usage("unknown game type");
    options.solutionFile = a.solution;
    options.quiet = a.quiet;
    // A solution belongs to one starting position, so it can't be applied to a list of levels.
    if (!a.solution.empty() && a.positional.size() > 1)
        return Usage("--solution goes with one level file");
    return CheckLevels(a.positional, options) == 0 ? 0 : 1;
}

int Solve(const Args &a)
{
    if (a.positional.size() != 1)
        return Usage("solve needs one level file");
    const int gameType = GameTypeByFolder(a.type.c_str());
    if (gameType < 0)
        return Usage("solve needs --type rotating, sliding or slidingrotating");
    const std::string &file = a.positional[0];
    Board board;
    if (!LoadOrSay(file, &board))
        return 1;
    const AreaInfo area = DescribeArea(board);
    // Tested before searching, so that an unsuitable play area gets its own reason and not a
    // failed search.
    if (!SuitsGameType(area, gameType)) {
        fprintf(stderr, "%s: cannot be a %s level: %s\n", file.c_str(), a.type.c_str(), area.whyNotSlidable.c_str());
        return 1;
    }
    std::vector<Move> moves;
    if (!GameTypeSlides(gameType)) {
        // One solution is enough here, unlike in make-set, which needs proof that there is no
        // second one. The budget is four times as large.
        RotatingSearch r = SolveRotations(board, 1, 20000000);
        // `complete` separates a proof that no solution exists from a search that ran out of
        // budget.
        if (r.found.empty()) {
            fprintf(stderr, "%s: %s\n", file.c_str(),
                    r.complete ? "cannot be solved by turning tiles" : "no solution found (the search gave up)");
            return 1;
        }
        moves = TurnsTo(board, r.found[0].tiles);
    } else {
        // At most 40 is the depth limit for both searches; the last number is the budget.
        SlideSearch s = !GameTypeTurns(gameType) ? SolveSliding(board, 40, 20000000)
                                                 : SolveSlidingRotating(board, 40, 2000000);
        // `exhausted` plays the part that `complete` plays above.
        if (!s.found) {
            fprintf(stderr, "%s: %s\n", file.c_str(),
                    s.exhausted ? "cannot be solved" : "no solution found (the search gave up)");
            return 1;
        }
        moves = s.moves;
    }
    // Only the move list goes to stdout; everything else this command says goes to stderr, so the
    // output can be redirected to a file.
    printf("%s", MoveListText(moves).c_str());
    return 0;
}

// ./graphics in a run directory or a player's folder; else the installed
// game's, found from this program's own place as the launcher finds it; else
// the build's run directory.
std::string DefaultGraphics()
{
    struct stat st;
    // back.png stands for the whole folder: where it is present, the folder is taken as the
    // graphics folder.
    if (stat("graphics/back.png", &st) == 0)
        return "graphics";
#ifdef PLUMBIX_INSTALLED_DATA
    char self[4096];
    // readlink does not terminate the text, so one byte is kept back for the zero written below.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        self[n] = '\0';
        std::string installed(self);
        // Cuts off the program's name and continues from its folder, so the macro holds a path
        // relative to that folder. It must be a string literal, as it is joined to its neighbours
        // at compile time.
        installed = installed.substr(0, installed.rfind('/')) + "/" PLUMBIX_INSTALLED_DATA "/graphics";
        if (stat((installed + "/back.png").c_str(), &st) == 0)
            return installed;
    }
#endif
    // The last resort is returned without looking whether it exists.
    return std::string(PLUMBIX_RUN_DIR) + "/graphics";
}

int Render(const Args &a)
{
    if (a.positional.size() != 2)
        return Usage("render needs a level file and a picture file");
    Board board;
    if (!LoadOrSay(a.positional[0], &board))
        return 1;
    // --type overrides what the path suggests. If neither gives a type, drawing goes on: only an
    // unknown type that was typed in is a usage error.
    int gameType = a.type.empty() ? GameTypeFromPath(a.positional[0]) : GameTypeByFolder(a.type.c_str());
    if (!a.type.empty() && gameType < 0)
        return Usage("unknown game type");
    const bool arrows = GameTypeSlides(gameType);
    std::string error;
    if (!RenderLevel(&board, arrows, a.graphics.empty() ? DefaultGraphics() : a.graphics, a.positional[1], &error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

int New(const Args &a)
{
    const int gameType = GameTypeByFolder(a.type.c_str());
    if (gameType < 0)
        return Usage("new needs --type rotating, sliding or slidingrotating");
    // The size is both width and height. Rotating levels may fill the 10x10 grid, while levels
    // that slide must leave a margin around the play area.
    const int most = !GameTypeSlides(gameType) ? 10 : 8;
    if (a.size < 3 || a.size > most)
        return Usage(!GameTypeSlides(gameType) ? "--size is 3 to 10 for rotating levels"
                                               : "--size is 3 to 8 for sliding levels (room for the arrows)");
    if (a.seed < 0)
        return Usage("new needs --seed S (0 or more)");
    // The game's own recipe for a random level, with the size given.
    LevelRandom random((uint32_t)a.seed);
    // The seed was cut to 32 bits above, so 4294967296 gives the same level as 0.
    Board board;
    board.GenerateMaze(a.size, a.size, random);
    board.CentrePlayArea();
    // Rotations come before slides, and both draw from the same generator. Swapping them would
    // give every seed of the combined type a different level.
    if (GameTypeTurns(gameType))
        board.ScrambleRotations(random);
    if (GameTypeSlides(gameType))
        board.ScrambleSlides(random);
    const LevelGrid grid = GridOf(board);
    if (a.out.empty()) {
        printf("%s", LevelText(grid).c_str());
        return 0;
    }
    std::string error;
    if (!WriteLevelFile(a.out, grid, &error)) {
        fprintf(stderr, "%s: %s\n", a.out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

int Play(const Args &a)
{
    // Both arguments are files: the move list is read from the second one.
    if (a.positional.size() != 2)
        return Usage("play needs a level file and a move list");
    Board board;
    if (!LoadOrSay(a.positional[0], &board))
        return 1;
    std::vector<Move> moves;
    std::string error;
    if (!ReadMoveFile(a.positional[1], &moves, &error)) {
        fprintf(stderr, "%s: %s\n", a.positional[1].c_str(), error.c_str());
        return 1;
    }
    // Stops at the first refused move, before anything is written. No game type is consulted, so
    // turns and slides can be mixed, and the result need not be solved.
    for (size_t i = 0; i < moves.size(); i++) {
        if (!ApplyMove(&board, moves[i])) {
            fprintf(stderr, "%s: move %zu \"%s\" is refused by the board\n", a.positional[1].c_str(), i + 1,
                    MoveText(moves[i]).c_str());
            return 1;
        }
    }
    const LevelGrid grid = GridOf(board);
    if (a.out.empty()) {
        printf("%s", LevelText(grid).c_str());
        return 0;
    }
    if (!WriteLevelFile(a.out, grid, &error)) {
        fprintf(stderr, "%s: %s\n", a.out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

int MakeSet(const Args &a)
{
    const int gameType = GameTypeByFolder(a.type.c_str());
    if (gameType < 0)
        return Usage("make-set needs --type rotating, sliding or slidingrotating");
    // The tutorial set is not accepted, as there is no recipe table for it.
    if (a.set != "easy" && a.set != "medium" && a.set != "hard")
        return Usage("make-set needs --set easy, medium or hard");
    // The default folder is relative to the directory the command is run from.
    return MakeLevelSet(gameType, a.set, a.data.empty() ? "data" : a.data) ? 0 : 1;
}

// Prints a Markdown table per game type: for each set its number of levels,
// the moves of its first level, the median and the longest, and the
// solver's median effort; with --levels one line per level as well. The
// rules of rising difficulty are checked; a broken one is a line on stderr
// and exit status 1.
int Measure(const Args &a)
{
    std::vector<int> types;
    if (a.type.empty())
        for (int g = 0; g < GAME_TYPE_COUNT; g++)
            types.push_back(g);
    else if (GameTypeByFolder(a.type.c_str()) >= 0)
        types = {GameTypeByFolder(a.type.c_str())};
    else
        return Usage("unknown game type");
    const std::string data = a.data.empty() ? "data" : a.data;
    int faults = 0;
    for (int gameType : types) {
        std::vector<SetMeasure> sets;
        // The order matters: DifficultyFaults compares each set with the one before it, and treats
        // "tutorial" by name.
        for (const char *set : {"tutorial", "easy", "medium", "hard"}) {
            SetMeasure m;
            std::string error;
            if (!MeasureSet(data, gameType, set, &m, &error)) {
                fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
            sets.push_back(m);
        }
        // A blank line separates the tables, so the first one goes without.
        printf("%s| set | levels | level 1 | median | longest | median solver effort |\n", gameType == types[0] ? "" : "\n");
        printf("|---|---|---|---|---|---|\n");
        // Sets without levels are passed over, which also protects the use of `levels[0]` below.
        for (const SetMeasure &m : sets) {
            if (m.levels.empty())
                continue;
            int longest = 0;
            for (const LevelMeasure &l : m.levels)
                longest = std::max(longest, l.moves);
            printf("| %s %s | %zu | %d | %s | %d | %s |\n", GameTypeFolder(gameType), m.set.c_str(), m.levels.size(),
                   m.levels[0].moves, MeasureNumber(m.MedianMoves()).c_str(), longest,
                   MeasureNumber(m.MedianEffort()).c_str());
        }
        if (a.levels) {
            printf("\n| level | moves | tiles | solver effort |\n|---|---|---|---|\n");
            // A capped effort is where the search was stopped, hence "at least".
            for (const SetMeasure &m : sets)
                for (const LevelMeasure &l : m.levels)
                    printf("| %s %s %d | %d | %d | %s%ld |\n", GameTypeFolder(gameType), m.set.c_str(), l.number, l.moves,
                           l.tiles, l.effortCapped ? "at least " : "", l.effort);
        }
        // Faults are counted over all types before the exit status is set, so one run reports all
        // of them. An unreadable set, in contrast, ends the run at once.
        for (const std::string &fault : DifficultyFaults(GameTypeFolder(gameType), sets)) {
            fprintf(stderr, "%s\n", fault.c_str());
            faults++;
        }
    }
    fflush(stdout);
    return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return Usage(nullptr);
    const std::string command = argv[1];
    const Args args = ParseArgs(argc, argv);
    // Option problems are reported before the command is looked at, so an unknown command with a
    // bad option gets the message about the option.
    if (!args.problem.empty())
        return Usage(args.problem.c_str());
    if (command == "check") return Check(args);
    if (command == "solve") return Solve(args);
    if (command == "render") return Render(args);
    if (command == "new") return New(args);
    if (command == "make-set") return MakeSet(args);
    if (command == "play") return Play(args);
    if (command == "measure") return Measure(args);
    if (command == "par") {
        // Both must be given; unlike make-set and measure, this command has no default data
        // folder.
        if (args.data.empty() || args.out.empty())
            return Usage("par needs --data DIR and --out FILE");
        return WritePars(args.data, args.out);
    }
    if (command == "--help" || command == "help") {
        printf("%s", kUsage);
        return 0;
    }
    return Usage(("unknown command " + command).c_str());
}
