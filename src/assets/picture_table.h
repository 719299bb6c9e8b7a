// The 54 picture files of the game: the file name, the global each one
// fills and how it is prepared once loaded. The tests stand their own
// pictures in for these, so the table is theirs to read too.
#pragma once
#include <SDL.h>

#include "assets/images.h"

// How a picture is prepared once it is loaded.
enum PictureTreatment {
    KEYED_RLE,         // display format, magenta transparent, run-length accelerated (menus, cursor)
    KEYED,             // display format, magenta transparent, plain key (sheets copied from many times)
    OPAQUE,            // display format, no transparency (backgrounds)
    ALPHA,             // display format with alpha, enlarged after conversion
    ALPHA_SCALE_FIRST, // display format with alpha, enlarged before conversion
};

struct PictureFile {
    const char *file;
    SDL_Surface **image;
    PictureTreatment treatment;
};

// In load order.
extern const PictureFile PICTURE_FILES[IMAGE_COUNT];
