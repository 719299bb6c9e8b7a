// ScaleSurface in the page: the browser's surfaces are canvases, which copy
// themselves enlarged (nearest neighbour, transparency included) without a
// trip through wasm memory. SDL's pixel format there has no colour key field
// for the desktop version to copy.
#include "assets/images.h"

extern "C" SDL_Surface *plumbix_scale_surface(SDL_Surface *source, int factor);

SDL_Surface *ScaleSurface(SDL_Surface *source, int factor)
{
    if (!source || factor < 1)
        return nullptr;
    return plumbix_scale_surface(source, factor);
}
