/*
 * Drives the game one presented frame at a time. Run installs FrameHook, which captures the
 * picture, calls the test back, moves the clock on and pushes the events due for the next frame,
 * so the game's own loop sets the pace. Events queued with At are dropped when a run ends, while
 * the frame callback stays until it is replaced or ResetEvents clears it. All of this state is
 * shared at file level, so runs cannot overlap. RunScreen and RunGame count on StartGame having
 * been called, whereas RunMain does that preparation itself and leaves the start-up to GameMain.
 */
#include "harness/harness.h"
#include "harness/temp_folder.h"

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>

#include "display/display.h"
#include "app/game.h"
#include "app/state.h"
#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"

namespace harness {

namespace {

// Keyed by frame number. The map's ascending order is what lets ReleaseTaps search from one frame
// onward.
std::map<int, std::vector<SDL_Event>> scheduled;
std::function<void(int)> frameCallback;
int frameNumber = 0;
int frameLimit = 0;
bool timedOut = false;
bool captureFrames = false;
Uint32 frameStep = 16;
// Points into the result of the run in progress and is null between runs.
std::vector<Frame> *capturedFrames = nullptr;

// A direction that the game makes step again while it is held: the arrow
// keys, and the d-pad of the handheld or of a standard-layout pad.
bool IsDirectionPress(const SDL_Event &e)
{
    if (e.type == SDL_KEYDOWN)
        return e.key.keysym.sym == SDLK_UP || e.key.keysym.sym == SDLK_DOWN || e.key.keysym.sym == SDLK_LEFT ||
               e.key.keysym.sym == SDLK_RIGHT;
    if (e.type != SDL_JOYBUTTONDOWN)
        return false;
    // The open pad decides how button numbers are read, so this must be asked before comparing
    // them.
    if (StandardPadOpen())
        return e.jbutton.button >= PAD_DPAD_UP && e.jbutton.button <= PAD_DPAD_RIGHT;
    return e.jbutton.button <= BUTTON_UP_RIGHT;
}

bool Releases(const SDL_Event &up, const SDL_Event &down)
{
    // The caller passes only direction presses as `down`, so whatever is not a key is a joystick
    // button.
    if (down.type == SDL_KEYDOWN)
        return up.type == SDL_KEYUP && up.key.keysym.sym == down.key.keysym.sym;
    return up.type == SDL_JOYBUTTONUP && up.jbutton.button == down.jbutton.button;
}

// A scheduled direction press whose release the test does not schedule is
// a tap: it comes up on the next frame, as a real key let go of at once
// does, instead of being held and stepping again.
void ReleaseTaps(int frame, const std::vector<SDL_Event> &events)
{
    for (size_t i = 0; i < events.size(); i++) {
        if (!IsDirectionPress(events[i]))
            continue;
        bool released = false;
        for (auto it = scheduled.find(frame); it != scheduled.end() && !released; ++it) {
            // Within the press's own frame only later events can release it; an earlier one
            // belongs to a previous press. A press at index 2 of frame 5 is searched for from
            // index 3 there, and from index 0 in frame 6 onward.
            const size_t from = it->first == frame ? i + 1 : 0;
            for (size_t j = from; j < it->second.size() && !released; j++)
                released = Releases(it->second[j], events[i]);
        }
        if (released)
            continue;
        SDL_Event up = events[i];
        if (up.type == SDL_KEYDOWN) {
            up.type = SDL_KEYUP;
            up.key.state = SDL_RELEASED;
        } else {
            up.type = SDL_JOYBUTTONUP;
            up.jbutton.state = SDL_RELEASED;
        }
        // The made-up release joins the schedule, so a second press of the same key in this frame
        // finds it and adds no other. It follows whatever the test itself scheduled for the next
        // frame.
        scheduled[frame + 1].push_back(up);
    }
}

void PushScheduled(int frame)
{
    auto it = scheduled.find(frame);
    if (it == scheduled.end())
        return;
    const std::vector<SDL_Event> events = it->second;
    ReleaseTaps(frame, events);
    for (SDL_Event event : events)
        SDL_PushEvent(&event);
}

void FrameHook()
{
    // The picture is taken before the callback runs, so nothing the callback draws or changes
    // shows up in the capture.
    if (captureFrames && capturedFrames)
        capturedFrames->push_back(CaptureBuffer());
    if (frameCallback)
        frameCallback(frameNumber);
    AdvanceClock(frameStep);
    frameNumber++;
    // With a limit of 3, frames 0, 1 and 2 are presented; after frame 2 the count reaches 3, the
    // state becomes STATE_QUIT and no more events are pushed.
    if (frameNumber >= frameLimit) {
        timedOut = true;
        GameState = STATE_QUIT;
        return;
    }
    PushScheduled(frameNumber);
}

}  // namespace

namespace {

// The pixel at (x, y) of a locked surface, whatever its depth, as 0xRRGGBB.
Uint32 RgbOfLocked(SDL_Surface *surface, int x, int y)
{
    const int bpp = surface->format->BytesPerPixel;
    // Rows are found through the pitch, in bytes, because a surface may pad them beyond width
    // times pixel size.
    const Uint8 *p = (const Uint8 *)surface->pixels + y * surface->pitch + x * bpp;
    Uint32 value = 0;
    switch (bpp) {
    case 1: value = *p; break;
    case 2: value = *(const Uint16 *)p; break;
    case 3: value = p[0] | (p[1] << 8) | (p[2] << 16); break;
    default: value = *(const Uint32 *)p; break;
    }
    Uint8 r, g, b;
    // SDL decodes the raw value through the format, which also covers palette surfaces, so
    // captures from different depths can be compared.
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
}

}  // namespace

Frame ReadSurface(SDL_Surface *surface)
{
    Frame frame;
    // A missing surface gives an empty frame, 0 by 0 with no pixels.
    if (!surface)
        return frame;
    frame.width = surface->w;
    frame.height = surface->h;
    frame.pixels.resize((size_t)surface->w * surface->h);
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; y++)
        for (int x = 0; x < surface->w; x++)
            frame.pixels[(size_t)y * surface->w + x] = RgbOfLocked(surface, x, y);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return frame;
}

// The caller keeps (x, y) inside a surface that is not null; neither is checked here.
Uint32 RgbAt(SDL_Surface *surface, int x, int y)
{
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    const Uint32 rgb = RgbOfLocked(surface, x, y);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return rgb;
}

namespace {

// What the game's globals and the drivers are as a program starts.
void PrepareStart()
{
    // The final 0 keeps a driver already named in the environment, so a run can be pointed at
    // another one from outside.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    UseVirtualClock(true);
    GameState = STATE_INTRO;
    GameType = GAME_ROTATING;
    LevelType = LEVEL_TUTORIAL;
    LevelNumber = 1;
    fflush(stdout);
}

}  // namespace

bool StartGame()
{
    // SDL reads the driver variables when it starts, so they have to be set before StartUp.
    PrepareStart();
    return StartUp();
}

void StopGame()
{
    // Emptying the queue polls SDL, so it is done before the shutdown.
    ResetEvents();
    ShutDown();
}

bool Frame::SaveBMP(const std::string &path) const
{
    // The masks match the 0xRRGGBB layout of `pixels`, so rows can be copied without conversion;
    // each goes separately because the surface's pitch may be wider.
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xff0000, 0xff00, 0xff, 0);
    if (!s)
        return false;
    for (int y = 0; y < height; y++)
        memcpy((Uint8 *)s->pixels + y * s->pitch, &pixels[(size_t)y * width], width * 4);
    bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

Frame CaptureBuffer()
{
    return ReadSurface(Buffer);
}

Frame CaptureScreen()
{
    return ReadSurface(Screen);
}

void At(int frame, const SDL_Event &event)
{
    scheduled[frame].push_back(event);
}

SDL_Event KeyPress(SDLKey key, int mod)
{
    SDL_Event e;
    // Zeroing the whole event leaves the fields not set below at 0 instead of stack contents.
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = (SDLMod)mod;
    return e;
}

SDL_Event KeyRelease(SDLKey key, int mod)
{
    // Built from the press so that both carry the same key, which is what Releases matches on.
    SDL_Event e = KeyPress(key, mod);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    return e;
}

SDL_Event ButtonPress(int button)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.which = 0;
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = SDL_PRESSED;
    return e;
}

SDL_Event ButtonRelease(int button)
{
    SDL_Event e = ButtonPress(button);
    e.type = SDL_JOYBUTTONUP;
    e.jbutton.state = SDL_RELEASED;
    return e;
}

SDL_Event QuitEvent()
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    return e;
}

SDL_Event MouseMove(int x, int y)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = (Uint16)x;
    e.motion.y = (Uint16)y;
    // Real motion always moves: a resting pointer reports none.
    e.motion.xrel = 1;
    e.motion.yrel = 1;
    return e;
}

SDL_Event MouseClick(int x, int y, int button)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = (Uint8)button;
    e.button.state = SDL_PRESSED;
    e.button.x = (Uint16)x;
    e.button.y = (Uint16)y;
    return e;
}

SDL_Event MouseRelease(int x, int y, int button)
{
    SDL_Event e = MouseClick(x, y, button);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    return e;
}

SDL_Event WheelAway(int x, int y)
{
    return MouseClick(x, y, SDL_BUTTON_WHEELUP);
}

SDL_Event WheelToward(int x, int y)
{
    return MouseClick(x, y, SDL_BUTTON_WHEELDOWN);
}

void ClickAt(int frame, int x, int y, int button)
{
    At(frame, MouseClick(x, y, button));
    At(frame, MouseRelease(x, y, button));
}

void OnFrame(std::function<void(int)> callback)
{
    frameCallback = std::move(callback);
}

void ResetEvents()
{
    scheduled.clear();
    frameCallback = nullptr;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

namespace {

RunResult Run(const std::function<void()> &run, int state, int maxFrames, bool capture, Uint32 msPerFrame)
{
    RunResult result;
    frameNumber = 0;
    frameLimit = maxFrames;
    timedOut = false;
    captureFrames = capture;
    frameStep = msPerFrame;
    capturedFrames = &result.captured;
    FramePresentedHook = FrameHook;
    // Nothing is held down from an earlier run: each starts from keys at rest.
    LetGoOfDirections();
    // Frame 0's events go in before the screen starts, since FrameHook pushes only from frame 1
    // onward.
    PushScheduled(0);
    GameState = state;
    run();
    FramePresentedHook = nullptr;
    capturedFrames = nullptr;
    result.frames = frameNumber;
    result.timedOut = timedOut;
    // Events for frames this run never reached must not turn up in the next one.
    scheduled.clear();
    return result;
}

}  // namespace

RunResult RunScreen(void (*screen)(), int state, int maxFrames, bool capture, Uint32 msPerFrame)
{
    return Run(screen, state, maxFrames, capture, msPerFrame);
}

RunResult RunGame(int state, int maxFrames, bool capture, Uint32 msPerFrame)
{
    return Run(RunStateLoop, state, maxFrames, capture, msPerFrame);
}

RunResult RunMain(const std::vector<std::string> &args, int maxFrames, bool capture, Uint32 msPerFrame)
{
    PrepareStart();
    std::vector<std::string> words = {"plumbix"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    // These pointers lead into the strings of `words`, which must stay unchanged until GameMain
    // returns.
    for (std::string &word : words)
        argv.push_back(&word[0]);
    // The closing null follows the convention for main and is not counted: two arguments give an
    // argc of 3 and four entries here.
    argv.push_back(nullptr);
    int status = 0;
    RunResult result = Run([&] { status = GameMain((int)words.size(), argv.data()); }, STATE_INTRO, maxFrames,
                           capture, msPerFrame);
    result.status = status;
    return result;
}

}  // namespace harness
