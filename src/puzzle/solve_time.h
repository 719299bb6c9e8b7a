// A solve's time, in milliseconds, as the game writes it: on the panels and
// the statistics as a clock shows it, in the share line in words. Both count
// whole seconds, rounded down.
#pragma once
#include <string>

#include "puzzle/words.h"

// "0:07", "1:23", "59:59", then with the hours "1:00:00", "12:34:56".
// Empty for a time below 0 (none).
std::string ClockTimeText(long long ms);
// Words that read well aloud: "7 seconds", "1 minute 23 seconds", "2 minutes",
// and past an hour without the seconds, "1 hour 2 minutes" (in the words
// handed in, the units joined by `between`). Empty for a time below 0.
std::string SpokenTimeText(long long ms, const Words &words = ENGLISH_WORDS, const char *between = " ");
