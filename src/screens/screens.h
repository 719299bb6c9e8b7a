// One screen function per game state. Each runs its own loop of frames and
// returns once it has set GameState to another state.
#pragma once

void IntroScreen();            // STATE_INTRO
void PlayScreen();             // STATE_GAME
void TitleScreen();            // STATE_TITLE
void LevelCompletedScreen();   // STATE_LEVEL_DONE
void LevelSelectScreen();      // STATE_LEVEL_SELECT
void CongratulationsScreen();  // STATE_CONGRATULATIONS
void CreditsScreen();          // STATE_CREDITS
void LevelTypeMenuScreen();    // STATE_LEVEL_TYPE_MENU
void GameTypeMenuScreen();     // STATE_GAME_TYPE_MENU
void NoLevelsScreen();         // STATE_NO_LEVELS
void LevelOverviewScreen();    // STATE_LEVEL_OVERVIEW
void StatisticsScreen();       // STATE_STATISTICS
