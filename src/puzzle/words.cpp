/*
 * Provides English lookups that return the caller's own pointers, and number formatting.
 */
#include "puzzle/words.h"

#include <stdio.h>

namespace {

const char *SameWord(const char *english)
{
    return english;
}

const char *EnglishForm(const char *singular, const char *plural, unsigned long n)
{
    return n == 1 ? singular : plural;
}

}  // namespace

const Words ENGLISH_WORDS = {SameWord, EnglishForm};

std::string WithNumber(const char *format, long long n)
{
    char text[256];
    // The cast matches %d, which reads an int; text stops at 255 bytes.
    snprintf(text, sizeof text, format, (int)n);
    return text;
}
