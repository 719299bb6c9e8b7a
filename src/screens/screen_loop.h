// The loop every faded screen runs, written once: the work surface, the
// music, the pending input, the screen's own drawing, the fade-in and the
// presented frame, until GameState leaves the screen's state.
//
// A new screen gives three things:
//
//   void ExampleScreen()
//   {
//       RunScreenLoop(STATE_EXAMPLE, MUSIC_TITLE,
//           [](const Input &input) { if (IsBackPress(input)) GameState = STATE_TITLE; },
//           [](SDL_Surface *frame) { DrawPicture(frame, ImgTitleScreen, 0, 0); },
//           NoAfterFrame);
//   }
#pragma once
#include <SDL.h>

#include "app/state.h"
#include "assets/sound.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "screens/screen_common.h"

// For screens that play no music of their own (what plays goes on).
const int NO_MUSIC = -1;

// Starts `music` again whenever it has ended; nothing with the sound off.
void KeepMusic(int music);

// `handle(input)` for every pending input, then `draw(frame)` on the surface
// the frame is composed on. `afterFrame()` runs after each shown frame while
// the state holds; it returns true when the screen's picture changed whole
// (a new page), which then fades in afresh. A screen whose state has already
// been left on entry shows no frame at all.
//
// What these screens show follows from their inputs, their pages and the
// fade alone. So once faded in, a frame without any input and without a new
// page is not composed again: the work surface still holds it and is shown
// as it is (PresentFrame keeps the pace and does not flip it again), which is
// what makes a still screen cost next to nothing.
template <class Handle, class Draw, class AfterFrame>
void RunScreenLoop(int state, int music, Handle handle, Draw draw, AfterFrame afterFrame)
{
    SDL_Surface *work = MakeWorkSurface();
    if (GameState == state) {
        SDL_Surface *frame = FrameSurface(work);
        int fade = 0;
        bool changed = true;
        for (;;) {
            KeepMusic(music);
            Input input;
            while (ReadInput(&input)) {
                handle(input);
                changed = true;
            }
            if (changed || fade != 255) {
                draw(frame);
                FadeStep(work, &fade);
            }
            ShowFrame(work);
            changed = false;
            // A quit or a choice taken in this frame is not overruled by
            // what the screen does after it.
            if (GameState != state)
                break;
            if (afterFrame()) {
                fade = 0;
                changed = true;
            }
            if (GameState != state)
                break;
        }
    }
    FreeWorkSurface(work);
}

inline bool NoAfterFrame()
{
    return false;
}

// Pages that turn by themselves every `pageMs` milliseconds (intro, credits).
struct PagedTimer {
    int page;  // counted from 1; one past the last once the last has run out
    Uint32 pageMs;
    Uint32 pageStart;

    explicit PagedTimer(Uint32 ms) : page(1), pageMs(ms), pageStart(Ticks()) {}

    // True when the page's time ran out: `page` is then the next one.
    bool Turn()
    {
        if (Ticks() - pageStart <= pageMs)
            return false;
        page++;
        pageStart = Ticks();
        return true;
    }
};
