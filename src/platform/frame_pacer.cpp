/*
 * Times frames from a shared base, so rounding to whole milliseconds never accumulates.
 */
#include "platform/frame_pacer.h"

Uint32 FramePacer::WaitBefore(Uint32 now)
{
    if (!started_) {
        started_ = true;
        base_ = now;
        frames_ = 0;
        return 0;
    }
    frames_++;
    if (frames_ == FRAMES_PER_SECOND) {
        base_ += 1000;
        frames_ = 0;
    }
    // Frames 1, 2 and 3 fall due 16, 33 and 50 ms after base_.
    const Uint32 due = base_ + frames_ * 1000 / FRAMES_PER_SECOND;
    // Stays correct when the clock wraps.
    const Sint32 early = (Sint32)(due - now);
    const Sint32 period = (Sint32)(1000 / FRAMES_PER_SECOND);
    if (early < -period) {
        base_ = now;
        frames_ = 0;
        return 0;
    }
    return early > 0 ? (Uint32)early : 0;
}
