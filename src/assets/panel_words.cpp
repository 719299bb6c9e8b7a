#include "assets/panel_words.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/catalogue.h"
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
// The words are marked for the template (N_) and looked up where a panel
// draws them; each comment says the line it is.
const DeviceHints DEVICE_HINTS[HINTS_COUNT] = {
    // The handheld's words
    {
        // TRANSLATORS: panel line. The handheld's words: the selector's line under "Select with:": the keys that step to another level.
        N_("Left or Right"),
        // TRANSLATORS: panel line. The handheld's words: the selector's line under "To Play:".
        N_("Press Button"),
        // TRANSLATORS: panel line. The handheld's words: play's line under "Select with:": what moves the cursor.
        N_("Joystick"),
        // TRANSLATORS: panel line. The handheld's words: play's line under "To Rotate:" (or "To Slide:"): what makes the move.
        N_("Press Button"),
        "",
        "",
        // TRANSLATORS: page line. The handheld's words: the map of the set's last line: how to choose, go there and go back.
        N_("Joystick: choose   Button: go   Select: back"),
        false,
    },
    // The keyboard's words
    {
        // TRANSLATORS: panel line. The keyboard's words: the selector's line under "Select with:": the keys that step to another level.
        N_("Left or Right"),
        // TRANSLATORS: panel line. The keyboard's words: the selector's line under "To Play:".
        N_("Return"),
        // TRANSLATORS: panel line. The keyboard's words: play's line under "Select with:": what moves the cursor.
        N_("Arrow Keys"),
        // TRANSLATORS: panel line. The keyboard's words: play's line under "To Rotate:" (or "To Slide:"): what makes the move.
        N_("Space, Z or X"),
        // TRANSLATORS: panel line. The keyboard's words: the selector's way to the map of the set, which shows every level.
        N_("Tab: All Levels"),
        // TRANSLATORS: panel line. The keyboard's words: the selector's way to today's daily puzzle, in a random set.
        N_("D: Today's Puzzle"),
        // TRANSLATORS: page line. The keyboard's words: the map of the set's last line: how to choose, go there and go back.
        N_("Arrows: choose   Return: go   Escape: back"),
        false,
    },
    // The mouse's words
    {
        // TRANSLATORS: panel line. The mouse's words: the selector's line under "Select with:": the keys that step to another level.
        N_("Arrows or Wheel"),
        // TRANSLATORS: panel line. The mouse's words: the selector's line under "To Play:".
        N_("Click Board"),
        // TRANSLATORS: panel line. The mouse's words: play's line under "Select with:": what moves the cursor.
        N_("Mouse"),
        // TRANSLATORS: panel line. The mouse's words: play's line under "To Rotate:" (or "To Slide:"): what makes the move.
        N_("Click"),
        // TRANSLATORS: panel line. The mouse's words: the selector's way to the map of the set, which shows every level.
        N_("All Levels"),
        // TRANSLATORS: panel line. The mouse's words: the selector's way to today's daily puzzle, in a random set.
        N_("D: Today's Puzzle"),
        // TRANSLATORS: page line. The mouse's words: the map of the set's last line: how to choose, go there and go back.
        N_("Click: go   Wheel: rows   Right click: back"),
        true,
    },
    // A touch screen's (the page has buttons named Back and Levels) words
    {
        // TRANSLATORS: panel line. A touch screen's words: the selector's line under "Select with:": the keys that step to another level.
        N_("Tap Arrows"),
        // TRANSLATORS: panel line. A touch screen's words: the selector's line under "To Play:".
        N_("Tap Board"),
        // TRANSLATORS: panel line. A touch screen's words: play's line under "Select with:": what moves the cursor.
        N_("Tap"),
        // TRANSLATORS: panel line. A touch screen's words: play's line under "To Rotate:" (or "To Slide:"): what makes the move.
        N_("Tap or Hold"),
        // TRANSLATORS: panel line. A touch screen's words: the selector's way to the map of the set, which shows every level.
        N_("Levels Button"),
        "",
        // TRANSLATORS: page line. A touch screen's words: the map of the set's last line: how to choose, go there and go back.
        N_("Tap: go   Back button: back"),
        true,
    },
    // A game pad's (A, B, X, Y, Start, Up and Back are its buttons) words
    {
        // TRANSLATORS: panel line. A game pad's words: the selector's line under "Select with:": the keys that step to another level.
        N_("D-pad"),
        // TRANSLATORS: panel line. A game pad's words: the selector's line under "To Play:".
        N_("A, B, X, Y or Start"),
        // TRANSLATORS: panel line. A game pad's words: play's line under "Select with:": what moves the cursor.
        N_("D-pad"),
        // TRANSLATORS: panel line. A game pad's words: play's line under "To Rotate:" (or "To Slide:"): what makes the move.
        N_("A, B, X or Y"),
        // TRANSLATORS: panel line. A game pad's words: the selector's way to the map of the set, which shows every level.
        N_("Up: All Levels"),
        "",
        // TRANSLATORS: page line. A game pad's words: the map of the set's last line: how to choose, go there and go back.
        N_("D-pad: choose   A: go   Back: back"),
        false,
    },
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
