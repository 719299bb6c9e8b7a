// What solving a level earns the player, recorded in one place for every way
// the level-completed screen can end: the acknowledging press, and a window
// closed before that press (or in the very frame that solved the level).
#pragma once

// Opens the next level of the set when the solved level (LevelNumber) was the
// highest open one: Progress and LevelNumber both become the next number. A
// custom set simply moves LevelNumber on; random levels earn nothing. Writes
// nothing: KeepSolvedLevel has saved the level already.
void RecordSolvedLevel();

// Writes settings.dat as RecordSolvedLevel will leave it, without changing
// anything in the running game: the level-completed screen calls it once, as
// it opens and after the winner sound has started, so that a process killed
// or a browser tab closed before the press (neither of which the game hears
// about) still keeps the level just earned. The save waits for the file and
// its folder to reach the storage, never for the whole system's write-back.
void KeepSolvedLevel();

// The count the level was solved in (-1 before a solve) and what it did to
// the level's record (RECORD_* of app/records.h), for the level-completed
// screen to show. The play screen takes the count; the level-completed screen
// offers it to the records once it has sounded the victory.
extern int SolvedMoves;
extern int SolvedRecord;
// Takes the count of a level just solved: records.dat keeps it when it is
// the level's first record or beats it.
void RecordSolvedMoves(int moves);
