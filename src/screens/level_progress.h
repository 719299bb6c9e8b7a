// What solving a level earns the player, decided once (puzzle/progress.h)
// and recorded in one place for every way the level-completed screen can
// end: the acknowledging press, and a window closed before that press (or
// in the very frame that solved the level).
#pragma once

// Decides what the level just solved (LevelNumber of the current set) in
// `moves` earns, and takes the count as the level's record in the running
// game when it is the first or beats it (SolvedMoves, SolvedRecord), for
// the level-completed panel to show. A solve that took `hints` (> 0) opens
// what any solve opens but is no record: the count is not all the player's.
// Writes nothing and changes neither the level nor the progress:
// KeepSolvedLevel saves, TakeSolvedLevel takes.
void EarnSolvedLevel(int moves, int hints = 0);

// Writes settings.dat as TakeSolvedLevel will leave it, without changing
// anything in the running game, and records.dat with the record
// EarnSolvedLevel took: the level-completed screen calls it once its first
// frame is shown (the saves wait for the file and its folder to reach the
// storage, which on a handheld's card can take longer than many frames, and
// the letters must not wait), or as it ends without one, and always before
// TakeSolvedLevel; the play screen calls it when the window closes in the
// solving frame. So a process killed or a browser tab closed before the
// press (neither of which the game hears about) still keeps the level just
// earned. Never the whole system's write-back.
void KeepSolvedLevel();

// Takes what EarnSolvedLevel decided: LevelNumber moves on to the next level
// where the solve earned that, and the set's progress entry with it. Writes
// nothing. Takes nothing a second time.
void TakeSolvedLevel();

// The count the level was solved in (-1 before a solve) and what it did to
// the level's record (RECORD_* of puzzle/record_rules.h), for the
// level-completed screen to show.
extern int SolvedMoves;
extern int SolvedRecord;
// The hints the level was solved with (play counts every hint given, an
// undone one too: it was still seen), for the panel and the record rule.
extern int SolvedHints;
