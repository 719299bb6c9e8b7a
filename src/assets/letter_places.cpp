/*
 * Parses the text into a local list and hands it over only when every line has passed, so a failed
 * read leaves the caller's places untouched.
 */
#include "assets/letter_places.h"

#include <stdlib.h>

#include <sstream>

bool ReadLetterPlaces(const std::string &text, std::vector<LetterPlace> *places)
{
    std::vector<LetterPlace> read;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string file, x, height, rest;
        if (!(words >> file >> x >> height) || (words >> rest))
            return false;
        if (file.find('/') != std::string::npos || file[0] == '.')
            return false;
        char *end = nullptr;
        const long at = strtol(x.c_str(), &end, 10);
        // "12px" stops at "p" and is refused; a number too big for long is clamped by strtol and
        // fails the range.
        if (*end || at <= -320 || at >= 320)
            return false;
        if (height != "tall" && height != "short")
            return false;
        read.push_back({file, (int)at, height == "tall"});
    }
    if (read.empty())
        return false;
    *places = read;
    return true;
}
