// Time as the screens see it. The tests switch to a virtual clock so that
// timed pages and delays run in no real time.
#pragma once
#include <SDL.h>

Uint32 Ticks();             // milliseconds, like SDL_GetTicks
void Delay(Uint32 ms);      // like SDL_Delay; on the virtual clock it only advances time

void UseVirtualClock(bool on);  // starts the virtual clock at 0, the window shown
bool VirtualClockOn();
void AdvanceClock(Uint32 ms);   // moves the virtual clock on

// The window is hidden or minimised (SDL_APPACTIVE lost: input.cpp hears it
// from SDL), or the web page is in the background (its visibilitychange),
// and shown again. Ticks run on meanwhile; ShownTicks stand still.
void SetWindowShown(bool shown);
bool WindowShown();
// Milliseconds like Ticks, but only those while the window was shown: what
// a player's time is measured on.
Uint32 ShownTicks();

// A stopwatch on ShownTicks that can be held (while the help pages show
// over the level). It counts nothing before Start.
class Stopwatch {
public:
    void Start();
    void Hold(bool held);
    void Reset();
    bool Started() const { return started_; }
    // Milliseconds counted so far; -1 before Start.
    int Ms() const;

private:
    bool started_ = false;
    bool held_ = false;
    Uint32 since_ = 0;   // ShownTicks when it last ran on from a start or a hold
    Uint32 before_ = 0;  // what it had counted by then
};
