// Visits of the screen functions, counted as the state loop calls them.
#pragma once
#include <string>
#include <vector>

// How often the screen of `state` has been entered since the program started.
long ScreenVisits(int state);
// One line per screen return that left surfaces behind.
const std::vector<std::string> &ScreenLeaks();
