// Every shipped level, loaded by the game's own loader from the run
// directory and played with its solution file through the board's moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/level_files.h"
#include "app/records.h"
#include "app/state.h"
#include "harness/harness.h"
#include "puzzle/board.h"

namespace {

const char *const kGameTypes[] = {"rotating", "sliding", "slidingrotating"};
const char *const kSets[] = {"tutorial", "easy", "medium", "hard", "custom"};

struct SolutionMove {
    std::string kind;
    int x, y;
};

// Reads a solution file: one "cw X Y", "ccw X Y" or "slide X Y" a line.
bool ReadSolution(const std::string &path, std::vector<SolutionMove> *moves, std::string *problem)
{
    std::ifstream in(path);
    if (!in) {
        *problem = "missing " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        number++;
        std::istringstream words(line);
        SolutionMove m;
        std::string rest;
        if (!(words >> m.kind >> m.x >> m.y) || (words >> rest) ||
            (m.kind != "cw" && m.kind != "ccw" && m.kind != "slide")) {
            *problem = path + " line " + std::to_string(number) + ": \"" + line + "\"";
            return false;
        }
        moves->push_back(m);
    }
    return true;
}


// How many levels each set ships (the files level1.lev, level2.lev, ...
// up to the first number that does not load).
int CountLevels(Board &board, int gameType, int levelType)
{
    int n = 0;
    while (LoadLevelFile(gameType, levelType, n + 1, &board))
        n++;
    return n;
}

class LevelSets : public ::testing::Test {
protected:
    harness::RunDir run;
    Board board;
};

TEST_F(LevelSets, EverySetShipsEnoughLevels)
{
    const int least[] = {6, 20, 20, 20, 3};
    int total = 0;
    for (int g = GAME_ROTATING; g <= GAME_SLIDING_ROTATING; g++) {
        for (int l = LEVEL_TUTORIAL; l <= LEVEL_CUSTOM; l++) {
            const int count = CountLevels(board, g, l);
            EXPECT_GE(count, least[l]) << kGameTypes[g] << "/" << kSets[l];
            total += count;
        }
    }
    EXPECT_GT(total, 200);
}

TEST_F(LevelSets, EveryLevelStartsUnsolvedAndItsSolutionSolvesIt)
{
    int played = 0;
    for (int g = GAME_ROTATING; g <= GAME_SLIDING_ROTATING; g++) {
        for (int l = LEVEL_TUTORIAL; l <= LEVEL_CUSTOM; l++) {
            for (int n = 1; LoadLevelFile(g, l, n, &board); n++) {
                const std::string name = std::string(kGameTypes[g]) + "/" + kSets[l] + "/level" + std::to_string(n);
                SCOPED_TRACE(name);
                ASSERT_GE(board.sourceX, 0) << "no source";
                EXPECT_FALSE(board.IsSolved()) << "solved at its start";

                std::vector<SolutionMove> moves;
                std::string problem;
                ASSERT_TRUE(ReadSolution(std::string(PLUMBIX_SOURCE_DIR) + "/data/solutions/" + name + ".sol",
                                         &moves, &problem))
                    << problem;
                ASSERT_FALSE(moves.empty());
                for (size_t i = 0; i < moves.size(); i++) {
                    const SolutionMove &m = moves[i];
                    bool moved;
                    if (m.kind == "slide") {
                        ASSERT_NE(g, GAME_ROTATING) << "a slide in a rotating level, move " << i + 1;
                        moved = board.Slide(m.x, m.y);
                    } else {
                        ASSERT_NE(g, GAME_SLIDING) << "a turn in a sliding level, move " << i + 1;
                        moved = m.kind == "cw" ? board.RotateClockwise(m.x, m.y)
                                               : board.RotateCounterClockwise(m.x, m.y);
                    }
                    ASSERT_TRUE(moved) << "move " << i + 1 << " refused: " << m.kind << " " << m.x << " " << m.y;
                }
                EXPECT_TRUE(board.IsSolved()) << "not solved after its " << moves.size() << " moves";
                played++;
            }
        }
    }
    EXPECT_GT(played, 200);
}

// The par the game shows ("./levels/par.dat", made by the build) is, for
// every shipped level, the length of its solution replayed here on the
// game's own board from the game's own loader; and it names no other level.
TEST_F(LevelSets, EveryLevelsParIsTheLengthOfItsReplayedSolution)
{
    LoadRecords();
    const std::vector<RecordEntry> lines = ReadRecordText(run.Read("levels/par.dat"));
    int levels = 0;
    for (int g = GAME_ROTATING; g <= GAME_SLIDING_ROTATING; g++) {
        for (int l = LEVEL_TUTORIAL; l <= LEVEL_CUSTOM; l++) {
            for (int n = 1; LoadLevelFile(g, l, n, &board); n++) {
                const std::string name = std::string(kGameTypes[g]) + "/" + kSets[l] + "/level" + std::to_string(n);
                SCOPED_TRACE(name);
                std::vector<SolutionMove> moves;
                std::string problem;
                ASSERT_TRUE(ReadSolution(std::string(PLUMBIX_SOURCE_DIR) + "/data/solutions/" + name + ".sol",
                                         &moves, &problem))
                    << problem;
                for (const SolutionMove &m : moves) {
                    const bool moved = m.kind == "slide" ? board.Slide(m.x, m.y)
                                       : m.kind == "cw"  ? board.RotateClockwise(m.x, m.y)
                                                         : board.RotateCounterClockwise(m.x, m.y);
                    ASSERT_TRUE(moved) << m.kind << " " << m.x << " " << m.y;
                }
                ASSERT_TRUE(board.IsSolved());
                EXPECT_EQ(ParFor(g, l, n), (int)moves.size());
                levels++;
            }
        }
    }
    EXPECT_EQ((int)lines.size(), levels);
    EXPECT_GT(levels, 200);
}

// The first level a new player meets: three tiles, a couple of turns.
TEST_F(LevelSets, FirstRotatingTutorialIsThreeTilesAndAFewTurns)
{
    ASSERT_TRUE(LoadLevelFile(GAME_ROTATING, LEVEL_TUTORIAL, 1, &board));
    int tiles = 0;
    for (int x = 0; x < BOARD_SIZE; x++)
        for (int y = 0; y < BOARD_SIZE; y++)
            tiles += board.tiles[x][y] != 0;
    EXPECT_EQ(tiles, 3);
    std::vector<SolutionMove> moves;
    std::string problem;
    ASSERT_TRUE(ReadSolution(std::string(PLUMBIX_SOURCE_DIR) + "/data/solutions/rotating/tutorial/level1.sol", &moves,
                             &problem));
    EXPECT_LE(moves.size(), 3u);
}

double Median(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Difficulty only rises through a game type, by the length of the shipped
// solutions (each the shortest known): tutorials stay short, each set opens
// no easier than the set before it is on average, and the medians rise.
TEST_F(LevelSets, DifficultyOnlyRisesThroughEachGameType)
{
    for (int g = GAME_ROTATING; g <= GAME_SLIDING_ROTATING; g++) {
        std::vector<int> moves[LEVEL_HARD + 1];
        for (int l = LEVEL_TUTORIAL; l <= LEVEL_HARD; l++) {
            for (int n = 1; LoadLevelFile(g, l, n, &board); n++) {
                const std::string name = std::string(kGameTypes[g]) + "/" + kSets[l] + "/level" + std::to_string(n);
                std::vector<SolutionMove> solution;
                std::string problem;
                ASSERT_TRUE(ReadSolution(std::string(PLUMBIX_SOURCE_DIR) + "/data/solutions/" + name + ".sol",
                                         &solution, &problem))
                    << problem;
                moves[l].push_back((int)solution.size());
            }
            ASSERT_FALSE(moves[l].empty()) << kGameTypes[g] << "/" << kSets[l];
        }
        const std::string type = kGameTypes[g];
        const double easyMedian = Median(moves[LEVEL_EASY]);
        for (size_t i = 0; i < moves[LEVEL_TUTORIAL].size(); i++)
            EXPECT_LE(moves[LEVEL_TUTORIAL][i], easyMedian)
                << type << " tutorial level " << i + 1 << " is longer than the easy set's median";
        for (int l = LEVEL_EASY; l <= LEVEL_HARD; l++) {
            const double before = Median(moves[l - 1]);
            EXPECT_GE(moves[l][0], before) << type << "/" << kSets[l] << " opens below the " << kSets[l - 1]
                                           << " set's median";
            EXPECT_GT(Median(moves[l]), before) << type << "/" << kSets[l] << ": the median does not rise";
        }
    }
}

// Sliding levels keep a free row and column around the play area for the arrows.
TEST_F(LevelSets, SlidingLevelsLeaveRoomForTheArrows)
{
    for (int g = GAME_SLIDING; g <= GAME_SLIDING_ROTATING; g++) {
        for (int l = LEVEL_TUTORIAL; l <= LEVEL_CUSTOM; l++) {
            for (int n = 1; LoadLevelFile(g, l, n, &board); n++) {
                SCOPED_TRACE(std::string(kGameTypes[g]) + "/" + kSets[l] + "/level" + std::to_string(n));
                EXPECT_GE(board.minX, 1);
                EXPECT_GE(board.minY, 1);
                EXPECT_LE(board.maxX, BOARD_SIZE - 2);
                EXPECT_LE(board.maxY, BOARD_SIZE - 2);
            }
        }
    }
}

}  // namespace
