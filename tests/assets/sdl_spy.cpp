// Link-time stand-ins for SDL_SetColorKey and IMG_Load: the game's calls land
// here first and are passed on to the real libraries. (The SDL 1.2 layer in
// use does not show the run-length flag on the surface, so the flags are
// checked where they are passed.)
#include "assets/sdl_spy.h"

#include <dlfcn.h>

#include <SDL_image.h>

namespace spy {
std::map<SDL_Surface *, ColorKeyCall> ColorKeys;
std::vector<std::string> LoadedPaths;

void Clear()
{
    ColorKeys.clear();
    LoadedPaths.clear();
}
}  // namespace spy

// IMG_Load is the only SDL_image function the game uses, so with this stand-in
// the linker may leave the library out; it is then opened here.
static void *RealFunction(const char *name, const char *library)
{
    if (void *f = dlsym(RTLD_NEXT, name))
        return f;
    void *handle = dlopen(library, RTLD_NOW | RTLD_GLOBAL);
    return handle ? dlsym(handle, name) : nullptr;
}

extern "C" int SDL_SetColorKey(SDL_Surface *surface, Uint32 flag, Uint32 key)
{
    typedef int (*Real)(SDL_Surface *, Uint32, Uint32);
    static Real real = (Real)RealFunction("SDL_SetColorKey", "libSDL-1.2.so.0");
    spy::ColorKeys[surface] = {flag, key};
    return real(surface, flag, key);
}

extern "C" SDL_Surface *IMG_Load(const char *file)
{
    typedef SDL_Surface *(*Real)(const char *);
    static Real real = (Real)RealFunction("IMG_Load", "libSDL_image-1.2.so.0");
    spy::LoadedPaths.push_back(file ? file : "");
    return real(file);
}
