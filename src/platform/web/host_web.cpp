// The page's side of platform/host.h: both calls go to the JavaScript of
// sdl_web.js.
#include "platform/host.h"

extern "C" {
void plumbix_wait_frame();
void plumbix_keep_file(const char *path);
}

void WaitForNextFrame()
{
    plumbix_wait_frame();
}

void KeepSavedFile(const char *path)
{
    plumbix_keep_file(path);
}
