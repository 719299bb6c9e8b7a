// The player's statistics as the running game holds them (puzzle/statistics.h
// counts them): every level file of the sets from files with its facts
// (app/current_level.h), the progress, records.dat and par.dat. For the
// statistics page and `plumbix --stats`.
#pragma once
#include "puzzle/statistics.h"

// Reads every level file of every set from files (up to MAP_MOST_LEVELS a
// set) and counts them with the records, the hints and the daily streak.
Statistics GatherStatistics();

// `plumbix --stats`: reads settings.dat, records.dat and par.dat of the run
// directory (any of them may be missing) and prints the statistics as plain
// text on stdout, before any window opens.
void PrintStatistics();
