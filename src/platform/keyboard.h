// The keyboard stands in for the handheld's buttons.
#pragma once
#include <SDL.h>

// The handheld button a key stands for, or -1 for "another key".
int ButtonForKey(SDLKey key);
