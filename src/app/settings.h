// "./settings.dat": the volume, the TV picture position, the progress in the
// twelve level sets and the skin, read at start-up, written when a level
// opens and at exit.
#pragma once
#include <string>

#include "app/state.h"

// For each game type and each of tutorial, easy, medium and hard: the highest
// level number the player may play.
extern int Progress[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES];

// Without TV-out the file's TV position is kept here and written back unchanged.
extern int KeptStartScreenX, KeptStartScreenY;

void LoadSettings();

// Writes the file now, durably (the file and its folder reach the storage
// before the call returns), without the whole system's write-back: for a
// level just opened, and for the web page, which is never asked to end.
// Every progress entry written is the higher of the running game's and the
// file's as it is at that moment, so that a save never closes levels another
// copy of the game opened meanwhile (only an entry the file still holds as
// this copy last read or wrote it takes the running game's value, whatever
// it is: a finished set's step back); volume, TV position and skin are the
// running game's. Changes nothing in the running game. False, with one line
// on stderr, when nothing was written.
bool WriteSettings();
// The save at exit: WriteSettings, then sync() when it wrote the file.
void SaveSettings();

// What the file would hold for the running game as it stands (before any
// other copy's progress is taken in): the web page compares it frame by
// frame to save whatever changed.
std::string CurrentSettingsText();
