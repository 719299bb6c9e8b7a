// The recipes of the shipped easy, medium and hard level sets, and the
// command that makes a set again from its recipe: every level comes from a
// shape, a spanning tree of tubes and a scramble, with seeds tried in a
// fixed order until the level passes (one solution for rotating levels, a
// solution the search can find), then the set is ordered by the length of
// its shortest known solution.
#pragma once
#include <string>

// Writes <data>/levels/<type>/<set>/levelN.lev and
// <data>/solutions/<type>/<set>/levelN.sol. False on a write failure or
// when a recipe found no acceptable level.
bool MakeLevelSet(int gameType, const std::string &set, const std::string &dataDir);
