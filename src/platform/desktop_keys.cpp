#include "platform/desktop_keys.h"

#include <SDL.h>
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "platform/buttons.h"
#include "platform/input.h"

const KeyEntry KEY_ENTRIES[KEY_ENTRY_COUNT] = {
    {"KeyCounterClockwise", "the counter-clockwise turn", SDLK_z, MODS_ANY, BUTTON_A, COMMAND_NONE},
    {"KeyClockwise", "the clockwise turn", SDLK_x, MODS_ANY, BUTTON_B, COMMAND_NONE},
    {"KeyUndo", "undo", SDLK_BACKSPACE, MODS_NO_CTRL, -1, COMMAND_UNDO},
    {"KeyRedo", "redo", SDLK_y, MODS_CTRL, -1, COMMAND_REDO},
    {"KeyRestart", "restart", SDLK_r, MODS_NO_CTRL, -1, COMMAND_RESTART},
    {"KeyHint", "the hint", SDLK_g, MODS_NO_CTRL, -1, COMMAND_HINT},
    {"KeyLock", "the lock", SDLK_c, MODS_NO_CTRL, -1, COMMAND_LOCK},
    {"KeyHelp", "help", SDLK_F1, MODS_NO_CTRL, -1, COMMAND_HELP},
    {"KeyFullscreen", "fullscreen", SDLK_F11, MODS_ANY, -1, COMMAND_FULLSCREEN},
    {"KeyBack", "back", SDLK_ESCAPE, MODS_ANY, BUTTON_SELECT, COMMAND_NONE},
};

namespace {

// The game's own names for keys, the panels' and README's, and a few other
// ways of writing them; the first name of a key is the one the game writes.
const struct {
    int code;
    const char *name;
} KEY_NAMES[] = {
    {SDLK_BACKSPACE, "Backspace"}, {SDLK_TAB, "Tab"},       {SDLK_RETURN, "Return"},   {SDLK_RETURN, "Enter"},
    {SDLK_ESCAPE, "Escape"},       {SDLK_ESCAPE, "Esc"},    {SDLK_SPACE, "Space"},     {SDLK_DELETE, "Delete"},
    {SDLK_INSERT, "Insert"},       {SDLK_HOME, "Home"},     {SDLK_END, "End"},         {SDLK_PAGEUP, "PgUp"},
    {SDLK_PAGEUP, "PageUp"},       {SDLK_PAGEDOWN, "PgDn"}, {SDLK_PAGEDOWN, "PageDown"}, {SDLK_UP, "Up"},
    {SDLK_DOWN, "Down"},           {SDLK_LEFT, "Left"},     {SDLK_RIGHT, "Right"},
};

// "Left Ctrl" and "leftctrl" alike: lower case, without blanks.
std::string Folded(const std::string &text)
{
    std::string folded;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '_')
            folded += (char)tolower((unsigned char)c);
    }
    return folded;
}

// SDL's name of a key, each word capitalised ("Left Ctrl"); "" for a key
// SDL has no name for.
std::string SdlName(int code)
{
    const char *name = SDL_GetKeyName((SDLKey)code);
    if (!name || !*name || strcmp(name, "unknown key") == 0)
        return "";
    std::string shown = name;
    for (size_t i = 0; i < shown.size(); i++) {
        if (i == 0 || shown[i - 1] == ' ')
            shown[i] = (char)toupper((unsigned char)shown[i]);
    }
    return shown;
}

// The key a name without its chord names; SDLK_UNKNOWN for none.
int CodeNamed(const std::string &text)
{
    const std::string folded = Folded(text);
    if (folded.empty())
        return SDLK_UNKNOWN;
    for (const auto &k : KEY_NAMES) {
        if (Folded(k.name) == folded)
            return k.code;
    }
    if (folded.size() == 1 && isalnum((unsigned char)folded[0]))
        return folded[0];  // SDLK_a .. SDLK_z, SDLK_0 .. SDLK_9 are their characters
    if (folded.size() >= 2 && folded[0] == 'f' && folded.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int n = atoi(folded.c_str() + 1);
        if (n >= 1 && n <= 15)
            return SDLK_F1 + n - 1;
    }
    const int keysEnd = (int)SDLK_LAST < KEY_CODES_END ? (int)SDLK_LAST : KEY_CODES_END;
    for (int code = 1; code < keysEnd; code++) {
        const std::string name = SdlName(code);
        if (!name.empty() && Folded(name) == folded)
            return code;
    }
    return SDLK_UNKNOWN;
}

std::string BaseName(int code)
{
    for (const auto &k : KEY_NAMES) {
        if (k.code == code)
            return k.name;
    }
    if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9))
        return std::string(1, (char)toupper(code));
    if (code >= SDLK_F1 && code <= SDLK_F15)
        return "F" + std::to_string(code - SDLK_F1 + 1);
    const std::string name = SdlName(code);
    return name.empty() ? "Key " + std::to_string(code) : name;
}

// The Alt keys belong to the window (input.h): they never reach the game.
bool IsWindowsKey(int code)
{
    return code == SDLK_LALT || code == SDLK_RALT || code == SDLK_LMETA || code == SDLK_RMETA ||
           code == SDLK_LSUPER || code == SDLK_RSUPER || code == SDLK_MODE;
}

// How much a row's modifiers ask for: of two rows of a key whose modifiers
// are both held, the one asking for more is the key's.
int Demands(int mods)
{
    switch (mods) {
    case MODS_CTRL_SHIFT:
    case MODS_CTRL_NO_SHIFT: return 3;
    case MODS_CTRL:
    case MODS_ALT: return 2;
    case MODS_NO_CTRL: return 1;
    default: return 0;
    }
}

// Every way the modifiers may be held, for telling whether two rows meet.
const int MOD_STATES[] = {KMOD_NONE,
                          KMOD_LCTRL,
                          KMOD_LSHIFT,
                          KMOD_LALT,
                          KMOD_LCTRL | KMOD_LSHIFT,
                          KMOD_LCTRL | KMOD_LALT,
                          KMOD_LSHIFT | KMOD_LALT,
                          KMOD_LCTRL | KMOD_LSHIFT | KMOD_LALT};

bool SameMeaning(const Control &a, const Control &b)
{
    return a.button == b.button && a.command == b.command;
}

// The row of the table for each entry.
int EntryRow(int entry)
{
    static int rows[KEY_ENTRY_COUNT];
    static bool found = false;
    if (!found) {
        for (int e = 0; e < KEY_ENTRY_COUNT; e++) {
            rows[e] = -1;
            const KeyEntry &k = KEY_ENTRIES[e];
            for (int i = 0; i < CONTROL_COUNT && rows[e] < 0; i++) {
                const Control &c = CONTROLS[i];
                if (c.kind == CONTROL_KEY && c.code == k.code && c.mods == k.mods && c.button == k.button &&
                    c.command == k.command)
                    rows[e] = i;
            }
        }
        found = true;
    }
    return rows[entry];
}

// The winner among `rows` (with `skip[i]` left out) for a key pressed with
// `mod` held.
const Control *Winner(const Control *rows, const char *skip, int code, int mod, bool withFullscreen)
{
    const Control *best = nullptr;
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &c = rows[i];
        if ((skip && skip[i]) || c.kind != CONTROL_KEY || c.code != code || !ModsHeld(c.mods, mod))
            continue;
        if (!withFullscreen && c.command == COMMAND_FULLSCREEN)
            continue;
        if (!best || Demands(c.mods) > Demands(best->mods))
            best = &c;
    }
    return best;
}

// The row that `key`, put in `entry`'s row, would take from another
// control among `rows`: one of another meaning that asks for as much or less
// where both are held, or the one that leaves the key nothing to do. Null
// when the key is free for it.
const Control *TakenFrom(const Control *rows, const char *skip, int entry, const DesktopKey &key)
{
    Control mine = rows[EntryRow(entry)];
    mine.code = key.code;
    mine.mods = key.mods;
    const Control *firstOther = nullptr;
    bool acts = false;
    for (int mod : MOD_STATES) {
        if (!ModsHeld(key.mods, mod))
            continue;
        const Control *w = Winner(rows, skip, key.code, mod, true);
        if (!w || SameMeaning(*w, mine)) {
            acts = true;
        } else if (Demands(key.mods) >= Demands(w->mods)) {
            return w;
        } else {
            firstOther = firstOther ? firstOther : w;
        }
    }
    return acts ? nullptr : firstOther;
}

// What a row does, for the line that says its key is taken; with the
// entry's name when it is an entry's own row (`entry`, else -1).
std::string WhatItDoes(const Control &c, int entry)
{
    if (entry >= 0)
        return std::string(KEY_ENTRIES[entry].what) + ", " + KEY_ENTRIES[entry].entry;
    for (int e = 0; e < KEY_ENTRY_COUNT; e++) {
        if (KEY_ENTRIES[e].button == c.button && KEY_ENTRIES[e].command == c.command)
            return KEY_ENTRIES[e].what;
    }
    switch (c.button) {
    case BUTTON_UP: return "moving up";
    case BUTTON_DOWN: return "moving down";
    case BUTTON_LEFT: return "moving left";
    case BUTTON_RIGHT: return "moving right";
    case BUTTON_L: return "the next skin";
    case BUTTON_R: return "the previous skin";
    case BUTTON_VOL_UP: return "volume up";
    case BUTTON_VOL_DOWN: return "volume down";
    }
    switch (c.command) {
    case COMMAND_FIRST: return "the first level";
    case COMMAND_LAST: return "the last open level";
    case COMMAND_OVERVIEW: return "all levels";
    case COMMAND_DAILY: return "today's puzzle";
    case COMMAND_STATISTICS: return "the statistics";
    }
    return "another control";
}

// The keys in use, made on first use (a table of a test's cases may ask for
// the panels' words before main).
struct InUse {
    std::vector<Control> rows;
    std::string names[KEY_ENTRY_COUNT];
    DesktopKeys keys;
    int version = 0;
};

void Use(InUse &in, const DesktopKeys &keys);

InUse &Keys()
{
    static InUse in;
    static bool started = false;
    if (!started) {
        started = true;
        Use(in, DefaultKeys());
    }
    return in;
}

void Use(InUse &in, const DesktopKeys &keys)
{
    in.keys = keys;
    in.rows.assign(CONTROLS, CONTROLS + CONTROL_COUNT);
    const DesktopKeys defaults = DefaultKeys();
    for (int e = 0; e < KEY_ENTRY_COUNT; e++) {
        Control &row = in.rows[EntryRow(e)];
        row.code = keys.keys[e].code;
        row.mods = keys.keys[e].mods;
        // The table's own name while the key is the default ("Ctrl+Y").
        in.names[e] = keys.keys[e] == defaults.keys[e] ? row.name : KeyName(keys.keys[e]);
        row.name = in.names[e].c_str();
    }
    in.version++;
}

std::string Trimmed(const std::string &text)
{
    const size_t from = text.find_first_not_of(" \t\r");
    if (from == std::string::npos)
        return "";
    return text.substr(from, text.find_last_not_of(" \t\r") - from + 1);
}

}  // namespace

std::string KeyName(const DesktopKey &key)
{
    // A key of the table by the table's name ("Alt+Enter", "Ctrl+Shift+Z").
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &c = CONTROLS[i];
        if (c.kind == CONTROL_KEY && c.code == key.code && c.mods == key.mods)
            return c.name;
    }
    const char *chord = key.mods == MODS_CTRL_SHIFT                           ? "Ctrl+Shift+"
                        : key.mods == MODS_CTRL || key.mods == MODS_CTRL_NO_SHIFT ? "Ctrl+"
                        : key.mods == MODS_ALT                                ? "Alt+"
                                                                               : "";
    return chord + BaseName(key.code);
}

bool ParseKey(const std::string &text, int entry, DesktopKey *key, std::string *why)
{
    std::string rest = Trimmed(text);
    if (rest.empty()) {
        *why = "no key given";
        return false;
    }
    bool ctrl = false, shift = false, alt = false;
    for (;;) {
        const size_t plus = rest.find('+');
        if (plus == std::string::npos || plus + 1 >= rest.size())
            break;
        const std::string word = Folded(rest.substr(0, plus));
        bool *held = word == "ctrl" || word == "control" ? &ctrl : word == "shift" ? &shift : word == "alt" ? &alt : nullptr;
        if (!held)
            break;
        *held = true;
        rest = rest.substr(plus + 1);
    }
    const int code = CodeNamed(rest);
    if (code == SDLK_UNKNOWN) {
        *why = "no key has that name";
        return false;
    }
    if (IsWindowsKey(code)) {
        *why = "the Alt keys are the window's";
        return false;
    }
    const KeyEntry &k = KEY_ENTRIES[entry];
    int mods;
    if (ctrl && shift && !alt)
        mods = MODS_CTRL_SHIFT;
    else if (ctrl && !shift && !alt)
        mods = MODS_CTRL;
    else if (alt && !ctrl && !shift)
        mods = MODS_ALT;
    else if (ctrl || shift || alt) {
        *why = "the only chords are Ctrl+, Ctrl+Shift+ and Alt+";
        return false;
    } else if (k.command == COMMAND_NONE || k.command == COMMAND_FULLSCREEN || code == SDLK_LCTRL ||
               code == SDLK_RCTRL)
        mods = MODS_ANY;  // a button's key, the window's, or Ctrl itself: whatever is held
    else
        mods = MODS_NO_CTRL;
    key->code = code;
    key->mods = mods;
    return true;
}

DesktopKeys DefaultKeys()
{
    DesktopKeys keys;
    for (int e = 0; e < KEY_ENTRY_COUNT; e++)
        keys.keys[e] = {KEY_ENTRIES[e].code, KEY_ENTRIES[e].mods};
    return keys;
}

DesktopKeys ReadKeyEntries(const std::vector<std::string> &lines, std::vector<std::string> *complaints)
{
    const DesktopKeys defaults = DefaultKeys();
    DesktopKeys keys = defaults;
    bool given[KEY_ENTRY_COUNT] = {};
    std::string values[KEY_ENTRY_COUNT];
    auto stays = [&](int e) {
        return std::string("; ") + KEY_ENTRIES[e].what + " stays on " + KeyName(defaults.keys[e]);
    };
    for (const std::string &line : lines) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string name = Trimmed(line.substr(0, equals));
        const std::string value = Trimmed(line.substr(equals + 1));
        int e = 0;
        while (e < KEY_ENTRY_COUNT && name != KEY_ENTRIES[e].entry)
            e++;
        if (e == KEY_ENTRY_COUNT)
            continue;  // a later version's entry
        keys.inFile = true;
        const std::string said = "desktop.dat: " + name + "=" + value + ": ";
        if (given[e]) {
            complaints->push_back(said + "a second " + name + " entry, passed over; the first is taken");
            continue;
        }
        given[e] = true;
        values[e] = value;
        std::string why;
        if (!ParseKey(value, e, &keys.keys[e], &why)) {
            keys.keys[e] = defaults.keys[e];
            complaints->push_back(said + why + stays(e));
        }
    }
    if (!keys.inFile)
        return keys;
    for (int e = 0; e < KEY_ENTRY_COUNT; e++) {
        if (!given[e])
            complaints->push_back(std::string("desktop.dat: no ") + KEY_ENTRIES[e].entry + " entry" + stays(e));
    }
    // Each changed key against the table as it will be: the rows of the
    // entries before it as taken, those after it left out while they are
    // changed (they are checked in their turn) and every other row as it is.
    // A key refused goes back to its default, which may take the key of one
    // taken before it: the check starts again until nothing changes.
    for (bool again = true; again;) {
        again = false;
        for (int e = 0; e < KEY_ENTRY_COUNT && !again; e++) {
            if (keys.keys[e] == defaults.keys[e])
                continue;
            std::vector<Control> rowList(CONTROLS, CONTROLS + CONTROL_COUNT);
            std::vector<char> skipList(CONTROL_COUNT, 0);
            Control *rows = rowList.data();
            char *skip = skipList.data();
            for (int other = 0; other < KEY_ENTRY_COUNT; other++) {
                Control &row = rows[EntryRow(other)];
                row.code = keys.keys[other].code;
                row.mods = keys.keys[other].mods;
                if (other > e && keys.keys[other] != defaults.keys[other])
                    skip[EntryRow(other)] = 1;
            }
            skip[EntryRow(e)] = 1;
            const Control *taken = TakenFrom(rows, skip, e, keys.keys[e]);
            if (!taken)
                continue;
            // The row's name is the table's, or the key of an entry's row.
            const int at = (int)(taken - rows);
            std::string takenName = taken->name;
            int takenEntry = -1;
            for (int other = 0; other < KEY_ENTRY_COUNT; other++) {
                if (EntryRow(other) == at) {
                    takenName = KeyName(keys.keys[other]);
                    takenEntry = other;
                }
            }
            complaints->push_back("desktop.dat: " + std::string(KEY_ENTRIES[e].entry) + "=" + values[e] +
                                  ": that key is taken by " + takenName + " (" + WhatItDoes(*taken, takenEntry) +
                                  ")" + stays(e));
            keys.keys[e] = defaults.keys[e];
            again = true;
        }
    }
    return keys;
}

std::string KeyEntriesText(const DesktopKeys &keys)
{
    std::string text;
    for (int e = 0; e < KEY_ENTRY_COUNT; e++)
        text += std::string(KEY_ENTRIES[e].entry) + "=" + KeyName(keys.keys[e]) + "\n";
    return text;
}

void UseDesktopKeys(const DesktopKeys &keys)
{
    Use(Keys(), keys);
}

const DesktopKeys &DesktopKeysInUse()
{
    return Keys().keys;
}

int DesktopKeysVersion()
{
    return Keys().version;
}

const Control *ControlsInUse()
{
    return Keys().rows.data();
}

const Control *KeyRowInUse(int code, int mod, bool withFullscreen)
{
    return Winner(ControlsInUse(), nullptr, code, mod, withFullscreen);
}

std::vector<std::string> KeyNamesInUse(int button, int command)
{
    std::vector<std::string> names;
    const Control *rows = ControlsInUse();
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &c = rows[i];
        if (c.kind == CONTROL_KEY && c.button == button && c.command == command &&
            std::find(names.begin(), names.end(), c.name) == names.end())
            names.push_back(c.name);
    }
    return names;
}

std::string KeyNameInUse(int entry)
{
    return ControlsInUse()[EntryRow(entry)].name;
}

std::string OrList(const std::vector<std::string> &names)
{
    std::string list;
    for (size_t i = 0; i < names.size(); i++)
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return list;
}
