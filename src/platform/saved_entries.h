// The lenient reader of the game's own "key=value" files: settings.dat and
// desktop.dat. (records.dat and par.dat are read a line at a time,
// puzzle/record_rules.h: a record's value holds a space. A skin's color.txt
// keeps its own reader: R, G and B in that order from the file's start, as
// skins have always been read.)
#pragma once
#include <functional>
#include <string>

// What one entry does; false when the key or the value is not one it takes.
using EntryUse = std::function<bool(const std::string &key, const std::string &value)>;

// Entries are "key=value" words separated by white space, one to a line as
// the game writes them; blanks may stand around the "=", and a byte-order
// mark an editor put first is passed over. A word that is no entry (no "=",
// or nothing before it), an entry `use` does not take, and any entry after
// the first taken one of its key are passed over: each costs only itself.
// With `cutShort` (the file was read only in part) the last value, which may
// be cut, is passed over too. Returns how many words were no entry or were
// refused (repeats and a cut value not counted): what a strict reader calls
// damage.
int ReadEntries(const std::string &text, bool cutShort, const EntryUse &use);

// A decimal int as "%d" reads it (an optional sign, digits), which must be
// the whole value: "12x" or a number beyond int is a damaged entry.
bool ParseNumber(const std::string &value, int *number);
