// What solving a level earns the player, decided once (puzzle/progress.h)
// and recorded in one place for every way the level-completed screen can
// end: the acknowledging press, and a window closed before that press (or
// in the very frame that solved the level).
#pragma once

// Decides what the level just solved (LevelNumber of the current set) in
// `moves` earns and keeps it without changing anything in the running game:
// settings.dat is written as TakeSolvedLevel will leave it, and the count is
// offered to the records (SolvedMoves, SolvedRecord). The level-completed
// screen calls it once, as it opens and after the winner sound has started,
// so that a process killed or a browser tab closed before the press
// (neither of which the game hears about) still keeps the level just
// earned. The save waits for the file and its folder to reach the storage,
// never for the whole system's write-back.
void EarnSolvedLevel(int moves);

// Takes what EarnSolvedLevel decided: LevelNumber moves on to the next level
// where the solve earned that, and the set's progress entry with it. Writes
// nothing. Takes nothing a second time.
void TakeSolvedLevel();

// The count the level was solved in (-1 before a solve) and what it did to
// the level's record (RECORD_* of puzzle/record_rules.h), for the
// level-completed screen to show.
extern int SolvedMoves;
extern int SolvedRecord;
