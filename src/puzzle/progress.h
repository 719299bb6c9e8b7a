// What solving a level earns and where finishing a set leads, decided from
// plain data (the level and its set's progress entry) for every way a level
// is left solved: the level-completed screen's press and a window closed
// before it (or in the very frame that solved it) alike. The game keeps the
// progress entries and the save (app/current_level.h); the decisions
// are here, once.
#pragma once

struct SolvedLevelEarns {
    int levelNumber;  // the level the selector shows after the solved one
    // The set's progress entry afterwards: raised to levelNumber when the
    // solved level was the highest open one, else as it was.
    int progress;
    bool save;  // settings.dat must keep the raised progress
};

// Solving `levelNumber` of a set whose progress entry is `progress` (any
// value for the sets without one). A replayed level earns nothing, a custom
// level moves the selector on, a random level earns nothing at all.
SolvedLevelEarns WhatSolvingEarns(int gameType, int levelType, int levelNumber, int progress);

// The progress entry of a set whose last level has been solved: solving it
// raised the entry to a level that does not exist, and the selector takes
// that step back as it finds the set finished.
int ProgressOfFinishedSet(int gameType, int levelType, int progress);

// Where the congratulations for a finished set lead: the next set at its
// first level, or the title with `levelType` the set the menus offer.
struct AfterFinishedSet {
    int levelType;
    bool toTitle;
};
AfterFinishedSet WhereFinishingLeads(int levelType);
