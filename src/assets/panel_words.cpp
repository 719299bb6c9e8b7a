#include "assets/panel_words.h"

#include "assets/catalogue.h"

#include "platform/input.h"
#include "platform/pad_mapping.h"

// The handheld's row is the design's words; the others name what their
// player has in hand. A touch screen has no keys and no wheel: a tap is a
// left click, a held finger a right click, and the page's own buttons
// (Back, Undo, Restart, Hint, Levels) stand in for the keys. A pad takes a
// level with any face button or Start (IsChoosePress), as the handheld does.
// Today's puzzle has a key of its own, D, which a desktop has beside its
// mouse; a phone has the page's "Today's puzzle" on its cover instead.
// The words are marked for the template (N_) and looked up where a panel
// draws them.
//
// TRANSLATORS: panel line. The panels' words for each device: a selector's
// "Select with:" line, then "To Play:", then play's "Select with:" line, its line under
// "To Rotate:", the way to the map of the set, the way to today's puzzle,
// and the map's own last line (page line).
const DeviceHints DEVICE_HINTS[HINTS_COUNT] = {
    {N_("Left or Right"), N_("Press Button"), N_("Joystick"), N_("Press Button"), "", "",
     // TRANSLATORS: page line. The map of the set's last line on the handheld: choose, go, go back.
     N_("Joystick: choose   Button: go   Select: back"), false},
    // TRANSLATORS: panel line. The keyboard's words; "Tab" and "D" are keys.
    {N_("Left or Right"), N_("Return"), N_("Arrow Keys"), N_("Space, Z or X"), N_("Tab: All Levels"),
     N_("D: Today's Puzzle"),
     // TRANSLATORS: page line. The map of the set's last line at the keyboard.
     N_("Arrows: choose   Return: go   Escape: back"), false},
    // TRANSLATORS: panel line. The mouse's words; "All Levels" is clicked.
    {N_("Arrows or Wheel"), N_("Click Board"), N_("Mouse"), N_("Click"), N_("All Levels"), N_("D: Today's Puzzle"),
     // TRANSLATORS: page line. The map of the set's last line with the mouse.
     N_("Click: go   Wheel: rows   Right click: back"), true},
    // TRANSLATORS: panel line. A touch screen's words: the page has buttons named Back and Levels.
    {N_("Tap Arrows"), N_("Tap Board"), N_("Tap"), N_("Tap or Hold"), N_("Levels Button"), "",
     // TRANSLATORS: page line. The map of the set's last line on a touch screen.
     N_("Tap: go   Back button: back"), true},
    // TRANSLATORS: panel line. A game pad's words: A, B, X, Y, Start and Up are its buttons.
    {N_("D-pad"), N_("A, B, X, Y or Start"), N_("D-pad"), N_("A, B, X or Y"), N_("Up: All Levels"), "",
     // TRANSLATORS: page line. The map of the set's last line with a pad.
     N_("D-pad: choose   A: go   Back: back"), false},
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
