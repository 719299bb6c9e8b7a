// The keyboard stands in for the handheld's buttons and has commands of its
// own; its keys are rows of the controls table (controls.h).
#pragma once
#include <SDL.h>

#include "platform/controls.h"

// The row a key pressed with the modifiers `mod` (SDLMod) held stands for
// in the game: the first of the table's rows for the key whose modifiers are
// held, passing over the window's own keys (IsFullscreenKey). A command's
// row (Ctrl+Z, Backspace, Home, ...) before the button its key stands for
// alone; null for "another key".
const Control *KeyControl(SDLKey key, int mod);

// True when the key pressed with `mod` held switches fullscreen (F11,
// Alt+Enter): the window's key, which never reaches a screen.
bool IsFullscreenKey(SDLKey key, int mod);
