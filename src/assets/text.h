// Multi-line text drawing.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

// Draws the first `length` characters of `text`, split at "\n", with the first
// line's top-left corner at (x, y); the line pitch is the font's line skip
// plus `extraSpacing`.
void DrawText(SDL_Surface *surface, TTF_Font *font, const char *text, int length,
              int x, int y, int extraSpacing, SDL_Color color);
