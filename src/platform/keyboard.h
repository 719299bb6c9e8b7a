// The keyboard stands in for the handheld's buttons.
#pragma once
#include <SDL.h>

// The handheld button a key stands for, or -1 for "another key".
int ButtonForKey(SDLKey key);

// COMMAND_* (platform/input.h) of a key that stands for no button but has a
// meaning of its own on one screen; COMMAND_NONE for the others.
int CommandForKey(SDLKey key);

// COMMAND_* of a key pressed with the modifiers `mod` (SDLMod) when that
// combination is one of the game's commands (Ctrl+Z, Backspace, R, ...),
// COMMAND_NONE otherwise: the key then stands for its button, if any.
int ChordCommand(SDLKey key, int mod);
