// Placeholders until the menus, intro, credits and notices land.
#include <stdio.h>
#include "app/state.h"
#include "screens/screens.h"

// Stands in for the seven screens outside level selection and play; each prints its name and sets
// GameState to STATE_QUIT, through a helper that is static and so private to this source.
static void Missing(const char *name) { printf("screen not built yet: %s\n", name); GameState = STATE_QUIT; }
void IntroScreen() { Missing("IntroScreen"); }
void TitleScreen() { Missing("TitleScreen"); }
void CongratulationsScreen() { Missing("CongratulationsScreen"); }
void CreditsScreen() { Missing("CreditsScreen"); }
void LevelTypeMenuScreen() { Missing("LevelTypeMenuScreen"); }
void GameTypeMenuScreen() { Missing("GameTypeMenuScreen"); }
void NoLevelsScreen() { Missing("NoLevelsScreen"); }
