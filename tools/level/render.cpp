#include "render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include "assets/images.h"

namespace {

// The picture in a plain 32-bit surface, magenta transparent when `keyed`:
// what the game's own loading makes of it, without needing a display.
SDL_Surface *LoadSheet(const std::string &path, bool keyed, std::string *error)
{
    SDL_Surface *loaded = IMG_Load(path.c_str());
    if (!loaded) {
        *error = path + ": cannot be loaded: " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface *plain =
        SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!plain) {
        SDL_FreeSurface(loaded);
        *error = "out of memory";
        return nullptr;
    }
    SDL_SetAlpha(loaded, 0, 255);
    SDL_BlitSurface(loaded, nullptr, plain, nullptr);
    SDL_FreeSurface(loaded);
    if (keyed)
        SDL_SetColorKey(plain, SDL_SRCCOLORKEY, SDL_MapRGB(plain->format, 255, 0, 255));
    return plain;
}

bool WritePng(SDL_Surface *picture, const std::string &path, std::string *error)
{
    cairo_surface_t *image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture->w, picture->h);
    cairo_surface_flush(image);
    unsigned char *data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    SDL_LockSurface(picture);
    for (int y = 0; y < picture->h; y++) {
        const Uint32 *from = (const Uint32 *)((const Uint8 *)picture->pixels + y * picture->pitch);
        uint32_t *to = (uint32_t *)(data + y * stride);
        for (int x = 0; x < picture->w; x++)
            to[x] = 0xFF000000u | (from[x] & 0x00FFFFFFu);
    }
    SDL_UnlockSurface(picture);
    cairo_surface_mark_dirty(image);
    const cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS) {
        *error = path + ": cannot be written: " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace

bool RenderLevel(Board *board, bool arrows, const std::string &graphicsDir, const std::string &outPng,
                 std::string *error)
{
    SDL_Surface *back = LoadSheet(graphicsDir + "/back.png", false, error);
    SDL_Surface *tubes = back ? LoadSheet(graphicsDir + "/tubes.png", true, error) : nullptr;
    SDL_Surface *water = tubes ? LoadSheet(graphicsDir + "/tubesconnected.png", true, error) : nullptr;
    SDL_Surface *arrowSheet = water && arrows ? LoadSheet(graphicsDir + "/arrows.png", true, error) : nullptr;
    bool ok = water && (!arrows || arrowSheet);
    if (ok) {
        SDL_Surface *picture =
            SDL_CreateRGBSurface(SDL_SWSURFACE, back->w, back->h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
        SDL_BlitSurface(back, nullptr, picture, nullptr);
        // The board draws through the game's picture globals.
        SDL_Surface *keptTubes = ImgTubes, *keptWater = ImgTubesConnected, *keptArrows = ImgArrows;
        ImgTubes = tubes;
        ImgTubesConnected = water;
        ImgArrows = arrowSheet;
        board->DrawTiles(picture);
        board->FlowFromSource(picture);
        if (arrows)
            board->DrawArrows(picture, -1, -1);
        ImgTubes = keptTubes;
        ImgTubesConnected = keptWater;
        ImgArrows = keptArrows;
        ok = WritePng(picture, outPng, error);
        SDL_FreeSurface(picture);
    }
    SDL_FreeSurface(back);
    SDL_FreeSurface(tubes);
    SDL_FreeSurface(water);
    SDL_FreeSurface(arrowSheet);
    return ok;
}
