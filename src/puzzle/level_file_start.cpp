/*
 * Steps over a byte-order mark so that reading starts at the text, and, when no first number came
 * out, rereads the file from the top to name the place and the offending word.
 */
#include "puzzle/level_file_start.h"

#include <ctype.h>
#include <errno.h>
#include <string.h>

namespace {

// Enough of an unexpected word to recognise it by.
const int SHOWN_BYTES = 12;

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

void SkipByteOrderMark(FILE *file)
{
    unsigned char mark[3];
    const size_t n = fread(mark, 1, sizeof mark, file);
    // A file shorter than three bytes also goes back to its start.
    if (n != sizeof mark || mark[0] != 0xEF || mark[1] != 0xBB || mark[2] != 0xBF)
        fseek(file, 0, SEEK_SET);
}

std::string WhyNoFirstNumber(FILE *file)
{
    fseek(file, 0, SEEK_SET);
    // Drops the error flag of an earlier failed read, so that ferror below tells of this pass
    // alone.
    clearerr(file);
    SkipByteOrderMark(file);
    int line = 1, column = 1;
    int c;
    // White space as "%d" skips it; columns count characters, not the
    // further bytes of one UTF-8 character.
    while ((c = getc(file)) != EOF && isspace(c)) {
        if (c == '\n') {
            line++;
            column = 1;
        } else {
            column++;
        }
    }
    if (c == EOF) {
        if (ferror(file))
            return std::string("cannot be read: ") + strerror(errno);
        return Place(line, column) + "the file ends before its first tile number";
    }
    std::string word(1, (char)c);
    int next;
    while ((next = getc(file)) != EOF && !isspace(next) && next != ',' && (int)word.size() < SHOWN_BYTES)
        word += (char)next;
    if (StartsNumber((unsigned char)word[0], word.size() > 1 ? (unsigned char)word[1] : EOF))
        return "";
    // With twelve bytes kept, `next` already holds the thirteenth: dots mark a cut word, not one
    // that ends there.
    if (next != EOF && !isspace(next) && next != ',')
        word += "...";
    return Place(line, column) + "\"" + word + "\" where the first tile number should be";
}
