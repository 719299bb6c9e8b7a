/*
 * Builds a whole level set from a table of recipes and writes it as numbered level and solution
 * files. For each recipe, MakeLevelSet hands MakeOne seeds derived from the set, the recipe's
 * index and the attempt number until one try passes its tests. The accepted levels stay in memory,
 * are sorted by difficulty and only then written, so file numbers follow the sorted order and not
 * the table's. The steps of a try share one random generator, so the order of those steps and a
 * recipe's place in its table both decide which level comes out.
 */
#include "level_sets.h"

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "puzzle/game_types.h"
#include "level_file.h"
#include "measure.h"
#include "move_file.h"
#include "puzzle/moves_list.h"
#include "play_area.h"
#include "puzzle/rotating_solver.h"
#include "shapes.h"
#include "puzzle/sliding_solver.h"

namespace {

// One level of a set: the play area's shape and box, the kind of tree,
// the share of tiles turned (percent) and the number of slides.
struct Recipe {
    // Handed to MakeShape by name. If that call refuses it, every attempt fails and the whole set
    // is given up.
    const char *shape;
    int width, height;
    const char *tree;
    // 0 skips the turning step altogether, as in the sliding tables.
    int turned;
    // The number asked of the scramble, not a promise about the solution: MakeOne accepts somewhat
    // fewer moves, see `wanted` there.
    int slides;
};

// Rotating: every tile turned; the sets grow from 4x4 boards to the whole grid.
const Recipe kRotatingEasy[] = {
    {"rect", 4, 3, "prim", 100, 0},    {"rect", 4, 4, "uniform", 100, 0}, {"L", 4, 4, "prim", 100, 0},
    {"plus", 5, 5, "prim", 100, 0},    {"rect", 5, 4, "uniform", 100, 0}, {"U", 5, 5, "prim", 100, 0},
    {"diamond", 5, 5, "prim", 100, 0}, {"holes", 5, 5, "uniform", 100, 0}, {"rect", 5, 5, "prim", 100, 0},
    {"H", 5, 5, "uniform", 100, 0},    {"rect", 6, 4, "prim", 100, 0},    {"ring", 5, 5, "uniform", 100, 0},
    {"L", 6, 5, "prim", 100, 0},       {"rect", 6, 5, "uniform", 100, 0}, {"holes", 6, 5, "prim", 100, 0},
    {"plus", 6, 6, "uniform", 100, 0}, {"U", 6, 6, "prim", 100, 0},       {"rect", 6, 6, "uniform", 100, 0},
    {"diamond", 7, 7, "prim", 100, 0}, {"ring", 6, 6, "prim", 100, 0},
};
// Moving or inserting a row changes the index that SeedFor mixes in, so the rows behind it come
// out as different levels.
const Recipe kRotatingMedium[] = {
    {"rect", 6, 6, "prim", 100, 0},    {"H", 7, 6, "uniform", 100, 0},    {"holes", 7, 6, "prim", 100, 0},
    {"ring", 7, 6, "uniform", 100, 0}, {"rect", 7, 6, "prim", 100, 0},    {"plus", 7, 7, "prim", 100, 0},
    {"L", 7, 7, "prim", 100, 0},       {"U", 7, 7, "uniform", 100, 0},    {"diamond", 8, 8, "prim", 100, 0},
    {"rect", 7, 7, "uniform", 100, 0}, {"holes", 7, 7, "prim", 100, 0},   {"ring", 7, 7, "prim", 100, 0},
    {"rect", 8, 6, "uniform", 100, 0}, {"H", 8, 7, "prim", 100, 0},       {"rect", 8, 7, "prim", 100, 0},
    {"plus", 8, 8, "prim", 100, 0},    {"L", 8, 8, "uniform", 100, 0},    {"holes", 8, 8, "uniform", 100, 0},
    {"rect", 8, 8, "prim", 100, 0},    {"ring", 8, 8, "uniform", 100, 0},
};
// The last rows fill all of the 10x10 grid. Only the rotating type can use such boxes, since
// MakeOne asks the types with slides for a slidable play area.
const Recipe kRotatingHard[] = {
    {"rect", 8, 8, "uniform", 100, 0}, {"diamond", 9, 9, "uniform", 100, 0}, {"U", 9, 8, "uniform", 100, 0},
    {"holes", 9, 8, "prim", 100, 0},   {"rect", 9, 8, "uniform", 100, 0}, {"H", 9, 9, "prim", 100, 0},
    {"plus", 9, 9, "uniform", 100, 0}, {"ring", 9, 9, "prim", 100, 0},    {"L", 9, 9, "uniform", 100, 0},
    {"rect", 9, 9, "prim", 100, 0},    {"holes", 9, 9, "uniform", 100, 0}, {"diamond", 10, 10, "uniform", 100, 0},
    {"rect", 10, 8, "prim", 100, 0},   {"U", 10, 10, "prim", 100, 0},     {"ring", 10, 10, "uniform", 100, 0},
    {"rect", 10, 9, "uniform", 100, 0}, {"H", 10, 10, "uniform", 100, 0}, {"holes", 10, 10, "prim", 100, 0},
    {"rect", 10, 10, "prim", 100, 0},  {"rect", 10, 10, "uniform", 100, 0},
};

// Sliding: a few slides on small boards, more on bigger ones; at most 8x8.
const Recipe kSlidingEasy[] = {
    {"rect", 3, 3, "prim", 0, 3},    {"rect", 3, 3, "dfs", 0, 3},     {"rect", 4, 3, "prim", 0, 2},
    {"rect", 4, 4, "uniform", 0, 3}, {"L", 4, 4, "prim", 0, 3},       {"rect", 4, 4, "dfs", 0, 3},
    {"rect", 5, 3, "prim", 0, 3},    {"plus", 5, 5, "prim", 0, 2},    {"rect", 5, 4, "uniform", 0, 3},
    {"holes", 4, 4, "prim", 0, 3},   {"rect", 4, 4, "prim", 0, 3},    {"U", 5, 4, "prim", 0, 3},
    {"rect", 5, 5, "dfs", 0, 3},     {"diamond", 5, 5, "prim", 0, 3}, {"rect", 5, 5, "uniform", 0, 3},
    {"H", 5, 5, "prim", 0, 3},       {"rect", 5, 4, "prim", 0, 4},    {"L", 5, 5, "uniform", 0, 4},
    {"holes", 5, 5, "prim", 0, 4},   {"rect", 5, 5, "prim", 0, 4},
};
// From 4 slides up to 7. With the allowance in MakeOne a row of 4 needs a solution of at least 3
// moves, and the row of 7 at least 6.
const Recipe kSlidingMedium[] = {
    {"rect", 5, 5, "uniform", 0, 4}, {"ring", 5, 5, "prim", 0, 4},    {"rect", 6, 4, "prim", 0, 4},
    {"plus", 6, 6, "uniform", 0, 4}, {"holes", 5, 5, "uniform", 0, 5}, {"rect", 6, 5, "dfs", 0, 5},
    {"U", 6, 6, "prim", 0, 5},       {"rect", 6, 6, "uniform", 0, 5}, {"L", 6, 6, "prim", 0, 5},
    {"diamond", 7, 7, "prim", 0, 5}, {"holes", 6, 6, "prim", 0, 5},   {"rect", 6, 6, "prim", 0, 6},
    {"H", 6, 6, "uniform", 0, 6},    {"ring", 6, 6, "uniform", 0, 6}, {"rect", 6, 5, "uniform", 0, 6},
    {"plus", 7, 7, "prim", 0, 6},    {"rect", 6, 6, "dfs", 0, 6},     {"holes", 6, 6, "uniform", 0, 6},
    {"U", 7, 6, "prim", 0, 6},       {"rect", 7, 6, "prim", 0, 7},
};
// From 6 slides up to 10, which demands at least 5 and 8 moves. The sorting later uses the real
// solution lengths, so a row near the end need not become a late level.
const Recipe kSlidingHard[] = {
    {"rect", 7, 7, "prim", 0, 6},    {"ring", 7, 7, "uniform", 0, 6}, {"holes", 7, 7, "prim", 0, 7},
    {"rect", 7, 6, "uniform", 0, 7}, {"plus", 8, 8, "prim", 0, 7},    {"H", 7, 7, "prim", 0, 7},
    {"rect", 7, 7, "uniform", 0, 7}, {"L", 8, 8, "prim", 0, 7},       {"U", 8, 7, "uniform", 0, 8},
    {"diamond", 8, 8, "prim", 0, 8}, {"rect", 8, 7, "prim", 0, 8},    {"holes", 8, 8, "uniform", 0, 8},
    {"ring", 8, 8, "prim", 0, 8},    {"rect", 8, 8, "uniform", 0, 8}, {"H", 8, 8, "uniform", 0, 8},
    {"rect", 8, 8, "prim", 0, 9},    {"plus", 8, 8, "uniform", 0, 9}, {"holes", 8, 8, "prim", 0, 9},
    {"rect", 8, 8, "dfs", 0, 9},     {"rect", 8, 8, "uniform", 0, 10},
};

// Sliding and rotating: some tiles turned and a few slides; at 100 percent
// every tile gets a random orientation, as in the game's own scramble.
const Recipe kBothEasy[] = {
    {"rect", 3, 3, "prim", 20, 1},    {"rect", 3, 3, "uniform", 30, 1}, {"rect", 4, 3, "prim", 20, 1},
    {"rect", 4, 4, "prim", 20, 1},    {"L", 4, 4, "uniform", 25, 1},    {"rect", 4, 4, "uniform", 25, 2},
    {"plus", 5, 5, "prim", 20, 1},    {"rect", 5, 3, "prim", 25, 2},    {"holes", 4, 4, "prim", 30, 2},
    {"rect", 5, 4, "uniform", 25, 2}, {"U", 5, 4, "prim", 25, 2},       {"rect", 4, 4, "prim", 40, 2},
    {"diamond", 5, 5, "prim", 25, 2}, {"rect", 5, 5, "uniform", 20, 2}, {"H", 5, 5, "prim", 25, 2},
    {"rect", 5, 5, "prim", 30, 2},    {"L", 5, 5, "prim", 30, 2},       {"holes", 5, 5, "uniform", 30, 2},
    {"rect", 5, 4, "prim", 40, 3},    {"rect", 5, 5, "uniform", 35, 3},
};
// Turned tiles and slides rise together here, from 40 percent with 2 slides to 60 percent with 4.
const Recipe kBothMedium[] = {
    {"rect", 5, 5, "prim", 40, 2},    {"ring", 5, 5, "uniform", 40, 2}, {"rect", 6, 4, "prim", 40, 2},
    {"plus", 6, 6, "prim", 40, 3},    {"holes", 5, 5, "prim", 50, 3},   {"rect", 6, 5, "uniform", 40, 3},
    {"U", 6, 6, "uniform", 40, 3},    {"rect", 6, 6, "prim", 40, 3},    {"L", 6, 6, "prim", 50, 3},
    {"diamond", 7, 7, "uniform", 40, 3}, {"holes", 6, 6, "prim", 50, 3}, {"rect", 6, 6, "uniform", 50, 3},
    {"H", 6, 6, "prim", 50, 3},       {"ring", 6, 6, "prim", 50, 4},    {"rect", 6, 5, "prim", 60, 4},
    {"plus", 7, 7, "uniform", 50, 4}, {"rect", 6, 6, "prim", 60, 4},    {"holes", 6, 6, "uniform", 60, 4},
    {"U", 7, 6, "prim", 60, 4},       {"rect", 7, 6, "uniform", 60, 4},
};
// The rows at 100 percent switch ScrambleTurns to the mode that the rotating type uses, through
// its third argument.
const Recipe kBothHard[] = {
    {"rect", 7, 7, "prim", 60, 4},    {"ring", 7, 7, "uniform", 60, 4}, {"holes", 7, 7, "prim", 70, 4},
    {"rect", 7, 6, "uniform", 70, 4}, {"plus", 8, 8, "prim", 70, 4},    {"H", 7, 7, "prim", 70, 5},
    {"rect", 7, 7, "uniform", 80, 5}, {"L", 8, 8, "prim", 70, 5},       {"U", 8, 7, "uniform", 80, 5},
    {"diamond", 8, 8, "prim", 80, 5}, {"rect", 8, 7, "prim", 80, 5},    {"holes", 8, 8, "uniform", 80, 5},
    {"ring", 8, 8, "prim", 90, 5},    {"rect", 8, 8, "uniform", 90, 5}, {"H", 8, 8, "uniform", 90, 6},
    {"rect", 8, 8, "prim", 100, 6},   {"plus", 8, 8, "uniform", 100, 6}, {"holes", 8, 8, "prim", 100, 6},
    {"rect", 8, 8, "dfs", 100, 6},    {"rect", 8, 8, "uniform", 100, 6},
};

// Ties a game type and set name to its table. The table is only pointed to, so it must outlive
// this entry, as the constant arrays above do.
struct SetRecipe {
    int gameType;
    const char *set;
    const Recipe *levels;
    int count;
};

// The count comes from sizeof, so `table` must be the array itself; a pointer would give a wrong
// count without an error.
#define SET(g, name, table) {g, name, table, (int)(sizeof table / sizeof table[0])}
const SetRecipe kSets[] = {
    SET(GAME_ROTATING, "easy", kRotatingEasy),         SET(GAME_ROTATING, "medium", kRotatingMedium),
    SET(GAME_ROTATING, "hard", kRotatingHard),         SET(GAME_SLIDING, "easy", kSlidingEasy),
    SET(GAME_SLIDING, "medium", kSlidingMedium),       SET(GAME_SLIDING, "hard", kSlidingHard),
    SET(GAME_SLIDING_ROTATING, "easy", kBothEasy),     SET(GAME_SLIDING_ROTATING, "medium", kBothMedium),
    SET(GAME_SLIDING_ROTATING, "hard", kBothHard),
};

// An accepted level with what the sorting and the report line need. MakeOne fills it only after
// its last test, so a failed attempt leaves it as it was.
struct Made {
    LevelGrid level;
    std::vector<Move> solution;
    bool shortest = false;
    long effort = 0;  // the solver's, as "measure" counts it
    int width = 0, height = 0, tiles = 0;
    const char *shape = "";
};

// Mixes the inputs into one 64-bit seed by xor and multiplication; the unsigned arithmetic wraps,
// which is well defined. The multiplier is odd and the attempt goes in last, so two attempts at
// the same recipe can't get the same seed. Any change here changes the generated levels.
uint64_t SeedFor(int gameType, const std::string &set, int index, int attempt)
{
    uint64_t h = 1469598103934665603ull;
    for (char c : set)
        h = (h ^ (unsigned char)c) * 1099511628211ull;
    h = (h ^ (uint64_t)gameType) * 1099511628211ull;
    h = (h ^ (uint64_t)index) * 1099511628211ull;
    return (h ^ (uint64_t)attempt) * 1099511628211ull;
}

// One try at a level from a recipe; false when this seed gives no good level.
bool MakeOne(int gameType, const Recipe &r, uint64_t seed, Made *made)
{
    // One generator serves the shape, the tree, the tubes and both scrambles in turn. An extra
    // draw in an early step shifts what all later steps get.
    Random random(seed);
    Mask mask;
    int open[BOARD_SIZE][BOARD_SIZE];
    if (!MakeShape(r.shape, r.width, r.height, &random, &mask) || !SpanningTree(mask, r.tree, &random, open))
        return false;
    Board board;
    PutOnBoard(TubesFor(open, &random), &board);
    // Measured on the solved board, before any scramble; these figures are the ones reported for
    // the level.
    const AreaInfo area = DescribeArea(board);
    if (GameTypeSlides(gameType) && !area.slidable)
        return false;

    // Both scrambles return the moves that take them back. Together these are a known solution,
    // whatever the search achieves later.
    std::vector<Move> undoTurns, undoSlides;
    if (r.turned > 0)
        undoTurns = ScrambleTurns(&board, r.turned, !GameTypeSlides(gameType) || r.turned >= 100, &random);
    if (r.slides > 0)
        undoSlides = ScrambleSlidesBy(&board, r.slides, &random);
    Board start = board;
    // A scramble can end on a solved position, which would be a level with nothing to do.
    if (start.IsSolved())
        return false;

    // The board was turned first and slid second, so the way back undoes the slides first and the
    // turns after them.
    std::vector<Move> solution = undoSlides;
    solution.insert(solution.end(), undoTurns.begin(), undoTurns.end());
    bool shortest = false;
    if (!GameTypeSlides(gameType)) {
        // Asks for two solutions because one is not enough to show that the level has just one. A
        // search that ran out of its budget proves nothing either, so `complete` is required too.
        RotatingSearch s = SolveRotations(board, 2, 5000000);
        if (s.solutions != 1 || !s.complete)
            return false;
        // With a single solved position, the turns leading to it replace the undo list.
        solution = TurnsTo(board, s.found[0].tiles);
        shortest = true;
    } else {
        // The known solution bounds the search: its full length for sliding alone, but only its
        // slides where tiles also turn. Thus 3 slides and 5 turns give a limit of 3.
        SlideSearch s = !GameTypeTurns(gameType) ? SolveSliding(board, (int)solution.size(), 3000000)
                                                 : SolveSlidingRotating(board, (int)undoSlides.size(), 1500000);
        // On a tie the search's answer is still taken, because only then can the level be marked
        // as shortest. If the search finds nothing or something longer, the undo list stands.
        if (s.found && s.moves.size() <= solution.size()) {
            solution = s.moves;
            shortest = s.shortest;
        }
    }
    // Slides that cancel out make a weaker level than its recipe asks for.
    const int wanted = r.slides - r.slides / 4 + (r.turned > 0 && GameTypeSlides(gameType) ? 1 : 0);
    // Checked after the search, as that may have shortened the solution. 10 slides alone need 10 -
    // 2 = 8 moves; 6 slides with turned tiles need 6 - 1 + 1 = 6.
    if (GameTypeSlides(gameType) && (int)solution.size() < wanted)
        return false;
    // Plays the chosen solution on a copy, so no level is accepted whose solution file would not
    // solve it. `board` must keep the starting position, which is stored below.
    Board replay = board;
    for (const Move &m : solution)
        if (!ApplyMove(&replay, m))
            return false;
    if (!replay.IsSolved())
        return false;
    // SolverEffort needs somewhere to put this; the report does not use it.
    bool capped;
    made->effort = SolverEffort(board, gameType, solution, &capped);
    made->level = GridOf(board);
    made->solution = solution;
    made->shortest = shortest;
    made->width = area.width;
    made->height = area.height;
    made->tiles = area.tiles;
    made->shape = r.shape;
    return true;
}

// Makes each folder along the path in turn: "a/b/c" tries "a", "a/b" and "a/b/c". Results of mkdir
// are ignored, since it also fails for folders that already exist; the stat at the end decides.
bool MakeFolder(const std::string &path)
{
    std::string sofar;
    // Runs one step past the last character so that the full path is made as well. For an absolute
    // path the first slash meets an empty prefix, which is skipped.
    for (size_t i = 0; i <= path.size(); i++) {
        if (i == path.size() || path[i] == '/') {
            if (!sofar.empty())
                mkdir(sofar.c_str(), 0755);
        }
        if (i < path.size())
            sofar += path[i];
    }
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool MakeLevelSet(int gameType, const std::string &set, const std::string &dataDir)
{
    const SetRecipe *recipe = nullptr;
    for (const SetRecipe &s : kSets)
        if (s.gameType == gameType && set == s.set)
            recipe = &s;
    if (!recipe) {
        fprintf(stderr, "no recipe for %s %s\n", GameTypeFolder(gameType), set.c_str());
        return false;
    }
    std::vector<Made> levels;
    for (int i = 0; i < recipe->count; i++) {
        Made made;
        bool ok = false;
        // The first seed that passes wins, out of at most 400, so loosening or tightening a test
        // in MakeOne can change which level a recipe gives.
        for (int attempt = 0; attempt < 400 && !ok; attempt++)
            ok = MakeOne(gameType, recipe->levels[i], SeedFor(gameType, set, i, attempt), &made);
        // Nothing has been written at this point, so a failing recipe leaves the existing set as
        // it was.
        if (!ok) {
            fprintf(stderr, "recipe %d (%s %dx%d) gave no level\n", i + 1, recipe->levels[i].shape,
                    recipe->levels[i].width, recipe->levels[i].height);
            return false;
        }
        levels.push_back(made);
        fprintf(stderr, ".");
    }
    fprintf(stderr, "\n");
    // Rising difficulty: shorter solutions first; among equals, the ones the
    // solver finds with less effort, then the smaller boards.
    std::stable_sort(levels.begin(), levels.end(), [](const Made &a, const Made &b) {
        // 5 moves with effort 900 go before 6 moves with effort 100. Levels equal in all three
        // figures keep their recipe order, because the sort is stable.
        if (a.solution.size() != b.solution.size())
            return a.solution.size() < b.solution.size();
        if (a.effort != b.effort)
            return a.effort < b.effort;
        return a.tiles < b.tiles;
    });

    const std::string levelDir = dataDir + "/levels/" + GameTypeFolder(gameType) + "/" + set;
    const std::string solutionDir = dataDir + "/solutions/" + GameTypeFolder(gameType) + "/" + set;
    if (!MakeFolder(levelDir) || !MakeFolder(solutionDir)) {
        fprintf(stderr, "cannot make %s or %s\n", levelDir.c_str(), solutionDir.c_str());
        return false;
    }
    for (size_t i = 0; i < levels.size(); i++) {
        // Level and solution share the number; the other commands pair the two files by it.
        const std::string name = "/level" + std::to_string(i + 1);
        std::string error;
        if (!WriteLevelFile(levelDir + name + ".lev", levels[i].level, &error) ||
            !WriteMoveFile(solutionDir + name + ".sol", levels[i].solution, &error)) {
            fprintf(stderr, "%s%s: %s\n", levelDir.c_str(), name.c_str(), error.c_str());
            return false;
        }
        printf("%s/level%zu: %s %dx%d, %d tiles, %zu moves%s, solver effort %ld\n", set.c_str(), i + 1,
               levels[i].shape, levels[i].width, levels[i].height, levels[i].tiles, levels[i].solution.size(),
               levels[i].shortest ? " (shortest)" : "", levels[i].effort);
    }
    // Numbers past the new end would still be played after it: remove them.
    for (size_t n = levels.size() + 1;; n++) {
        const std::string name = "/level" + std::to_string(n);
        // The failing unlink ends the loop. If 25 levels existed and 20 were written, 21 to 25 go
        // and the loop stops at 26.
        if (unlink((levelDir + name + ".lev").c_str()) != 0)
            break;
        unlink((solutionDir + name + ".sol").c_str());
    }
    return true;
}
