// Whole-factor nearest-neighbour enlargement of a picture, for displays that
// run the game at a larger scale.
#include <string.h>

#include "assets/images.h"

// Widens each source row once, then repeats the finished row below itself. The caller owns the
// returned surface, and the source is not freed; a factor of 1 gives a plain copy.
SDL_Surface *ScaleSurface(SDL_Surface *source, int factor)
{
    if (!source || factor < 1)
        return nullptr;
    const SDL_PixelFormat *format = source->format;
    SDL_Surface *result = SDL_CreateRGBSurface(SDL_HWSURFACE, source->w * factor, source->h * factor,
                                               format->BitsPerPixel, format->Rmask, format->Gmask,
                                               format->Bmask, format->Amask);
    if (!result)
        return nullptr;
    // A palette picture keeps its colours, and a keyed one its transparent colour.
    if (format->palette && result->format->palette)
        SDL_SetColors(result, format->palette->colors, 0, format->palette->ncolors);
    // The raw key value stays valid because the result has the same depth and masks.
    if (source->flags & SDL_SRCCOLORKEY)
        SDL_SetColorKey(result, SDL_SRCCOLORKEY, format->colorkey);

    const bool lockSource = SDL_MUSTLOCK(source);
    const bool lockResult = SDL_MUSTLOCK(result);
    if (lockSource)
        SDL_LockSurface(source);
    if (lockResult)
        SDL_LockSurface(result);

    const int bytes = format->BytesPerPixel;
    // Counts visible pixels only, as pitch may include padding.
    const size_t resultRowBytes = (size_t)result->w * bytes;
    for (int y = 0; y < source->h; y++) {
        const Uint8 *from = (const Uint8 *)source->pixels + (size_t)y * source->pitch;
        // With a factor of 3, source row 2 fills result rows 6, 7 and 8, and this points at row 6.
        Uint8 *to = (Uint8 *)result->pixels + (size_t)y * factor * result->pitch;
        for (int x = 0; x < source->w; x++) {
            for (int copy = 0; copy < factor; copy++)
                memcpy(to + ((size_t)x * factor + copy) * bytes, from + (size_t)x * bytes, bytes);
        }
        // Starts at 1 because row 0 of the block is the one just written.
        for (int row = 1; row < factor; row++)
            memcpy(to + (size_t)row * result->pitch, to, resultRowBytes);
    }

    if (lockResult)
        SDL_UnlockSurface(result);
    if (lockSource)
        SDL_UnlockSurface(source);
    return result;
}
