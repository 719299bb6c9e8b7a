// What the fuzz targets share: a private working folder, and surfaces to draw
// on without a display.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <string>

// Moves into a fresh temporary folder once per process; the game's readers
// take their files relative to it.
void EnterScratchFolder();

// Writes the fuzzer's bytes to `path`, creating its folders.
void WriteInput(const std::string &path, const uint8_t *data, size_t size);

// The whole of a file the game saved; aborts when there is none, since every
// caller has just seen the game write it.
std::string ReadSavedFile(const char *path);

// Sheets for the board's drawing (every 24x24 cell a solid colour), a
// 320x240 target, and Screen/Buffer stand-ins for the readers that look at
// the display's size.
void MakeSurfaces();
