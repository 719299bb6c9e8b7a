// A desktop and the handheld: the game paces its own frames, and the saved
// file is on disk.
#include "platform/host.h"

#include "platform/clock.h"
#include "platform/frame_pacer.h"

namespace {

FramePacer pacer;
bool paceVirtualFrames = false;

}  // namespace

void WaitForNextFrame()
{
    // The tests' virtual clock stands still while a frame is made: waiting
    // on it would only move it on and change every timed page.
    if (VirtualClockOn() && !paceVirtualFrames)
        return;
    const Uint32 wait = pacer.WaitBefore(Ticks());
    if (wait > 0)
        Delay(wait);
}

void PaceVirtualFrames(bool on)
{
    paceVirtualFrames = on;
    pacer = FramePacer();
}

void KeepSavedFile(const char *) {}

void ShowPanelText(const char *) {}

void ShowFrameParts(const FrameParts &) {}

unsigned SurfacePictureId(SDL_Surface *)
{
    return 0;
}
