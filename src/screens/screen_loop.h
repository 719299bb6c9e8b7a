// The loop every screen runs, written once: the work surface, the music, the
// pending input, the screen's own rules and drawing, the fade-in and the
// presented frame, until GameState leaves the screen's state.
//
// A new screen says what it is and gives its parts:
//
//   void ExampleScreen()
//   {
//       ScreenLoop loop(STATE_EXAMPLE, MUSIC_TITLE);
//       loop.handle = [](const Input &input) { if (IsBackPress(input)) GameState = STATE_TITLE; };
//       loop.draw = [](SDL_Surface *frame) { DrawPicture(frame, ImgTitleScreen, 0, 0); };
//       loop.Run();
//   }
#pragma once
#include <string>
#include <SDL.h>

#include <functional>

#include "app/state.h"
#include "assets/sound.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/input.h"
#include "screens/screen_common.h"

// For screens that play no music of their own (what plays goes on).
const int NO_MUSIC = -1;

// What a screen's picture does after a frame has been shown.
enum FrameChange {
    FRAME_STILL,     // nothing changes by itself: shown again as it is
    FRAME_REDRAW,    // it moves (an animation): composed afresh
    FRAME_NEW_PAGE,  // a new picture: composed afresh and faded in again
};

// What these screens show follows from their inputs, their pages and the
// fade alone. So once faded in, a frame without any input and without a
// change asked for by `afterFrame` is not composed again: the work surface
// still holds it and is shown as it is (PresentFrame keeps the pace and does
// not flip it again), which is what makes a still screen cost next to nothing.
struct ScreenLoop {
    int state;
    int music;  // kept playing while the screen runs; NO_MUSIC leaves it alone

    // A screen fades in over the last picture of the one before it, or is
    // opaque from its first frame.
    bool fadeIn = true;
    // Most screens take a frame's input before composing it. One whose every
    // frame must be seen before a press can end it takes the input after
    // showing the frame instead (and so never shows the frame after a press).
    bool inputAfterFrame = false;

    // F1 or H (or AskForHelp) shows the how-to-play and controls pages over
    // the screen, paged by a press or a click; after the last page, or on a
    // back press, the screen is as it was (whatever it holds is untouched:
    // a level in play goes on where it was).
    bool offersHelp = false;
    // Where the board and its text panel lie in the screen's frame (the
    // play screen, the selector, Level Completed: BoardAndPanelParts in
    // board_view.h); left empty, the frame is one picture. The help pages
    // over the screen are one picture all the same (platform/host.h:
    // ShowFrameParts).
    FrameParts parts;
    // Told as the help pages open over the screen (true) and close (false):
    // the play screen's time stands still meanwhile. May be left empty.
    std::function<void(bool)> helpShown;
    // Every pending input, one at a time.
    std::function<void(const Input &)> handle;
    // Once a frame is to be composed, after all of its inputs: the screen's
    // own rules (a solved board ends the play screen). May be left empty.
    std::function<void()> update;
    // Composes the frame on the surface given.
    std::function<void(SDL_Surface *)> draw;
    // After each shown frame while the state holds (a quit or a choice taken
    // in the frame is never overruled by it). May be left empty: FRAME_STILL.
    std::function<FrameChange()> afterFrame;

    ScreenLoop(int screenState, int screenMusic) : state(screenState), music(screenMusic) {}

    // Runs the screen. A screen whose state has already been left on entry
    // shows no frame at all.
    void Run();
};

// Opens the help pages of the screen running now, if it offers them (the
// title's "?" button).
void AskForHelp();

// The third help page's text: the controls the controls picture has no room
// for, a line each, their keys named as the controls table names them
// (platform/controls.h), with the keys desktop.dat changed in use
// (platform/desktop_keys.h) in place of the defaults.
std::string MoreControlsText();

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
