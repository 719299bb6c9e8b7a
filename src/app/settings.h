// "./settings.dat": the volume, the TV picture position, the progress in the
// twelve level sets and the skin, read at start-up and written at exit.
#pragma once
#include "app/state.h"

// For each game type and each of tutorial, easy, medium and hard: the highest
// level number the player may play.
extern int Progress[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES];

// Without TV-out the file's TV position is kept here and written back unchanged.
extern int KeptStartScreenX, KeptStartScreenY;

void LoadSettings();
void SaveSettings();
