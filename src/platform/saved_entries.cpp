/*
 * Walks the text once from front to back, cutting it into words and offering each whole entry to
 * `use`. Only keys that `use` accepted are remembered, so a refused entry leaves room for a later
 * one of the same key. ParseNumber keeps no state and checks a single value.
 */
#include "platform/saved_entries.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdlib.h>

namespace {

// White space as fscanf sees it: entries may be separated by any of it.
bool IsSpace(char c)
{
    return isspace((unsigned char)c) != 0;
}

size_t SkipBlanks(const std::string &text, size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        at++;
    return at;
}

}  // namespace

int ReadEntries(const std::string &text, bool cutShort, const EntryUse &use)
{
    const size_t n = text.size();
    std::string used = "|";
    int passedOver = 0;
    size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (at < n && IsSpace(text[at]))
        at++;
    while (at < n) {
        const size_t keyStart = at;
        while (at < n && !IsSpace(text[at]) && text[at] != '=')
            at++;
        const std::string key = text.substr(keyStart, at - keyStart);
        const size_t keyEnd = at;
        at = SkipBlanks(text, at);
        if (at < n && text[at] == '=') {
            const size_t valueStart = SkipBlanks(text, at + 1);
            at = valueStart;
            while (at < n && !IsSpace(text[at]))
                at++;
            const bool whole = !(cutShort && at == n);
            // The bars make the match whole: with "|volume|" used, "vol" still counts as new.
            const bool first = used.find("|" + key + "|") == std::string::npos;
            if (whole && first) {
                if (!key.empty() && use(key, text.substr(valueStart, at - valueStart)))
                    used += key + "|";
                else
                    passedOver++;
            }
        } else {
            // No entry: the next word, after the blanks, may be one.
            passedOver++;
            // In "foo bar=1" the blanks after "foo" are already skipped; going back lets the loops
            // below stop at "bar", not run past it.
            at = keyEnd;
        }
        while (at < n && !IsSpace(text[at]))
            at++;
        while (at < n && IsSpace(text[at]))
            at++;
    }
    return passedOver;
}

bool ParseNumber(const std::string &value, int *number)
{
    // strtoll would skip leading white space, so the first character is checked here.
    if (value.empty() || !(value[0] == '+' || value[0] == '-' || isdigit((unsigned char)value[0])))
        return false;
    char *end = nullptr;
    errno = 0;
    const long long read = strtoll(value.c_str(), &end, 10);
    if (end != value.c_str() + value.size() || errno == ERANGE || read < INT_MIN || read > INT_MAX)
        return false;
    *number = (int)read;
    return true;
}
