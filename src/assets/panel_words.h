// The panels' words for each device the player may hold: one row per
// device, with every line the selector, play and the map of the set name its
// controls in. The panels read the row of the device used last (HintsFor).
#pragma once

// Whose controls the panels name: the handheld's, what a player at the
// keyboard, with the mouse, on the web page's touch screen or with a
// standard-layout pad (a desktop's, or the port's built-in one) presses.
enum {
    HINTS_HANDHELD = 0,
    HINTS_KEYBOARD = 1,
    HINTS_MOUSE = 2,
    HINTS_TOUCH = 3,
    HINTS_PAD = 4,
};
const int HINTS_COUNT = 5;

// One device's words on every panel, one row each in DEVICE_HINTS.
struct DeviceHints {
    const char *selectStep;      // the selector's "Select with:"
    const char *selectPlay;      // the selector's "To Play:"
    const char *playMove;        // play's "Select with:"
    const char *playAct;         // play's line under its action label
    const char *overview;        // the selector's way to the map of the set ("" on the handheld)
    const char *daily;           // ... and in a random set, the way to today's puzzle ("" without a D key)
    const char *overviewChoose;  // the map's own last line: how to choose, go and go back
    bool pointer;                // the panels' words and arrows take the pointer
};
// The words with the default keys.
extern const DeviceHints DEVICE_HINTS[HINTS_COUNT];
// The row of `hints`; the handheld's for a number that names no device. The
// keyboard's names the keys in use (platform/desktop_keys.h): a player's
// own key for a turn or for back in place of Z, X or Escape.
const DeviceHints &HintsText(int hints);

// The hints for the device the player used last (DEVICE_* of platform/input.h):
// the buttons are the handheld's unless SDL presents them as a standard pad.
int HintsFor(int device);
