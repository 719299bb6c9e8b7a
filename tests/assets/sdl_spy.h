// Watches calls the game makes into SDL and SDL_image, in this test program
// only: the real functions still run, the spy only records their arguments.
#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace spy {

struct ColorKeyCall {
    Uint32 flags;
    Uint32 key;
};

// The last SDL_SetColorKey call for each surface.
extern std::map<SDL_Surface *, ColorKeyCall> ColorKeys;
// Every path given to IMG_Load, in order.
extern std::vector<std::string> LoadedPaths;

void Clear();

}  // namespace spy
