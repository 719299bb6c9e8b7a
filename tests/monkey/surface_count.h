// Counts the surfaces the game makes and frees. The program is linked with
// the linker's --wrap for every call of the game that makes a surface and for
// SDL_FreeSurface (see extra.cmake), so each call passes through here first.
#pragma once

// Surfaces made by the game's calls and not freed yet.
int LiveSurfaces();
// Surfaces made since the program started (all kinds together).
long MadeSurfaces();
