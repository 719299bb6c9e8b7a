// The desktop's keys a player may change: one desktop.dat entry for each of
// the two turns (the handheld's A and B in play), undo, redo, restart, hint,
// lock, help, fullscreen and back ("KeyUndo=Backspace"). Each entry's key
// takes the place of one key row of the controls table (controls.h), its
// default; the command's other keys stay (Ctrl+Z still undoes when KeyUndo
// moves Backspace's undo elsewhere). The handheld's buttons and a pad's are
// no entry's: they stay as they are.
//
// A key is named as the panels name it ("Backspace", "Space", "PgUp", "F1",
// "Z"), "Enter" and "Esc" for Return and Escape, or by SDL's own name ("left
// ctrl", "[0]"); the case and the spaces do not matter. A chord is "Ctrl+",
// "Ctrl+Shift+" or "Alt+" before it ("Ctrl+Y").
//
// Read leniently: an entry whose key has no such name, a key that another
// entry or another control of the game (the arrows, PgUp and PgDn, + and -,
// Return, Tab, ...) already stands for, or, once the file has any key entry,
// an entry missing, costs only itself: one line on standard output names it
// and that command keeps its default. A file without any key entry (every
// file older versions wrote) gives the defaults without a word.
#pragma once
#include <string>
#include <vector>

#include "platform/controls.h"

enum {
    KEY_COUNTER_CLOCKWISE = 0,  // the handheld's A: the counter-clockwise turn, or a push (Z)
    KEY_CLOCKWISE = 1,          // the handheld's B: the clockwise turn, or a push (X)
    KEY_UNDO = 2,               // Backspace
    KEY_REDO = 3,               // Ctrl+Y
    KEY_RESTART = 4,            // R
    KEY_HINT = 5,               // G
    KEY_LOCK = 6,               // C
    KEY_HELP = 7,               // F1
    KEY_FULLSCREEN = 8,         // F11
    KEY_BACK = 9,               // Escape: the handheld's Select
};
const int KEY_ENTRY_COUNT = 10;

// One entry: its name in desktop.dat, what it does (for the lines about the
// file) and the row of CONTROLS whose key it changes.
struct KeyEntry {
    const char *entry;  // "KeyUndo"
    const char *what;   // "undo"
    int code;           // the default row's SDLKey ...
    int mods;           // ... and MODS_*
    int button;         // what the row stands for: a BUTTON_* ...
    int command;        // ... or a COMMAND_*
};
extern const KeyEntry KEY_ENTRIES[KEY_ENTRY_COUNT];

// A key with the modifiers its row wants held (MODS_*).
struct DesktopKey {
    int code;
    int mods;
    bool operator==(const DesktopKey &o) const { return code == o.code && mods == o.mods; }
    bool operator!=(const DesktopKey &o) const { return !(*this == o); }
};

// How the panels and desktop.dat name a key: "Ctrl+Y", "Space", "Left Ctrl".
std::string KeyName(const DesktopKey &key);

// The key `text` names for `entry` (KEY_*); false, with why in `*why`
// ("no key has that name"), when it names none the entry can take. A key
// alone wants Ctrl not held when it stands for a command (as R for restart),
// and whatever is held when it stands for a button (as Z for A).
bool ParseKey(const std::string &text, int entry, DesktopKey *key, std::string *why);

// The keys of every entry, as desktop.dat gave them or as they are by
// default.
struct DesktopKeys {
    DesktopKey keys[KEY_ENTRY_COUNT];
    // The file had a key entry: the game writes every entry back with it,
    // so that a player finds them all to edit.
    bool inFile = false;
};
DesktopKeys DefaultKeys();

// Takes the key entries of desktop.dat's `lines` (each "Entry=value", as
// the file has them; the entry names of a later version are passed over).
// Each refusal and each entry missing from a file that has any appends one
// line to `*complaints`. Two entries may swap keys.
DesktopKeys ReadKeyEntries(const std::vector<std::string> &lines, std::vector<std::string> *complaints);

// "KeyCounterClockwise=Z\n...KeyBack=Escape\n": every entry, as desktop.dat
// holds them.
std::string KeyEntriesText(const DesktopKeys &keys);

// The keys in use: the defaults until the game takes desktop.dat's.
void UseDesktopKeys(const DesktopKeys &keys);
const DesktopKeys &DesktopKeysInUse();
// Goes up whenever the keys in use change: what shows them is made again.
int DesktopKeysVersion();

// The keyboard's rows of CONTROLS as the player has them: CONTROL_COUNT rows
// in the table's order, each entry's row with the key in use (the others as
// the table has them).
const Control *ControlsInUse();
// The row a key pressed with `mod` (SDLMod) held stands for among the rows in
// use: of the rows for the key whose modifiers are held, the one that asks
// for the most (a chord before the key alone; among equals the first).
// Null when none.
const Control *KeyRowInUse(int code, int mod, bool withFullscreen);

// The names of the keys in use that stand for `button` or `command`, in the
// table's order, each once: {"F1", "H"}.
std::vector<std::string> KeyNamesInUse(int button, int command);
// The name of the key in use for `entry`: "Backspace".
std::string KeyNameInUse(int entry);
// "F1", "F1 or H", "F1, H or Escape".
std::string OrList(const std::vector<std::string> &names);
