#include "platform/clock.h"

static bool virtualClock = false;
static Uint32 virtualNow = 0;

// The time the window was hidden, up to the last time it was shown again,
// and since when it is hidden now.
static bool windowHidden = false;
static Uint32 hiddenSince = 0;
static Uint32 hiddenBefore = 0;

Uint32 Ticks()
{
    return virtualClock ? virtualNow : SDL_GetTicks();
}

void Delay(Uint32 ms)
{
    if (virtualClock)
        virtualNow += ms;
    else
        SDL_Delay(ms);
}

void UseVirtualClock(bool on)
{
    virtualClock = on;
    virtualNow = 0;
    windowHidden = false;
    hiddenSince = hiddenBefore = 0;
}

bool VirtualClockOn()
{
    return virtualClock;
}

void AdvanceClock(Uint32 ms)
{
    virtualNow += ms;
}

void SetWindowShown(bool shown)
{
    if (shown == !windowHidden)
        return;
    if (shown)
        hiddenBefore += Ticks() - hiddenSince;
    else
        hiddenSince = Ticks();
    windowHidden = !shown;
}

bool WindowShown()
{
    return !windowHidden;
}

Uint32 ShownTicks()
{
    const Uint32 hidden = hiddenBefore + (windowHidden ? Ticks() - hiddenSince : 0);
    return Ticks() - hidden;
}

void Stopwatch::Start()
{
    started_ = true;
    held_ = false;
    since_ = ShownTicks();
    before_ = 0;
}

void Stopwatch::Hold(bool held)
{
    if (!started_ || held == held_)
        return;
    if (held)
        before_ += ShownTicks() - since_;
    else
        since_ = ShownTicks();
    held_ = held;
}

void Stopwatch::Reset()
{
    started_ = held_ = false;
    since_ = before_ = 0;
}

int Stopwatch::Ms() const
{
    if (!started_)
        return -1;
    const Uint32 ms = before_ + (held_ ? 0 : ShownTicks() - since_);
    // A level left in play for weeks still counts what a record can hold.
    return ms > 999999999u ? 999999999 : (int)ms;
}
