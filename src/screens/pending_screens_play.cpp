// Placeholders until the level selector, play and level-completed screens land.
#include <stdio.h>
#include "app/state.h"
#include "screens/screens.h"

static void Missing(const char *name) { printf("screen not built yet: %s\n", name); GameState = STATE_QUIT; }
void PlayScreen() { Missing("PlayScreen"); }
void LevelCompletedScreen() { Missing("LevelCompletedScreen"); }
void LevelSelectScreen() { Missing("LevelSelectScreen"); }
