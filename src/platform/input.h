// Every screen takes its events through PollInput, so that input from other
// devices reaches the screens in the handheld's terms.
#pragma once
#include <SDL.h>

// SDL_PollEvent, with gamepad buttons translated into the handheld's numbers.
int PollInput(SDL_Event *event);
