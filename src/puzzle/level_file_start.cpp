#include "puzzle/level_file_start.h"

#include <ctype.h>

namespace {

// Enough of an unexpected word to recognise it by.
const size_t SHOWN_BYTES = 12;

bool StartsNumber(int c, int next)
{
    // A sign counts only with a digit right after it, so a lone "-" is reported as a word.
    return isdigit(c) || ((c == '-' || c == '+') && isdigit(next));
}

std::string Place(int line, int column)
{
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

}  // namespace

size_t ByteOrderMarkLength(const std::string &bytes)
{
    return bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

std::string WhyNoFirstNumber(const std::string &bytes)
{
    const size_t end = bytes.size();
    size_t at = ByteOrderMarkLength(bytes);
    int line = 1, column = 1;
    // White space as "%d" skips it; columns count characters, not the
    // further bytes of one UTF-8 character.
    for (; at < end && isspace((unsigned char)bytes[at]); at++) {
        if (bytes[at] == '\n') {
            line++;
            column = 1;
        } else {
            column++;
        }
    }
    if (at == end)
        return Place(line, column) + "the file ends before its first tile number";
    // The word there: up to white space or a comma, as much as is shown.
    const size_t wordStart = at;
    for (at++; at < end && !isspace((unsigned char)bytes[at]) && bytes[at] != ',' && at - wordStart < SHOWN_BYTES;
         at++) {
    }
    std::string word = bytes.substr(wordStart, at - wordStart);
    if (StartsNumber((unsigned char)word[0], word.size() > 1 ? (unsigned char)word[1] : -1))
        return "";
    if (at < end && !isspace((unsigned char)bytes[at]) && bytes[at] != ',')
        word += "...";
    return Place(line, column) + "\"" + word + "\" where the first tile number should be";
}
