// The "check" command: validates level files and reports on each.
#pragma once
#include <string>
#include <vector>

struct CheckOptions {
    int gameType = -1;            // -1: from the level's folder, else every type it suits
    std::string solutionFile;     // explicit solution file (one level only)
    bool quiet = false;           // only the verdict line per file
};

// Checks every file; prints a report per file on stdout and one line per
// fault on stderr. Returns the number of files with a fault.
int CheckLevels(const std::vector<std::string> &files, const CheckOptions &options);

// The game type named by a folder of the path ("rotating", "sliding",
// "slidingrotating"), or -1.
int GameTypeFromPath(const std::string &path);
// The solution file kept for a level file under .../levels/...: the same
// path under .../solutions/... ending in .sol; empty when there is none.
std::string SolutionPathFor(const std::string &levelPath);
