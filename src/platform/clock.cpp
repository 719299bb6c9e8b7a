/*
 * Serves time and waits from SDL, or from a counter that moves only when told.
 */
#include "platform/clock.h"

static bool virtualClock = false;
static Uint32 virtualNow = 0;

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
    // Goes back to 0 on switching off too.
    virtualNow = 0;
}

bool VirtualClockOn()
{
    return virtualClock;
}

void AdvanceClock(Uint32 ms)
{
    virtualNow += ms;
}
