/*
 * Keeps a ledger of surfaces by pointer. Each making wrapper runs the real function first and
 * passes its result through Made, which adds the pointer to the live set and raises a running
 * total; the freeing wrapper takes the pointer out before the real free. LiveSurfaces is therefore
 * the size of the set and can fall again, while MadeSurfaces only grows.
 */
#include "surface_count.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_rotozoom.h>
#include <SDL_ttf.h>

#include <unordered_set>

namespace {

std::unordered_set<SDL_Surface *> &Live()
{
    // Built on first use, so a surface made while another file's globals are still being
    // constructed finds a working set.
    static std::unordered_set<SDL_Surface *> live;
    return live;
}
long made = 0;

SDL_Surface *Made(SDL_Surface *surface)
{
    // A failed call gives null, which is handed back uncounted, so the caller's own error path
    // still sees it.
    if (surface) {
        Live().insert(surface);
        // Making one surface, freeing it and making another leaves 1 live but 2 made, even if both
        // got the same address.
        made++;
    }
    return surface;
}

}  // namespace

int LiveSurfaces()
{
    return (int)Live().size();
}

long MadeSurfaces()
{
    return made;
}

extern "C" {

SDL_Surface *__real_SDL_CreateRGBSurface(Uint32, int, int, int, Uint32, Uint32, Uint32, Uint32);
SDL_Surface *__real_SDL_DisplayFormat(SDL_Surface *);
SDL_Surface *__real_SDL_DisplayFormatAlpha(SDL_Surface *);
SDL_Surface *__real_SDL_ConvertSurface(SDL_Surface *, SDL_PixelFormat *, Uint32);
SDL_Surface *__real_IMG_Load(const char *);
SDL_Surface *__real_TTF_RenderText_Blended(TTF_Font *, const char *, SDL_Color);
SDL_Surface *__real_zoomSurface(SDL_Surface *, double, double, int);
void __real_SDL_FreeSurface(SDL_Surface *);

SDL_Surface *__wrap_SDL_CreateRGBSurface(Uint32 flags, int w, int h, int depth, Uint32 r, Uint32 g, Uint32 b,
                                         Uint32 a)
{
    return Made(__real_SDL_CreateRGBSurface(flags, w, h, depth, r, g, b, a));
}

SDL_Surface *__wrap_SDL_DisplayFormat(SDL_Surface *surface)
{
    return Made(__real_SDL_DisplayFormat(surface));
}

SDL_Surface *__wrap_SDL_DisplayFormatAlpha(SDL_Surface *surface)
{
    return Made(__real_SDL_DisplayFormatAlpha(surface));
}

SDL_Surface *__wrap_SDL_ConvertSurface(SDL_Surface *surface, SDL_PixelFormat *format, Uint32 flags)
{
    return Made(__real_SDL_ConvertSurface(surface, format, flags));
}

SDL_Surface *__wrap_IMG_Load(const char *file)
{
    return Made(__real_IMG_Load(file));
}

SDL_Surface *__wrap_TTF_RenderText_Blended(TTF_Font *font, const char *text, SDL_Color color)
{
    return Made(__real_TTF_RenderText_Blended(font, text, color));
}

SDL_Surface *__wrap_zoomSurface(SDL_Surface *surface, double zoomx, double zoomy, int smooth)
{
    return Made(__real_zoomSurface(surface, zoomx, zoomy, smooth));
}

// Surfaces SDL made itself (the video surface) are not counted, and freeing
// them leaves the count alone.
void __wrap_SDL_FreeSurface(SDL_Surface *surface)
{
    if (surface)
        Live().erase(surface);
    __real_SDL_FreeSurface(surface);
}

}  // extern "C"
