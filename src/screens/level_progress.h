// What solving a level earns the player, recorded in one place for every way
// the level-completed screen can end: the acknowledging press, and a window
// closed before that press (or in the very frame that solved the level).
#pragma once

// Opens the next level of the set when the solved level (LevelNumber) was the
// highest open one: Progress and LevelNumber both become the next number, and
// settings.dat is written at once, so that a killed process, a crash or a
// closed browser tab keeps it. A custom set simply moves LevelNumber on;
// random levels earn nothing.
void RecordSolvedLevel();
