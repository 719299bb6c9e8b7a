// Any bytes as "./settings.dat": reading must leave a usable skin name, what
// the game then saves must read back as the very same settings, on the LCD
// and on a TV, and saving those again must give the same file byte for byte
// (a skin name the game refused to use included).
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "display/display.h"
#include "app/settings.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "fuzz_common.h"

// Flushing to the storage card is the slowest part of a save and says nothing
// about what the file holds: this program leaves it out.
extern "C" void sync(void) {}
extern "C" int fsync(int) { return 0; }

namespace {

struct Settings {
    int volume, startX, startY, keptX, keptY;
    int progress[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES];
    char skin[SKIN_NAME_SIZE];
    int skinIndex;
};

Settings Current()
{
    Settings s;
    memset(&s, 0, sizeof s);
    s.volume = Volume;
    s.startX = StartScreenX;
    s.startY = StartScreenY;
    s.keptX = KeptStartScreenX;
    s.keptY = KeptStartScreenY;
    memcpy(s.progress, Progress, sizeof Progress);
    memcpy(s.skin, SkinName, sizeof s.skin);
    s.skinIndex = SkinIndex;
    return s;
}

bool Same(const Settings &a, const Settings &b)
{
    return a.volume == b.volume && a.startX == b.startX && a.startY == b.startY && a.keptX == b.keptX &&
           a.keptY == b.keptY && memcmp(a.progress, b.progress, sizeof a.progress) == 0 &&
           strcmp(a.skin, b.skin) == 0 && a.skinIndex == b.skinIndex;
}

// Zero-terminated inside its array, and either empty or one plain folder
// name: no path, no white space, not "." or "..".
void CheckSkinName()
{
    const size_t length = strnlen(SkinName, SKIN_NAME_SIZE);
    if (length >= (size_t)SKIN_NAME_SIZE)
        abort();
    if (length == 0)
        return;
    if (strchr(SkinName, '/') || strcmp(SkinName, ".") == 0 || strcmp(SkinName, "..") == 0)
        abort();
    for (size_t i = 0; i < length; i++) {
        const unsigned char c = (unsigned char)SkinName[i];
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            abort();
    }
}

// Fills every global with values no file would give, so that a read that
// misses an entry shows up in the comparison.
void Scramble()
{
    Volume = -12345;
    StartScreenX = StartScreenY = KeptStartScreenX = KeptStartScreenY = -777;
    for (auto &sets : Progress)
        for (int &level : sets)
            level = -999;
    memset(SkinName, 'q', sizeof SkinName - 1);
    SkinName[sizeof SkinName - 1] = 0;
    SkinIndex = 55;
}

void RoundTrip(const uint8_t *data, size_t size, unsigned char tvOut)
{
    TvOut = tvOut;
    WriteInput("./settings.dat", data, size);
    Scramble();
    LoadSettings();
    CheckSkinName();
    if (SkinIndex != -1 && (SkinIndex < 0 || SkinIndex >= SkinCount || strcmp(SkinList[SkinIndex], SkinName) != 0))
        abort();

    const Settings read = Current();
    SaveSettings();
    const std::string saved = ReadSavedFile("./settings.dat");
    Scramble();
    LoadSettings();
    if (!Same(read, Current()))
        abort();
    SaveSettings();
    if (ReadSavedFile("./settings.dat") != saved)
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EnterScratchFolder();
    MakeSurfaces();
    SoundOn = 0;
    // Two skins, so that a name from the file can also be found in the list.
    static bool listed = false;
    if (!listed) {
        WriteInput("./skins/blue/color.txt", (const uint8_t *)"R=0\n", 4);
        WriteInput("./skins/x/color.txt", (const uint8_t *)"R=0\n", 4);
        BuildSkinList();
        if (SkinCount != 2)
            abort();
        listed = true;
    }
    RoundTrip(data, size, 0);
    RoundTrip(data, size, 1);
    return 0;
}
