// The level tool as a level author uses it: "check" on every shipped level
// and on broken files, "solve" on levels of each game type, "new" against
// the game's own generator, and "render".
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "harness/level_text.h"
#include "puzzle/board.h"
#include "puzzle/level_random.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status = -1;
    std::string out, err;
};

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the built tool with `args` (already quoted as needed).
ToolRun Tool(const std::string &args)
{
    const std::string err = fs::temp_directory_path() / ("level_tool_err_" + std::to_string(getpid()));
    const std::string command = std::string("'") + PLUMBIX_LEVEL_TOOL + "' " + args + " 2>'" + err + "'";
    ToolRun run;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFile(err);
    remove(err.c_str());
    return run;
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// 100 comma-terminated numbers, ten to a line, with the given tiles.
std::string LevelText(const std::vector<std::vector<int>> &rows, int left, int top)
{
    return harness::LevelText(harness::RowsAt(left, top, rows));
}

// A three-tile level: dead end, source straight, dead end; both ends turned away.
const std::string kSmall = LevelText({{24, 6, 24}}, 4, 4);

TEST(LevelTool, ChecksEveryShippedLevel)
{
    std::vector<std::string> files;
    for (const auto &entry : fs::recursive_directory_iterator(std::string(PLUMBIX_SOURCE_DIR) + "/data/levels"))
        if (entry.is_regular_file() && entry.path().extension() == ".lev")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 200u);
    std::string args = "check --quiet";
    for (const std::string &f : files)
        args += " '" + f + "'";
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), files.size());
    for (size_t i = 0; i < files.size(); i++)
        EXPECT_EQ(lines[i], files[i] + ": ok");
}

struct BrokenCase {
    const char *name;
    std::string content;
    const char *type;      // game type to check as, or "" for the level's own
    const char *message;   // what the one error line says after the file name
};

TEST(LevelTool, NamesEachFaultOnOneLine)
{
    std::string numbers99, numbers101;
    {
        std::string full = kSmall;
        numbers99 = full.substr(0, full.rfind("0,"));  // drop the last number
        numbers101 = full + "0,\n";
    }
    std::string withText = kSmall;
    withText.replace(withText.find("0,"), 2, "abc,");
    std::string textLater = kSmall;
    textLater.replace(textLater.find("24,"), 3, "x4,");
    std::string noComma = kSmall;
    noComma.replace(noComma.find("0,"), 2, "0 ");
    const BrokenCase cases[] = {
        {"99 numbers", numbers99, "", "holds 99 numbers; a level has exactly 100"},
        {"101 numbers", numbers101, "", "holds 101 numbers; a level has exactly 100"},
        {"a 27", LevelText({{24, 6, 27}}, 4, 4), "", "line 5: 27 is not a tile number (0 to 26)"},
        {"a negative number", LevelText({{24, 6, 24}}, 4, 4).replace(0, 2, "-1,"), "",
         "line 1: -1 is not a tile number (0 to 26)"},
        {"no source", LevelText({{24, 16, 24}}, 4, 4), "",
         "no water source: one tile must be a source tile (1 to 10 or 26)"},
        {"two sources", LevelText({{24, 6, 5}}, 4, 4), "", "2 source tiles, at (5,4), (6,4); a level has exactly one"},
        // What the game says of a file it reads no level from, with the place.
        {"text first", withText, "", "no level read: line 1, column 1: \"abc\" where the first tile number should be"},
        {"a stray character after blank lines", "\n  \n \xc3\xa9x" + kSmall, "",
         "no level read: line 3, column 2: \"\xc3\xa9x0\" where the first tile number should be"},
        {"empty", "", "", "no level read: line 1, column 1: the file ends before its first tile number"},
        {"only white space", "\xEF\xBB\xBF\n\n\t", "",
         "no level read: line 3, column 2: the file ends before its first tile number"},
        {"text later", textLater, "", "line 5: \"x4\" where a tile number should be"},
        {"missing comma", noComma, "", "line 1: 0 is not followed by a comma"},
        {"solved at the start", LevelText({{21, 6, 23}}, 4, 4), "rotating", "is already solved at its start"},
        {"two solutions", LevelText({{22, 20, 24}, {17, 25, 9}, {22, 18, 23}}, 4, 3), "rotating",
         "has more than one solution: a rotating level needs exactly one"},
        {"cannot be solved", LevelText({{24, 6, 24}, {0, 0, 25}}, 4, 4), "rotating",
         "cannot be solved by turning tiles"},
        {"too large", std::string(70000, ' ') + kSmall, "", "is too large to be a level file (over 64 KiB)"},
        {"no room for arrows", LevelText({{24, 6, 24}}, 4, 0), "sliding",
         "cannot be a sliding level: the play area reaches the top row of the grid: no room for the slide arrows "
         "above it"},
    };
    harness::RunDir dir;
    for (const BrokenCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.path() + "/broken.lev";
        dir.Write("broken.lev", c.content);
        const ToolRun run = Tool(std::string("check ") + (*c.type ? std::string("--type ") + c.type + " " : "") + "'" +
                             file + "'");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(Lines(run.err), std::vector<std::string>{file + ": " + c.message});
        EXPECT_NE(run.out.find(file + ": FAULT"), std::string::npos) << run.out;
    }
    const ToolRun missing = Tool("check '" + dir.path() + "/nothing.lev'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(Lines(missing.err),
              std::vector<std::string>{dir.path() + "/nothing.lev: cannot be opened: No such file or directory"});
}

TEST(LevelTool, ReadsPastAByteOrderMarkAsTheGameDoes)
{
    harness::RunDir dir;
    dir.Write("marked.lev", "\xEF\xBB\xBF" + kSmall);
    const ToolRun run = Tool("check --type rotating '" + dir.path() + "/marked.lev'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(dir.path() + "/marked.lev: ok"), std::string::npos) << run.out;
}

TEST(LevelTool, ReportsAreaGameTypesAndShortestSolution)
{
    harness::RunDir dir;
    dir.Write("small.lev", kSmall);
    const ToolRun run = Tool("check --type rotating '" + dir.path() + "/small.lev'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("play area: columns 4-6, rows 4-4 (3x1), 3 tiles, 0 empty cells, source at (5,4)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("suits: rotating, sliding, slidingrotating"), std::string::npos);
    EXPECT_NE(run.out.find("solvable: yes; solutions: 1"), std::string::npos);
    EXPECT_NE(run.out.find("shortest solution: 2 moves"), std::string::npos);
    EXPECT_NE(run.out.find("╷━╷"), std::string::npos) << run.out;
}

// A solve's moves, played on the level with the board's own moves, finish it.
TEST(LevelTool, SolveGivesMovesThatFinishTheLevel)
{
    const struct {
        const char *type;
        const char *level;
    } cases[] = {
        {"rotating", "rotating/tutorial/level8"},
        {"sliding", "sliding/tutorial/level6"},
        {"slidingrotating", "slidingrotating/tutorial/level6"},
        {"rotating", "rotating/medium/level1"},
        {"sliding", "sliding/easy/level20"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        const std::string file = std::string(PLUMBIX_SOURCE_DIR) + "/data/levels/" + c.level + ".lev";
        const ToolRun run = Tool(std::string("solve '") + file + "' --type " + c.type);
        ASSERT_EQ(run.status, 0) << run.err;
        Board board;
        std::istringstream numbers(ReadFile(file));
        for (int k = 0; k < BOARD_SIZE * BOARD_SIZE; k++) {
            int v;
            char comma;
            numbers >> v >> comma;
            board.tiles[k % BOARD_SIZE][k / BOARD_SIZE] = v;
        }
        board.FitPlayArea();
        for (int x = 0; x < BOARD_SIZE; x++)
            for (int y = 0; y < BOARD_SIZE; y++)
                if (IsSourceTile(board.tiles[x][y])) {
                    board.sourceX = x;
                    board.sourceY = y;
                }
        const std::vector<std::string> moves = Lines(run.out);
        ASSERT_FALSE(moves.empty());
        for (const std::string &line : moves) {
            std::istringstream m(line);
            std::string kind;
            int x, y;
            ASSERT_TRUE(static_cast<bool>(m >> kind >> x >> y)) << line;
            const bool done = kind == "cw" ? board.RotateClockwise(x, y)
                              : kind == "ccw" ? board.RotateCounterClockwise(x, y)
                              : kind == "slide" ? board.Slide(x, y) : false;
            ASSERT_TRUE(done) << line;
        }
        EXPECT_TRUE(board.IsSolved());
    }
}

// "play" applies a move list with the board's moves: the solution of the
// first tutorial level turns it into a finished level, which check refuses.
TEST(LevelTool, PlayAppliesAMoveList)
{
    harness::RunDir dir;
    dir.Write("small.lev", kSmall);
    dir.Write("moves.sol", "ccw 4 4\ncw 6 4\n");
    const ToolRun played = Tool("play '" + dir.path() + "/small.lev' '" + dir.path() + "/moves.sol' --out '" +
                                dir.path() + "/done.lev'");
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(dir.Read("done.lev"), LevelText({{21, 6, 23}}, 4, 4));
    const ToolRun checked = Tool("check --type rotating '" + dir.path() + "/done.lev'");
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(Lines(checked.err), std::vector<std::string>{dir.path() + "/done.lev: is already solved at its start"});

    dir.Write("bad.sol", "cw 0 0\n");  // an empty cell: the board refuses the turn
    const ToolRun refused = Tool("play '" + dir.path() + "/small.lev' '" + dir.path() + "/bad.sol'");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(Lines(refused.err),
              std::vector<std::string>{dir.path() + "/bad.sol: move 1 \"cw 0 0\" is refused by the board"});
}

// A rotating level in one row: a dead end, `straights` straight tubes of
// which the first `turned` stand across the row, the source straight and a
// dead end, both dead ends facing away. Its solution: turned + 2 moves.
void WriteRowLevel(harness::RunDir &dir, const std::string &set, int number, int straights, int turned)
{
    std::vector<int> row = {24};
    std::string solution = "ccw 1 4\n";
    for (int i = 0; i < straights; i++) {
        row.push_back(i < turned ? 15 : 16);
        if (i < turned)
            solution += "cw " + std::to_string(2 + i) + " 4\n";
    }
    row.push_back(6);
    row.push_back(24);
    solution += "cw " + std::to_string(3 + straights) + " 4\n";
    const std::string name = "rotating/" + set + "/level" + std::to_string(number);
    dir.Write("data/levels/" + name + ".lev", LevelText({row}, 1, 4));
    dir.Write("data/solutions/" + name + ".sol", solution);
}

// "measure" reads every set of a game type with its solutions, prints a
// table of the moves per set and names whatever breaks the rising
// difficulty: a tutorial level longer than the easy set's median, a set that
// opens below the median of the set before it, a median that does not rise.
TEST(LevelTool, MeasureNamesWhatBreaksTheRisingDifficulty)
{
    struct Case {
        const char *name;
        std::vector<std::vector<int>> moves;  // per set, tutorial to hard: each level's moves (2 to 8)
        std::vector<std::string> faults;      // the start of each fault line, after "rotating: "
    };
    const Case cases[] = {
        {"rising", {{2, 3}, {3, 4, 5}, {5, 6, 7}, {7, 8, 8}}, {}},
        {"long tutorial", {{2, 5}, {4, 4, 4}}, {"tutorial level 2 takes 5 moves"}},
        {"easy opener", {{2, 4}, {2, 5, 6}}, {"easy level 1 takes 2 moves"}},
        {"flat median", {{2}, {3, 4, 6}, {4, 4, 8}}, {"the medium set's median of 4 moves"}},
    };
    const char *const sets[] = {"tutorial", "easy", "medium", "hard"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        harness::RunDir dir;
        for (size_t s = 0; s < c.moves.size(); s++)
            for (size_t n = 0; n < c.moves[s].size(); n++)
                WriteRowLevel(dir, sets[s], (int)n + 1, 6, c.moves[s][n] - 2);
        const ToolRun run = Tool("measure --type rotating --levels --data '" + dir.path() + "/data'");
        const std::vector<std::string> errors = Lines(run.err);
        ASSERT_EQ(errors.size(), c.faults.size()) << run.err;
        for (size_t i = 0; i < errors.size(); i++)
            EXPECT_EQ(errors[i].rfind("rotating: " + c.faults[i], 0), 0u) << errors[i];
        EXPECT_EQ(run.status, c.faults.empty() ? 0 : 1);
        // one row per set: levels, the first level's moves, median, longest
        for (size_t s = 0; s < c.moves.size(); s++) {
            std::vector<int> m = c.moves[s];
            std::string first = std::to_string(m[0]);
            std::sort(m.begin(), m.end());
            const double median = m.size() % 2 ? m[m.size() / 2] : (m[m.size() / 2 - 1] + m[m.size() / 2]) / 2.0;
            char row[128];
            snprintf(row, sizeof row, "| rotating %s | %zu | %s | %g | %d |", sets[s], m.size(), first.c_str(), median,
                     m.back());
            EXPECT_NE(run.out.find(row), std::string::npos) << row << " not in\n" << run.out;
        }
    }

    // a solution that does not solve its level is named, not measured
    harness::RunDir dir;
    WriteRowLevel(dir, "tutorial", 1, 2, 1);
    dir.Write("data/solutions/rotating/tutorial/level1.sol", "ccw 1 4\n");
    const ToolRun broken = Tool("measure --type rotating --data '" + dir.path() + "/data'");
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(Lines(broken.err), std::vector<std::string>{dir.path() + "/data/solutions/rotating/tutorial/level1.sol: does not solve " +
                                                         dir.path() + "/data/levels/rotating/tutorial/level1.lev"});
}

// The shipped rotating and sliding sets, measured with the solver's effort
// deciding between equally long levels, rise in difficulty.
TEST(LevelTool, ShippedSetsRiseInDifficulty)
{
    for (const char *type : {"rotating", "sliding"}) {
        SCOPED_TRACE(type);
        const ToolRun run = Tool(std::string("measure --type ") + type + " --data '" + PLUMBIX_SOURCE_DIR + "/data'");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        for (const char *set : {"tutorial", "easy", "medium", "hard"})
            EXPECT_NE(run.out.find(std::string("| ") + type + " " + set + " |"), std::string::npos) << run.out;
    }
}

// "new" makes exactly the level the game would make from that seed and size.
TEST(LevelTool, NewUsesTheGamesGenerator)
{
    const ToolRun run = Tool("new --type slidingrotating --size 5 --seed 77");
    ASSERT_EQ(run.status, 0) << run.err;
    LevelRandom random(77);
    Board board;
    board.GenerateMaze(5, 5, random);
    board.CentrePlayArea();
    board.ScrambleRotations(random);
    board.ScrambleSlides(random);
    std::string expected;
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++)
            expected += std::to_string(board.tiles[x][y]) + ",";
        expected += "\n";
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_NE(Tool("new --type rotating --size 5 --seed 78").out, Tool("new --type rotating --size 5 --seed 79").out);
    EXPECT_EQ(Tool("new --type sliding --size 9 --seed 1").status, 2);  // no room for the arrows
}

// The picture: back.png where the board is empty, the dry sheet where a tile
// is dry and the water sheet where the water reached.
TEST(LevelTool, RenderDrawsTheLevelWithTheGamesSheets)
{
    const std::string graphics = std::string(PLUMBIX_RUN_DIR) + "/graphics";
    if (!fs::exists(graphics + "/tubes.png") || !fs::exists(graphics + "/back.png"))
        GTEST_SKIP() << "no artwork in the run directory";
    harness::RunDir dir;
    dir.Write("small.lev", kSmall);
    const std::string out = dir.path() + "/small.png";
    const ToolRun run = Tool("render '" + dir.path() + "/small.lev' '" + out + "' --graphics '" + graphics + "'");
    ASSERT_EQ(run.status, 0) << run.err;

    SDL_Surface *picture = IMG_Load(out.c_str());
    SDL_Surface *back = IMG_Load((graphics + "/back.png").c_str());
    SDL_Surface *dry = IMG_Load((graphics + "/tubes.png").c_str());
    SDL_Surface *wet = IMG_Load((graphics + "/tubesconnected.png").c_str());
    ASSERT_TRUE(picture && back && dry && wet);
    const auto rgb = harness::RgbAt;
    EXPECT_EQ(picture->w, back->w);
    EXPECT_EQ(picture->h, back->h);
    EXPECT_EQ(rgb(picture, 5, 5), rgb(back, 5, 5));  // an empty cell shows the background
    // Tile 24 (sheet cell 3, 5) at cell (4, 4) is dry; the source, tile 6
    // (sheet cell 1, 1) at (5, 4), is wet. Compare the non-magenta pixels.
    int compared = 0;
    for (int y = 0; y < 24; y++) {
        for (int x = 0; x < 24; x++) {
            const Uint32 d = rgb(dry, 3 * 24 + x, 5 * 24 + y);
            if (d != 0xFF00FF) {
                EXPECT_EQ(rgb(picture, 4 * 24 + x, 4 * 24 + y), d);
                compared++;
            }
            const Uint32 w = rgb(wet, 1 * 24 + x, 1 * 24 + y);
            if (w != 0xFF00FF) {
                EXPECT_EQ(rgb(picture, 5 * 24 + x, 4 * 24 + y), w);
                compared++;
            }
        }
    }
    EXPECT_GT(compared, 50);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(back);
    SDL_FreeSurface(dry);
    SDL_FreeSurface(wet);
}

}  // namespace
