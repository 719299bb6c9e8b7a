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
// anything in the running game, and records.dat with the record
// RecordSolvedMoves took: the level-completed screen calls it once its first
// frame is shown (the saves wait for the file and its folder to reach the
// storage, which on a handheld's card can take longer than many frames, and
// the letters must not wait), or as it ends without one, and always before
// RecordSolvedLevel; the play screen calls it when the window closes in the
// solving frame. So a process killed or a browser tab closed before the
// press (neither of which the game hears about) still keeps the level just
// earned. Never the whole system's write-back.
void KeepSolvedLevel();

// The count the level was solved in (-1 before a solve) and what it did to
// the level's record (RECORD_* of app/records.h), for the level-completed
// screen to show. The play screen takes the count; the level-completed screen
// offers it to the records once it has sounded the victory.
extern int SolvedMoves;
extern int SolvedRecord;
// Takes the count of a level just solved: the running game keeps it as the
// level's record when it is the first or beats it. Writes nothing:
// KeepSolvedLevel does.
void RecordSolvedMoves(int moves);
