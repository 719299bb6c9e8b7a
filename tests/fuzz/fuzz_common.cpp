/*
 * Moves a fuzz target into a temporary folder, writes and reads files there, and fills the game's
 * surface globals from memory. EnterScratchFolder has to come before any relative path is used,
 * since WriteInput and ReadSavedFile work from the current folder. The stored folder path marks
 * the move as done and tells the exit handler what to remove.
 */
#include "fuzz_common.h"

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/durable_save.h"
#include "display/display.h"
#include "assets/images.h"

static std::string scratchFolder;

static int RemoveEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return remove(path);
}

// Leaves the folder first, then deletes depth first, because remove() takes a directory only once
// it is empty. Links are removed, not followed.
static void RemoveScratchFolder()
{
    if (chdir("/") == 0)
        nftw(scratchFolder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void EnterScratchFolder()
{
    if (!scratchFolder.empty())
        return;
    // Inside the folder run.sh gives (it removes it afterwards: libFuzzer ends
    // without running atexit handlers), else memory-backed when the machine
    // has it: every input is written and read back.
    std::string parent = "/tmp";
    struct stat st;
    const char *given = getenv("PLUMBIX_FUZZ_SCRATCH");
    if (given && *given)
        parent = given;
    else if (stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK) == 0)
        parent = "/dev/shm";
    std::string pattern = parent + "/plumbix-fuzz-XXXXXX";
    if (!mkdtemp(&pattern[0]) || chdir(pattern.c_str()) != 0)
        abort();
    scratchFolder = pattern;
    atexit(RemoveScratchFolder);
}

std::string ReadSavedFile(const char *path)
{
    // No file the game saves comes near a megabyte.
    std::string text;
    bool cutShort = false;
    if (!ReadFileBounded(path, 1L << 20, &text, &cutShort) || cutShort)
        abort();
    return text;
}

void WriteInput(const std::string &path, const uint8_t *data, size_t size)
{
    // Makes each parent in turn: "levels/sliding/hard/level3.lev" gives levels, levels/sliding and
    // levels/sliding/hard. A folder that already exists just makes mkdir fail, which is ignored.
    for (size_t i = 1; i < path.size(); i++) {
        if (path[i] == '/')
            mkdir(path.substr(0, i).c_str(), 0755);
    }
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        abort();
    if (size)
        fwrite(data, 1, size, f);
    fclose(f);
}

static SDL_Surface *Sheet(int columns, int rows)
{
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, columns * 24, rows * 24, 16, 0xf800, 0x07e0, 0x001f, 0);
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < columns; c++) {
            SDL_Rect cell = {(Sint16)(c * 24), (Sint16)(r * 24), 24, 24};
            // On a sheet of four columns the factor runs from 1 to 28, so the values differ and
            // the largest, 27356, fits 16 bits.
            SDL_FillRect(s, &cell, (Uint32)(r * 4 + c + 1) * 977);
        }
    }
    return s;
}

void MakeSurfaces()
{
    static bool made = false;
    if (made)
        return;
    ImgTubes = Sheet(4, 7);
    ImgTubesConnected = Sheet(4, 7);
    ImgArrows = Sheet(4, 2);
    Screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    Buffer = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    OutputBuffer = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    made = true;
}
