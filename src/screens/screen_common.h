// What every screen loop shares: the work surface, the fade-in, input tests
// and the controls that mean the same on every screen.
#pragma once
#include <SDL.h>

// A display-format copy of Buffer to compose frames on. Null when SDL cannot
// make one: the screens then draw straight onto Buffer without fading.
SDL_Surface *MakeWorkSurface();
void FreeWorkSurface(SDL_Surface *work);

// The surface a frame is composed on: the work surface, or Buffer without one.
SDL_Surface *FrameSurface(SDL_Surface *work);

// One step of the fade-in: alpha 10, 20, ..., 140, then fully opaque from the
// 15th frame on (the per-surface alpha is then dropped: the same picture, and
// a plain copy instead of a blend).
void FadeStep(SDL_Surface *work, int *fade);

// Blits the work surface whole onto Buffer at (0, 0) and presents the frame.
void ShowFrame(SDL_Surface *work);

bool ButtonDown(const SDL_Event &event, int button);
bool ButtonUp(const SDL_Event &event, int button);
bool KeyDown(const SDL_Event &event, SDLKey key);
bool AnyButtonDown(const SDL_Event &event);  // a joystick button pressed
bool AnyKeyDown(const SDL_Event &event);

// L / page up: next skin; R / page down: previous skin; VOL+ / keypad plus and
// VOL- / keypad minus: the volume. True when the event was one of these.
bool HandleSkinAndVolume(const SDL_Event &event);
// VOL+ / keypad plus and VOL- / keypad minus only.
bool HandleVolume(const SDL_Event &event);
