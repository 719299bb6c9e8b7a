// Where a level from files lives: the one place that names its files, for
// the game's loader, the hints' known way, the records of a custom level
// and the level tool alike.
#pragma once
#include <string>

// "./levels/<game folder>/<set folder>/level<n>.<extension>": "lev" for the
// level, "sol" for its shipped solution beside it. Empty for an unknown game
// or level type, or a set without a folder (the random sets).
std::string LevelFilePath(int gameType, int levelType, int levelNumber, const char *extension);
