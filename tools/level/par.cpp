#include "par.h"

#include <stdio.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "puzzle/record_rules.h"
#include "level_file.h"
#include "move_file.h"
#include "puzzle/moves_list.h"
#include "puzzle/game_types.h"
#include "puzzle/level_paths.h"

namespace {

// A shipped file of a level under `dataDir`: the game's own name for it
// (puzzle/level_paths.h: "./levels/<game>/<set>/level<n>.<extension>"), in
// the data folder's `root` ("levels", or "solutions" for the .sol files).
std::string ShippedFile(const std::string &dataDir, const char *root, int gameType, int levelType, int levelNumber,
                        const char *extension)
{
    const std::string inRunDir = LevelFilePath(gameType, levelType, levelNumber, extension);
    const std::string runDirRoot = "./levels";
    return dataDir + "/" + root + inRunDir.substr(runDirRoot.size());
}

bool Exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Reads in binary mode so that the hash covers the file's exact bytes on any platform. A file that
// cannot be opened gives an empty string.
std::string ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The solution's length when it solves the level, with every move one the
// game type allows and the board accepts; -1 with the fault said otherwise.
int ReplayedLength(int gameType, const std::string &level, const std::string &solution)
{
    LevelGrid grid;
    std::string error;
    if (!ReadLevelFile(level, &grid, &error)) {
        fprintf(stderr, "%s: %s\n", level.c_str(), error.c_str());
        return -1;
    }
    std::vector<Move> moves;
    if (!ReadMoveFile(solution, &moves, &error)) {
        fprintf(stderr, "%s: %s\n", solution.c_str(), error.c_str());
        return -1;
    }
    Board board;
    PutOnBoard(grid, &board);
    for (size_t i = 0; i < moves.size(); i++) {
        if (!MoveAllowed(gameType, moves[i].kind) || !ApplyMove(&board, moves[i])) {
            fprintf(stderr, "%s: move %zu (%s) cannot be played\n", solution.c_str(), i + 1,
                    MoveText(moves[i]).c_str());
            return -1;
        }
    }
    // Tested only after the last move, so a solution that passes through a solved position and
    // leaves it again is refused.
    if (!board.IsSolved()) {
        fprintf(stderr, "%s: does not solve %s\n", solution.c_str(), level.c_str());
        return -1;
    }
    return (int)moves.size();
}

}  // namespace

int WritePars(const std::string &dataDir, const std::string &out)
{
    std::vector<RecordEntry> pars;
    int faults = 0;
    for (int gameType = 0; gameType < GAME_TYPE_COUNT; gameType++) {
        for (int levelType = 0; levelType < LEVEL_TYPE_COUNT; levelType++) {
            if (!LevelTypeFromFiles(levelType))
                continue;
            // The game plays a set from level 1 up to the first number missing.
            for (int n = 1;; n++) {
                const std::string level = ShippedFile(dataDir, "levels", gameType, levelType, n, "lev");
                if (!Exists(level))
                    break;
                const std::string solution = ShippedFile(dataDir, "solutions", gameType, levelType, n, "sol");
                if (!Exists(solution)) {
                    fprintf(stderr, "%s: no solution shipped (%s)\n", level.c_str(), solution.c_str());
                    faults++;
                    continue;
                }
                const int length = ReplayedLength(gameType, level, solution);
                if (length < 0) {
                    faults++;
                    continue;
                }
                // A custom level is the player's to change: its par holds for the shipped file only.
                const std::string file = levelType == LEVEL_CUSTOM ? HashText(ReadBytes(level)) : std::string();
                pars.push_back({RecordLevelName(gameType, levelType, n), length, file});
            }
        }
    }
    if (faults > 0) {
        fprintf(stderr, "par: %d level(s) without a par\n", faults);
        return 1;
    }
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << RecordText(pars);
    file.close();
    if (!file) {
        fprintf(stderr, "par: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
