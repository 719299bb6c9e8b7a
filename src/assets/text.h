// Multi-line text drawing.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

// Draws the first `length` characters of `text`, split at "\n", with the first
// line's top-left corner at (x, y); the line pitch is the font's line skip
// plus `extraSpacing`.
void DrawText(SDL_Surface *surface, TTF_Font *font, const char *text, int length,
              int x, int y, int extraSpacing, SDL_Color color);

// The lines DrawText draws, in order: the text split at "\n", each line cut
// at its 254th character, the first 100 lines only.
std::vector<std::string> TextLines(const char *text, int length);
// One line as DrawText renders it (the caller frees it); null for an empty
// line, which only takes its place, or when the font cannot render it.
SDL_Surface *RenderTextLine(TTF_Font *font, const std::string &line, SDL_Color color);
// The width and height RenderTextLine's line takes; false when the font
// cannot measure it.
bool SizeTextLine(TTF_Font *font, const std::string &line, int *w, int *h);
// Blends a rendered line onto the surface with its top-left corner at (x, y),
// as DrawText does; a null line draws nothing.
void BlitTextLine(SDL_Surface *surface, SDL_Surface *rendered, int x, int y);
