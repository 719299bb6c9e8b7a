// The start of a level file, which decides whether the game reads a level
// from it at all; shared by the game's loader and the level tool's `check`,
// so that both say the same about a file.
#pragma once
#include <stdio.h>

#include <string>

// Moves past the UTF-8 byte-order mark that some editors put at the start of
// a text file; leaves a file without one where it was (at its start).
void SkipByteOrderMark(FILE *file);

// Reads `file` from its start and says why no first tile number can be read
// from it, naming the place from line 1, column 1 (after a byte-order mark):
//   line 2, column 1: "abc" where the first tile number should be
//   line 1, column 1: the file ends before its first tile number
//   cannot be read: Is a directory
// Empty when a first number can be read.
std::string WhyNoFirstNumber(FILE *file);
