// The game's own frame rate: 60 frames a second on every machine, whatever
// the display's refresh rate and whether or not presenting waits for it.
// Fades, pulses and ripples count frames, so they take the same time
// everywhere only if the frames do.
#pragma once
#include <SDL.h>

const Uint32 FRAMES_PER_SECOND = 60;

// Keeps frames on a steady 60 Hz rhythm: each frame is due 1000/60 ms after
// the one before (16 or 17 ms, 1000 ms every 60 frames). A frame that comes
// late by more than a whole frame (a slow level load, a screen's own delay)
// does not make the next ones hurry to catch up: the rhythm starts afresh.
class FramePacer {
public:
    // Milliseconds to wait before presenting a frame that is ready at `now`
    // (a millisecond clock such as SDL_GetTicks).
    Uint32 WaitBefore(Uint32 now);

private:
    bool started_ = false;
    Uint32 base_ = 0;    // when frame 0 of the rhythm was due
    Uint32 frames_ = 0;  // frames since then, below 60
};
