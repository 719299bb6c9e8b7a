// The page's side of platform/host.h: every call goes to the JavaScript of
// sdl_web.js.
#include "platform/host.h"

#include <SDL.h>

extern "C" {
void plumbix_wait_frame();
void plumbix_keep_file(const char *path);
unsigned plumbix_picture_id(SDL_Surface *surface);
}

void WaitForNextFrame()
{
    plumbix_wait_frame();
}

void KeepSavedFile(const char *path)
{
    plumbix_keep_file(path);
}

unsigned SurfacePictureId(SDL_Surface *surface)
{
    return plumbix_picture_id(surface);
}
