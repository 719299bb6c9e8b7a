// The keyboard stands in for the handheld's buttons and has commands of its
// own; its keys are rows of the controls table (controls.h).
#pragma once
#include <SDL.h>

#include "platform/controls.h"

// The row a key pressed with the modifiers `mod` (SDLMod) held stands for
// in the game, among the rows as the player has them (desktop_keys.h): of
// the key's rows whose modifiers are held, the one that asks for the most,
// passing over the window's own keys (IsFullscreenKey). A command's chord
// (Ctrl+Z) before the button its key stands for alone; null for "another
// key".
const Control *KeyControl(SDLKey key, int mod);

// True when the key pressed with `mod` held switches fullscreen (F11,
// Alt+Enter, or the player's KeyFullscreen): the window's key, which never
// reaches a screen.
bool IsFullscreenKey(SDLKey key, int mod);
