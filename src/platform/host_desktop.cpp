// A desktop and the handheld: SDL_Flip already gave the frame to the display,
// and the saved file is on disk.
#include "platform/host.h"

void WaitForNextFrame() {}

void KeepSavedFile(const char *) {}
