// The start of a level file, which decides whether the game reads a level
// from it at all; shared by the game's reader (puzzle/level_file.h) and the
// level tool's `check`, so that both say the same about a file.
#pragma once
#include <stddef.h>

#include <string>

// The bytes of the UTF-8 byte-order mark that some editors put at the start
// of a text file: 3 when `bytes` begins with it, 0 otherwise.
size_t ByteOrderMarkLength(const std::string &bytes);

// Says why no first tile number can be read from a file of these bytes,
// naming the place from line 1, column 1 (after a byte-order mark):
//   line 2, column 1: "abc" where the first tile number should be
//   line 1, column 1: the file ends before its first tile number
// Empty when a first number can be read.
std::string WhyNoFirstNumber(const std::string &bytes);
