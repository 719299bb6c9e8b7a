// The display: the video surface, the logical picture every screen composes
// on, and the frame presentation that ends every frame.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

extern int Scale;                      // whole display scale factor, 1 for the whole run
extern int ScreenWidth, ScreenHeight;  // 320 x Scale, 240 x Scale
extern int TileWidth, TileHeight;      // 24 x Scale

extern unsigned char TvOut;            // 1 when the display reported TV-out at start-up
extern SDL_Surface *Screen;            // the video surface, written only by PresentFrame
extern SDL_Surface *Buffer;            // the logical picture, ScreenWidth x ScreenHeight
extern SDL_Surface *OutputBuffer;      // video-mode sized: black border plus Buffer
extern int StartScreenX, StartScreenY; // where Buffer sits on OutputBuffer

extern TTF_Font *SmallFont;            // "./font.ttf" at 9 x Scale points: all screen text
extern TTF_Font *BigFont;              // "./font.ttf" at 16 x Scale points: the skin banner

// Ends every frame: fills OutputBuffer black, places Buffer on it at
// (StartScreenX, StartScreenY), copies it to Screen and flips, keeping to 60
// frames a second (WaitForNextFrame in platform/host.h). A frame that looks exactly like
// the one on the screen is not copied and flipped again, so that a still
// screen costs next to nothing; the pacing holds for it all the same. On the
// virtual clock of the tests nothing waits.
void PresentFrame();

// For a frame in which nothing was drawn: Buffer still holds the picture the
// last PresentFrame showed, so unless the window asked for a redraw or the
// picture moved on the screen, nothing is composed, copied or compared; the
// frame only keeps the pace (and calls FramePresentedHook) as PresentFrame
// does. Otherwise it is PresentFrame.
void PresentUnchangedFrame();

// How many frames have really reached the screen (flipped) in this run.
Uint32 FramesShown();

// Called at the end of every PresentFrame when set. The screen tests use it to
// capture frames and to feed the events of the next frame.
extern void (*FramePresentedHook)();
