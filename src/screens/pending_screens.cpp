// Placeholders until the screens land: each ends the run loudly.
#include <stdio.h>
#include "app/state.h"
#include "screens/screens.h"

// Stands in for ten screens: each function passes its name to a static helper that prints it, sets
// GameState to STATE_QUIT and returns at once, without running a loop, reading input or drawing.
static void Missing(const char *name) { printf("screen not built yet: %s\n", name); GameState = STATE_QUIT; }
void IntroScreen() { Missing("IntroScreen"); }
void PlayScreen() { Missing("PlayScreen"); }
void TitleScreen() { Missing("TitleScreen"); }
void LevelCompletedScreen() { Missing("LevelCompletedScreen"); }
void LevelSelectScreen() { Missing("LevelSelectScreen"); }
void CongratulationsScreen() { Missing("CongratulationsScreen"); }
void CreditsScreen() { Missing("CreditsScreen"); }
void LevelTypeMenuScreen() { Missing("LevelTypeMenuScreen"); }
void GameTypeMenuScreen() { Missing("GameTypeMenuScreen"); }
void NoLevelsScreen() { Missing("NoLevelsScreen"); }
