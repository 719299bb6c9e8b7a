// Start-up, the state loop and shutdown of the whole program.
#pragma once
#include <SDL.h>

class Board;

extern SDL_Joystick *Joystick;  // joystick 0: the handheld's buttons (null when playing on the keyboard alone)
extern Board *GameBoard;        // the one puzzle board, alive from start-up to shutdown

// Start-up steps: seeds rand, brings up SDL, the display, joystick, audio and
// fonts, then the skins, settings, sounds, pictures and the board. Prints
// its messages on standard output. False when a step failed; everything it
// set up is released again by then.
bool StartUp();

// Shutdown in its fixed order: board, pictures, sounds, settings, audio,
// fonts, joystick, surfaces, SDL.
void ShutDown();

// The whole program: StartUp, the state loop, ShutDown. The program's exit
// status: EXIT_FAILURE when StartUp failed (its one line printed), else 0.
// `--play CODE` (a level code, "daily", "daily-both", "daily-2026-12-18",
// ...: puzzle/play_request.h) opens that level in play instead of the intro;
// one that names no level is named in one line on standard error, and the
// game ends with EXIT_FAILURE before it opens a window. The panels name the
// keyboard's controls from the start, the buttons' with `--buttons` (the
// handheld's and the port's launchers), a touch screen's with `--touch`
// (the web page on one), until the player uses another device. `--stats`
// prints the player's statistics (app/statistics.h) as plain text on
// standard output and ends with status 0 before any window opens.
int GameMain(int argc = 0, char **argv = nullptr);
