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

// The page's tests run in the browser, on its own clock.
void PaceVirtualFrames(bool) {}

void KeepSavedFile(const char *path)
{
    plumbix_keep_file(path);
}
