#include "puzzle/solve_time.h"

#include <stdio.h>

namespace {

std::string Counted(long long count, const char *unit)
{
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

}  // namespace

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

std::string SpokenTimeText(long long ms)
{
    if (ms < 0)
        return std::string();
    const long long seconds = ms / 1000;
    const long long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    if (hours > 0)
        return Counted(hours, "hour") + (minutes > 0 ? " " + Counted(minutes, "minute") : std::string());
    if (minutes > 0)
        return Counted(minutes, "minute") + (rest > 0 ? " " + Counted(rest, "second") : std::string());
    return Counted(rest, "second");
}
