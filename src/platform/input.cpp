#include "platform/input.h"

#include <string.h>

#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/fullscreen.h"
#include "platform/keyboard.h"
#include "platform/pad_mapping.h"

namespace {

int lastDevice = DEVICE_BUTTONS;
bool touchScreen = false;  // the web page's picture is on a touch screen
int pictureX = 0, pictureY = 0, pictureScale = 1;
bool redrawRequested = false;
// A chord switched fullscreen (Alt+Enter): its key coming up afterwards is
// part of the chord, not a release of the button the key stands for alone.
int swallowReleaseOf = SDLK_UNKNOWN;
bool cursorShown = false;

// The direction held down last, which steps again while it stays down.
struct HeldDirection {
    int button = -1;  // BUTTON_UP .. BUTTON_UP_RIGHT; -1 when none is held
    int device = DEVICE_BUTTONS;
    Uint32 next = 0;  // when it steps again
} held;

// START while it is down: a tap when let go of soon, a hold (a hint in
// play) once down START_HOLD_MS.
struct HeldStart {
    bool down = false;  // pressed since the screen opened, and not yet let go of
    bool held = false;  // its hold has come
    int device = DEVICE_BUTTONS;
    Uint32 since = 0;
} start;

// Keys that went down as a command (Ctrl+Z): their release is no button's.
bool downAsCommand[KEY_CODES_END];

bool IsDirection(int button)
{
    return button >= BUTTON_UP && button <= BUTTON_UP_RIGHT;
}

// Follows the presses and releases of directions for the repeat.
void FollowDirection(const Input &input)
{
    if (input.kind == INPUT_PRESS && IsDirection(input.button)) {
        held.button = input.button;
        held.device = input.device;
        held.next = Ticks() + REPEAT_DELAY_MS;
    } else if (input.kind == INPUT_RELEASE && input.button == held.button) {
        held.button = -1;
    }
}

// Follows START: a release that ends a short press is a tap.
void FollowStart(Input *input)
{
    if (input->kind == INPUT_PRESS && input->button == BUTTON_START && !input->repeat) {
        start.down = true;
        start.held = false;
        start.device = input->device;
        start.since = Ticks();
    } else if (input->kind == INPUT_RELEASE && input->button == BUTTON_START) {
        input->tap = start.down && !start.held;
        start.down = false;
    }
}

// START's hold once it is due: COMMAND_HINT, once a press.
bool HoldDue(Input *input)
{
    if (!start.down || start.held || Ticks() - start.since < START_HOLD_MS)
        return false;
    start.held = true;
    input->kind = INPUT_OTHER_KEY;
    input->button = -1;
    input->device = start.device;
    input->x = input->y = -1;
    input->command = COMMAND_HINT;
    input->repeat = true;  // no new press: "any key" screens do not take it
    input->tap = false;
    return true;
}

// The held direction's next step when it is due. A late frame does not
// bring a burst of steps to catch up: the pace starts again from now.
bool RepeatDue(Input *input)
{
    if (held.button < 0)
        return false;
    const Uint32 now = Ticks();
    if ((Sint32)(now - held.next) < 0)
        return false;
    held.next = (Sint32)(now - held.next) >= (Sint32)REPEAT_EVERY_MS ? now + REPEAT_EVERY_MS
                                                                       : held.next + REPEAT_EVERY_MS;
    input->kind = INPUT_PRESS;
    input->button = held.button;
    input->device = held.device;
    input->x = input->y = -1;
    input->command = COMMAND_NONE;
    input->repeat = true;
    input->tap = false;
    return true;
}

// Rounds toward minus infinity, so that a place left of or above the picture
// (on a TV's border) never counts as its first column or row.
int FloorDiv(int value, int divisor)
{
    int q = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0)))
        q--;
    return q;
}

void PlaceInPicture(int screenX, int screenY, Input *input)
{
    const int scale = pictureScale > 0 ? pictureScale : 1;
    input->x = FloorDiv(screenX - pictureX, scale);
    input->y = FloorDiv(screenY - pictureY, scale);
}

// The system pointer shows while the mouse is in use and hides again when
// the player goes back to the keys or the pad, whose frames it would only
// clutter (the game starts with it hidden).
void ShowPointer(bool show)
{
    if (show == cursorShown)
        return;
    cursorShown = show;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool IsAltKey(SDLKey key)
{
    return key == SDLK_LALT || key == SDLK_RALT || key == SDLK_LMETA || key == SDLK_RMETA ||
           key == SDLK_LSUPER || key == SDLK_RSUPER || key == SDLK_MODE;
}

// F11 and Alt+Enter belong to the window, not to the game: true when the key
// event was one of them (or the Alt key on its own) and has been dealt with.
bool HandleWindowKey(const SDL_KeyboardEvent &key)
{
    const SDLKey sym = key.keysym.sym;
    if (IsAltKey(sym))
        return true;
    if (key.type == SDL_KEYUP) {
        if (sym != SDLK_UNKNOWN && sym == swallowReleaseOf) {
            swallowReleaseOf = SDLK_UNKNOWN;
            return true;
        }
        // F11's release is the window's too; Return's is B's unless its
        // press switched (below).
        return IsFullscreenKey(sym, KMOD_NONE);
    }
    if (IsFullscreenKey(sym, key.keysym.mod)) {
        ToggleFullscreen();
        RequestRedraw();
        swallowReleaseOf = IsFullscreenKey(sym, KMOD_NONE) ? SDLK_UNKNOWN : sym;
        return true;
    }
    return false;
}

bool TranslateKey(const SDL_KeyboardEvent &key, Input *input)
{
    if (HandleWindowKey(key))
        return false;
    const SDLKey sym = key.keysym.sym;
    // The keys the web page's own buttons send on a touch screen are the
    // finger's, not a keyboard's: the panels go on naming taps.
    input->device = touchScreen && PageButtonSends(sym) ? DEVICE_TOUCH : DEVICE_KEYBOARD;
    const bool known = (int)sym >= 0 && (int)sym < KEY_CODES_END;
    if (key.type == SDL_KEYUP && known && downAsCommand[sym]) {
        downAsCommand[sym] = false;
        return false;
    }
    const Control *control = KeyControl(sym, key.keysym.mod);
    if (!control || control->command != COMMAND_NONE) {
        // A command, or "another key": only a key going down is either. A
        // command's key is no button until it has come up (Ctrl let go of
        // before Z: Z's release is still the undo's).
        if (control && known)
            downAsCommand[sym] = true;
        input->kind = INPUT_OTHER_KEY;
        input->command = control ? control->command : COMMAND_NONE;
        return key.type == SDL_KEYDOWN;
    }
    input->kind = key.type == SDL_KEYDOWN ? INPUT_PRESS : INPUT_RELEASE;
    input->button = control->button;
    return true;
}

bool TranslateMouseButton(const SDL_MouseButtonEvent &mouse, Input *input)
{
    // A click acts when the button goes down; SDL 1.2 brings the wheel as
    // buttons 4 and 5, each notch a press and a release.
    if (mouse.type != SDL_MOUSEBUTTONDOWN)
        return false;
    input->device = DEVICE_MOUSE;
    PlaceInPicture(mouse.x, mouse.y, input);
    switch (mouse.button) {
    case SDL_BUTTON_LEFT:
    case SDL_BUTTON_MIDDLE:
    case SDL_BUTTON_RIGHT:
        input->kind = INPUT_CLICK;
        input->button = mouse.button;
        return true;
    case SDL_BUTTON_WHEELUP:
        input->kind = INPUT_WHEEL;
        input->button = WHEEL_BACK;
        return true;
    case SDL_BUTTON_WHEELDOWN:
        input->kind = INPUT_WHEEL;
        input->button = WHEEL_ON;
        return true;
    }
    return false;
}

// The game's meaning of one SDL event; false for an event that has none.
bool Translate(const SDL_Event &event, Input *input)
{
    input->button = -1;
    input->x = input->y = -1;
    input->command = COMMAND_NONE;
    input->repeat = false;
    input->tap = false;
    switch (event.type) {
    case SDL_QUIT:
        input->kind = INPUT_QUIT;
        input->device = lastDevice;
        return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        input->kind = event.type == SDL_JOYBUTTONDOWN ? INPUT_PRESS : INPUT_RELEASE;
        input->button = event.jbutton.button;
        input->device = DEVICE_BUTTONS;
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return TranslateKey(event.key, input);
    case SDL_MOUSEMOTION:
        // A window appearing under a resting pointer reports where the pointer
        // is without any movement: that is not the player reaching for the mouse.
        if (event.motion.xrel == 0 && event.motion.yrel == 0)
            return false;
        input->kind = INPUT_POINTER_MOVE;
        input->device = DEVICE_MOUSE;
        PlaceInPicture(event.motion.x, event.motion.y, input);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return TranslateMouseButton(event.button, input);
    case SDL_VIDEOEXPOSE:
    case SDL_VIDEORESIZE:
        RequestRedraw();
        return false;
    case SDL_ACTIVEEVENT:
        // A key let go of in another window never comes up in this one.
        if ((event.active.state & SDL_APPINPUTFOCUS) && !event.active.gain) {
            held.button = -1;
            start.down = false;
        }
        // A hidden or minimised window: the player's time stands still
        // (platform/clock.h) until it is shown again.
        if (event.active.state & SDL_APPACTIVE)
            SetWindowShown(event.active.gain != 0);
        return false;
    }
    return false;
}

}  // namespace

int PollInput(SDL_Event *event)
{
    if (!event)
        return SDL_PollEvent(nullptr);
    EnablePadEvents();
    while (SDL_PollEvent(event)) {
        if (TranslatePadEvent(event))
            return 1;
        // A pad button the handheld does not have: the screens never see it.
    }
    return 0;
}

bool ReadInput(Input *input)
{
    SDL_Event event;
    while (PollInput(&event)) {
        if (Translate(event, input)) {
            if (input->kind != INPUT_QUIT) {
                if (input->device == DEVICE_MOUSE && touchScreen)
                    input->device = DEVICE_TOUCH;
                lastDevice = input->device;
                ShowPointer(input->device == DEVICE_MOUSE);
            }
            FollowDirection(*input);
            FollowStart(input);
            return true;
        }
    }
    return HoldDue(input) || RepeatDue(input);
}

void SetTouchScreen(bool touch)
{
    touchScreen = touch;
}

void StartWithDevice(int device)
{
    lastDevice = device;
    if (device == DEVICE_TOUCH)
        touchScreen = true;
}

int LastInputDevice()
{
    return lastDevice;
}

void ForgetLastInputDevice()
{
    lastDevice = DEVICE_BUTTONS;
    cursorShown = false;
    LetGoOfDirections();
    memset(downAsCommand, 0, sizeof downAsCommand);
}

void LetGoOfDirections()
{
    held.button = -1;
    start.down = false;
}

void SetPointerPicture(int offsetX, int offsetY, int scale)
{
    pictureX = offsetX;
    pictureY = offsetY;
    pictureScale = scale;
}

bool TakeRedrawRequest()
{
    bool requested = redrawRequested;
    redrawRequested = false;
    return requested;
}

void RequestRedraw()
{
    redrawRequested = true;
}
