// The screen test harness: runs the real game code under SDL's dummy video
// and audio drivers in a private copy of the run directory, feeds it real SDL
// events frame by frame and captures the frames it presents.
#pragma once
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/run_dir.h"
#include "harness/temp_folder.h"

namespace harness {

// Brings the game up with its own StartUp under the dummy drivers and the
// virtual clock; false when StartUp failed. Shutdown runs the game's ShutDown.
bool StartGame();
void StopGame();

// One presented frame, read back from Buffer as 0xRRGGBB pixels.
struct Frame {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;
    Uint32 At(int x, int y) const { return pixels[(size_t)y * width + x]; }
    bool SaveBMP(const std::string &path) const;
};
Frame CaptureBuffer();
Frame CaptureScreen();
// Any surface read back the same way, whole or one pixel (0xRRGGBB).
Frame ReadSurface(SDL_Surface *surface);
Uint32 RgbAt(SDL_Surface *surface, int x, int y);

// Events scheduled for the pass of the screen loop that draws frame `frame`
// (counted from 0 within one RunScreen): they are pushed before that pass
// polls its events.
void At(int frame, const SDL_Event &event);
// `mod`: the modifiers SDL reports held with the key (KMOD_CTRL, ...).
SDL_Event KeyPress(SDLKey key, int mod = KMOD_NONE);
SDL_Event KeyRelease(SDLKey key, int mod = KMOD_NONE);
SDL_Event ButtonPress(int button);
SDL_Event ButtonRelease(int button);
SDL_Event QuitEvent();
// The mouse as SDL delivers it, at (x, y) of the video surface (the picture's
// own pixels without a TV offset). A click is the button going down (the
// game acts on that); MouseRelease is its coming up again. The wheel is
// SDL 1.2's buttons 4 (away from the player) and 5.
SDL_Event MouseMove(int x, int y);
SDL_Event MouseClick(int x, int y, int button = SDL_BUTTON_LEFT);
SDL_Event MouseRelease(int x, int y, int button = SDL_BUTTON_LEFT);
SDL_Event WheelAway(int x, int y);
SDL_Event WheelToward(int x, int y);
// A whole click, down and up, scheduled for one frame.
void ClickAt(int frame, int x, int y, int button = SDL_BUTTON_LEFT);

// Runs one screen function with GameState = state until it returns, or until
// `maxFrames` frames have been presented (the harness then sets STATE_QUIT and
// TimedOut() reports it). Every frame is captured when `capture` is true.
// The virtual clock advances `msPerFrame` after every frame.
struct RunResult {
    int frames = 0;
    bool timedOut = false;
    std::vector<Frame> captured;
    int status = 0;  // RunMain: what GameMain returned
};
RunResult RunScreen(void (*screen)(), int state, int maxFrames, bool capture = false,
                    Uint32 msPerFrame = 16);

// Runs the game's own state loop from `state`, screen after screen as the
// game does, until GameState is STATE_QUIT or `maxFrames` frames have been
// presented, counted across the screens (events are scheduled on that
// count). Keys held down stay held from one screen to the next. A frame
// callback may end the run early by setting GameState to STATE_QUIT.
RunResult RunGame(int state, int maxFrames, bool capture = false, Uint32 msPerFrame = 16);

// Runs the game's own main, GameMain, with `args` after the program's name,
// from its start-up to its shutdown, under the dummy drivers and the virtual
// clock: the game as a player starts it (`plumbix --play CODE`). Frames are
// counted and events scheduled as for RunGame, but events for frame 0 never
// arrive (SDL comes up inside); frame callbacks see the running game.
RunResult RunMain(const std::vector<std::string> &args, int maxFrames, bool capture = false,
                  Uint32 msPerFrame = 16);

// Called after every presented frame with the frame's number (from 0), for
// tests that look at the game's globals frame by frame.
void OnFrame(std::function<void(int)> callback);

// Clears scheduled events, the frame callback and SDL's event queue.
void ResetEvents();

}  // namespace harness
