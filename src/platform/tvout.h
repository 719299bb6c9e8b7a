// The handheld's display driver can tell whether the console drives a TV.
#pragma once
#include <SDL.h>

// Fills `rect` with the physical screen's size and returns nonzero when the
// picture goes to a TV. A desktop has no TV output: the answer is 0 and the
// rectangle is the handheld's LCD, 320x240.
int QueryPhysicalScreen(SDL_Rect *rect);

// Test seam: -1 (the default) asks the platform; 0 or 1 answers for it.
extern int TvOutAnswer;
