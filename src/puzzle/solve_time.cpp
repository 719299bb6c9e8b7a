#include "puzzle/solve_time.h"

#include <stdio.h>

std::string ClockTimeText(long long ms)
{
    if (ms < 0)
        return std::string();
    const long long seconds = ms / 1000;
    char text[48];
    if (seconds >= 3600)
        snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

std::string SpokenTimeText(long long ms, const Words &words, const char *between)
{
    if (ms < 0)
        return std::string();
    const long long seconds = ms / 1000;
    const long long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    // TRANSLATORS: panel line. A solve's time in words, each unit on a line of its own.
    const std::string h = WithNumber(words.NTr("%d hour", "%d hours", (unsigned long)hours), hours);
    // TRANSLATORS: panel line. A solve's time in words.
    const std::string m = WithNumber(words.NTr("%d minute", "%d minutes", (unsigned long)minutes), minutes);
    // TRANSLATORS: panel line. A solve's time in words.
    const std::string s = WithNumber(words.NTr("%d second", "%d seconds", (unsigned long)rest), rest);
    if (hours > 0)
        return h + (minutes > 0 ? between + m : std::string());
    if (minutes > 0)
        return m + (rest > 0 ? between + s : std::string());
    return s;
}
