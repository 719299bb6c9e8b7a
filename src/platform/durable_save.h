// Writing a small file so that a power cut at any moment leaves either the old
// or the new contents, and neither a missing nor a half-written file.
#pragma once
#include <string>

// Replaces the file at `path` with `text`. A symbolic link at `path` is
// followed and the file it points at is replaced; an existing file keeps its
// permissions. The new contents go into "<file>.tmp" beside the file, reach
// the storage, and only then take the file's place; when that temporary file
// cannot be made (a folder the game may not write to, holding a file it may),
// a file that is there is rewritten in place instead. The settings, the
// records and desktop.dat are all saved through here. False, with what went wrong in
// `why` (naming the file), when nothing could be written.
bool SaveFileDurably(const char *path, const std::string &text, std::string *why);

// Reads the file at `path` into `text`, at most `most` bytes of it: a file
// longer than any the game or a player writes is not read to its end, and
// `cutShort` says so. False when the file cannot be opened (errno says
// why). A file that opens but whose reading fails (a folder) gives what
// was read before, with the failure's errno in `readError` when asked for
// (0 when reading went well).
bool ReadFileBounded(const char *path, long most, std::string *text, bool *cutShort, int *readError = nullptr);
