// What the machine under the game needs to hear from it. On a desktop and on
// the handheld the game waits for its next frame itself; in a web page it
// runs inside the browser's own event loop and keeps its files in the
// browser's storage.
#pragma once

struct SDL_Surface;

// Ends every presented frame, keeping the game at 60 frames a second
// (platform/frame_pacer.h) whatever the display does. In a page it hands
// control back to the browser until the next frame is due, so that the page
// shows the picture and input arrives.
void WaitForNextFrame();

// Test seam. On the tests' virtual clock frames are not paced at all; turned
// on, WaitForNextFrame paces them on the virtual clock as it does on the real
// one (each wait moves the clock on), from a fresh rhythm, so that a test can
// time a screen with the pacer in its loop. Nothing in a page.
void PaceVirtualFrames(bool on);

// Called after the game has replaced a file it keeps between runs
// ("./settings.dat"). In a page it copies the file into the browser's
// storage at once, since a tab is closed without the game being asked to
// end; elsewhere the file is on disk already.
void KeepSavedFile(const char *path);

// A number for the picture a surface holds, where the machine can tell
// without reading its pixels: in a page every drawing on a surface gives it
// a new number, and a surface that took a plain copy of another whole one
// takes that one's number. 0 where the machine cannot tell (a desktop, the
// handheld), and PresentFrame compares the pixels instead.
unsigned SurfacePictureId(SDL_Surface *surface);

// The words of the text panel beside the board as they are now, a line each
// ("" on a screen without one), for a machine that can hand them on as text:
// the page keeps them in a live region that screen readers announce as the
// lines change. Nothing on a desktop or the handheld.
void ShowPanelText(const char *text);

// Where the frame's parts lie, for a machine that can show them apart: a
// page on a phone held upright puts the text panel's lines under the board
// instead of beside it. All in the frame's pixels; `panelX` 0 for a picture
// that is shown whole (every screen but the three with the board and its
// panel, and the help pages over any screen).
struct FrameParts {
    int panelX = 0;     // the board is the columns left of it, the panel the rest
    int firstLine = 0;  // the top of the panel's first line of text
    int lineSkip = 0;   // from one line's top to the next one's

    bool operator==(const FrameParts &o) const
    {
        return panelX == o.panelX && firstLine == o.firstLine && lineSkip == o.lineSkip;
    }
};

// Told before every frame is presented, with the parts of that frame. Nothing
// on a desktop or the handheld.
void ShowFrameParts(const FrameParts &parts);
