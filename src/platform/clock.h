// Time as the screens see it. The tests switch to a virtual clock so that
// timed pages and delays run in no real time.
#pragma once
#include <SDL.h>

Uint32 Ticks();             // milliseconds, like SDL_GetTicks
void Delay(Uint32 ms);      // like SDL_Delay; on the virtual clock it only advances time

void UseVirtualClock(bool on);  // starts the virtual clock at 0
bool VirtualClockOn();
void AdvanceClock(Uint32 ms);   // moves the virtual clock on
