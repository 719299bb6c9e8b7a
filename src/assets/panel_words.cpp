#include "assets/panel_words.h"

#include "platform/input.h"
#include "platform/pad_mapping.h"

// The handheld's row is the design's words; the others name what their
// player has in hand. A touch screen has no keys and no wheel: a tap is a
// left click, a held finger a right click, and the page's own buttons
// (Back, Undo, Restart, Hint, Levels) stand in for the keys. A pad takes a
// level with any face button or Start (IsChoosePress), as the handheld does.
// Today's puzzle has a key of its own, D, which a desktop has beside its
// mouse; a phone has the page's "Today's puzzle" on its cover instead.
const DeviceHints DEVICE_HINTS[HINTS_COUNT] = {
    {"Left or Right", "Press Button", "Joystick", "Press Button", "", "",
     "Joystick: choose   Button: go   Select: back", false},
    {"Left or Right", "Return", "Arrow Keys", "Space, Z or X", "Tab: All Levels", "D: Today's Puzzle",
     "Arrows: choose   Return: go   Escape: back", false},
    {"Arrows or Wheel", "Click Board", "Mouse", "Click", "All Levels", "D: Today's Puzzle",
     "Click: go   Wheel: rows   Right click: back", true},
    {"Tap Arrows", "Tap Board", "Tap", "Tap or Hold", "Levels Button", "",
     "Tap: go   Back button: back", true},
    {"D-pad", "A, B, X, Y or Start", "D-pad", "A, B, X or Y", "Up: All Levels", "",
     "D-pad: choose   A: go   Back: back", false},
};

const DeviceHints &HintsText(int hints)
{
    if (hints < 0 || hints >= HINTS_COUNT)
        hints = HINTS_HANDHELD;
    return DEVICE_HINTS[hints];
}

int HintsFor(int device)
{
    switch (device) {
    case DEVICE_KEYBOARD: return HINTS_KEYBOARD;
    case DEVICE_MOUSE: return HINTS_MOUSE;
    case DEVICE_TOUCH: return HINTS_TOUCH;
    }
    return StandardPadOpen() ? HINTS_PAD : HINTS_HANDHELD;
}
