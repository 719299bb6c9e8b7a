#include "assets/panel_words.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/desktop_keys.h"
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

namespace {

// The keyboard's row with the keys desktop.dat gave the turns and back in
// place of Z, X and Escape (the same words as DEVICE_HINTS's with the
// defaults); made again whenever the keys in use change.
struct KeyboardWords {
    int version = -1;
    std::string playAct, overviewChoose;
    DeviceHints row;
};

const DeviceHints &KeyboardRow()
{
    static KeyboardWords words;
    if (words.version == DesktopKeysVersion())
        return words.row;
    words.version = DesktopKeysVersion();
    std::vector<std::string> turns = {"Space"};
    for (int entry : {KEY_COUNTER_CLOCKWISE, KEY_CLOCKWISE}) {
        const std::string name = KeyNameInUse(entry);
        if (std::find(turns.begin(), turns.end(), name) == turns.end())
            turns.push_back(name);
    }
    words.playAct = OrList(turns);
    words.overviewChoose = "Arrows: choose   Return: go   " + KeyNameInUse(KEY_BACK) + ": back";
    words.row = DEVICE_HINTS[HINTS_KEYBOARD];
    words.row.playAct = words.playAct.c_str();
    words.row.overviewChoose = words.overviewChoose.c_str();
    return words.row;
}

}  // namespace

const DeviceHints &HintsText(int hints)
{
    if (hints < 0 || hints >= HINTS_COUNT)
        hints = HINTS_HANDHELD;
    if (hints == HINTS_KEYBOARD)
        return KeyboardRow();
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
