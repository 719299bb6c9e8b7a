// One pixel of a software surface as its raw value, for the code that looks
// at a sheet's pixels once when it loads (never on the web page, whose
// surfaces are canvases). The surface must be locked or need no lock.
#pragma once
#include <SDL.h>

inline Uint32 SurfacePixel(const SDL_Surface *s, int x, int y)
{
    const Uint8 *p = (const Uint8 *)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1: return *p;
    case 2: return *(const Uint16 *)p;
    case 3: return (Uint32)p[0] | (Uint32)p[1] << 8 | (Uint32)p[2] << 16;
    default: return *(const Uint32 *)p;
    }
}
