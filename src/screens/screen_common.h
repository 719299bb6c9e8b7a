// What every screen loop shares: the work surface, the fade-in, the input
// tests and the controls that mean the same on every screen.
#pragma once
#include <SDL.h>

#include "platform/input.h"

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

// Blits a picture whole with its top-left corner at (x, y) of the 320x240
// layout (multiplied by Scale). A missing picture is skipped.
void DrawPicture(SDL_Surface *target, SDL_Surface *picture, int x, int y);
// The picture that names the controls of the device in use: `touchPicture`
// (its words for a finger) while a touch screen is played, DEVICE_TOUCH;
// `picture` for every other device, and when the touch one is missing.
SDL_Surface *PictureForDevice(SDL_Surface *picture, SDL_Surface *touchPicture);

// Fills the whole target with the plain colour of the skin's background
// under the text panel (its bottom-right pixel, where no tile is drawn):
// the ground of the pages the game writes itself. Nothing without ImgBack.
void FillWithPanelColour(SDL_Surface *target);
// A plain box in the picture's unscaled pixels (x, y, w, h), scaled to the frame.
void FillBox(SDL_Surface *frame, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b);

// Blits the work surface whole onto Buffer at (0, 0) and presents the frame.
void ShowFrame(SDL_Surface *work);
// Shows the frame shown last again, nothing drawn since: neither copied nor
// composed (PresentUnchangedFrame).
void ShowSameFrame();

// START, A, B, Y or X (Return and Space on the keyboard): take the
// highlighted item, play the level shown.
bool IsChoosePress(const Input &input);
// SELECT (Escape): one screen back.
bool IsBackPress(const Input &input);
