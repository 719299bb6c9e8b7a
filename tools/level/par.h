// The "par" command: the par of every shipped level, the length of its
// shipped solution once replayed on the game's own board solves it.
#pragma once
#include <string>

// Writes the pars of every level under <data>/levels/ (one line each, as
// "./levels/par.dat" holds them, see app/records.h) to `out`. Fails, naming
// each fault on stderr, when a level has no solution or its solution does
// not solve it.
int WritePars(const std::string &dataDir, const std::string &out);
