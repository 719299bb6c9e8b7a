#include "app/level_files.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "platform/durable_save.h"
#include "puzzle/level_file.h"
#include "puzzle/level_paths.h"
#include "puzzle/moves_list.h"

namespace {

// A level file is a few hundred bytes, a solution a few thousand: what
// lies past this in either is no part of a level.
const long MOST_BYTES_READ = 1L << 20;

}  // namespace

bool LoadLevelFile(int gameType, int levelType, int levelNumber, Board *board)
{
    const std::string path = LevelFilePath(gameType, levelType, levelNumber, "lev");
    if (path.empty())
        return false;
    // A missing file ends the set, as it should; one that is there but holds
    // no level does the same, and its author needs to know why.
    std::string bytes;
    bool cutShort = false;
    int readError = 0;
    if (!ReadFileBounded(path.c_str(), MOST_BYTES_READ, &bytes, &cutShort, &readError)) {
        if (errno != ENOENT && errno != ENOTDIR)
            fprintf(stderr, "%s: no level read: cannot be opened: %s\n", path.c_str(), strerror(errno));
        return false;
    }
    std::string why;
    if (!ReadLevelText(bytes, board, &why)) {
        if (readError)
            why = std::string("cannot be read: ") + strerror(readError);
        fprintf(stderr, "%s: no level read: %s\n", path.c_str(), why.c_str());
        return false;  // the board keeps the level it had
    }
    return true;
}

bool ReadKnownWayFile(int gameType, int levelType, int levelNumber, std::vector<Move> *moves)
{
    moves->clear();
    const std::string path = LevelFilePath(gameType, levelType, levelNumber, "sol");
    std::string text;
    bool cutShort = false;
    std::string error;
    if (path.empty() || !ReadFileBounded(path.c_str(), MOST_BYTES_READ, &text, &cutShort) || cutShort ||
        !ParseMoveList(text, moves, &error)) {
        moves->clear();
        return false;
    }
    return true;
}
