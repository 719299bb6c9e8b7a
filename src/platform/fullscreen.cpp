#include "platform/fullscreen.h"

#include <SDL.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "platform/desktop_keys.h"
#include "platform/durable_save.h"
#include "platform/saved_entries.h"

namespace {

const char *const PREFERENCES_FILE = "./desktop.dat";
// Far more than any set of preferences: a bigger file is not ours.
const long PREFERENCES_MAX = 4096;

bool fullscreen = false;
bool timer = false;
// The player's "Language=" as the file held it, written back unchanged.
std::string language;

void ReportDamaged()
{
    fprintf(stderr, "%s is damaged: the game starts in a window\n", PREFERENCES_FILE);
}

// Saved durably like the settings: a power cut while the player switches
// leaves the old file or the new one. The timer's line is written only
// while it is on: a file without it means off. The keys are written, every
// entry with the key in use, once the file has any key entry: the player who
// changed one finds the others beside it, and a file that never had one (as
// every older version wrote) stays without them.
bool WritePreferences()
{
    std::string why;
    std::string text = fullscreen ? "Fullscreen=1\n" : "Fullscreen=0\n";
    if (timer)
        text += "Timer=1\n";
    if (!language.empty())
        text += "Language=" + language + "\n";
    if (DesktopKeysInUse().inFile)
        text += KeyEntriesText(DesktopKeysInUse());
    return SaveFileDurably(PREFERENCES_FILE, text, &why);
}

// A key entry's line ("KeyUndo=left ctrl": a key's name may hold a space,
// so these lines are read whole, not word by word as the file's others).
bool IsKeyLine(const std::string &line)
{
    const size_t from = line.find_first_not_of(" \t");
    return from != std::string::npos && line.compare(from, 3, "Key") == 0 && line.find('=') != std::string::npos;
}

// Splits the file into its key entries' lines and the rest, which is read
// by its entries as before. A line cut short is no key entry.
void SplitKeyLines(const std::string &text, bool cutShort, std::vector<std::string> *keyLines, std::string *rest)
{
    size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        const bool last = end == std::string::npos;
        if (last)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (IsKeyLine(line)) {
            if (!(last && cutShort))
                keyLines->push_back(line);
        } else {
            *rest += line + (last ? "" : "\n");
        }
        at = end + 1;
    }
}

}  // namespace

DesktopPreferences ReadDesktopFile(bool reportDamage)
{
    DesktopPreferences wanted;
    std::string text;
    bool cutShort = false;
    if (!ReadFileBounded(PREFERENCES_FILE, PREFERENCES_MAX, &text, &cutShort))
        return wanted;
    // The key entries cost only themselves, whatever the rest holds.
    std::vector<std::string> keyLines;
    std::string rest;
    SplitKeyLines(text, cutShort, &keyLines, &rest);
    wanted.keys = ReadKeyEntries(keyLines, &wanted.keyComplaints);
    // Keys of a later version are passed over; anything that is no entry,
    // or a Fullscreen or Timer that is neither 0 nor 1, makes the file damaged.
    const int damaged = ReadEntries(rest, cutShort, [&wanted](const std::string &key, const std::string &value) {
        // Any language name is taken: one with no catalogue is English.
        if (key == "Language" || key == "language") {
            wanted.language = value;
            return true;
        }
        bool *preference = key == "Fullscreen" ? &wanted.fullscreen : key == "Timer" ? &wanted.timer : nullptr;
        if (!preference)
            return true;
        if (value != "0" && value != "1")
            return false;
        *preference = value == "1";
        return true;
    });
    if (cutShort || damaged > 0) {
        if (reportDamage)
            ReportDamaged();
        // The language and the key entries cost only themselves.
        DesktopPreferences windowed;
        windowed.language = wanted.language;
        windowed.keys = wanted.keys;
        windowed.keyComplaints = wanted.keyComplaints;
        return windowed;
    }
    return wanted;
}

bool ReadDesktopPreferences()
{
    return ReadDesktopFile().fullscreen;
}

void StartFullscreenIfWanted()
{
    SDL_Surface *screen = SDL_GetVideoSurface();
    const DesktopPreferences wanted = ReadDesktopFile();
    timer = wanted.timer;
    language = wanted.language;
    for (const std::string &line : wanted.keyComplaints)
        printf("%s\n", line.c_str());
    fflush(stdout);
    UseDesktopKeys(wanted.keys);
    if (screen && wanted.fullscreen && SDL_WM_ToggleFullScreen(screen))
        fullscreen = true;
}

void ToggleFullscreen()
{
    SDL_Surface *screen = SDL_GetVideoSurface();
    if (!screen || !SDL_WM_ToggleFullScreen(screen))
        return;
    fullscreen = !fullscreen;
    if (!WritePreferences())
        fprintf(stderr, "%s could not be written: fullscreen is not remembered\n", PREFERENCES_FILE);
}

bool FullscreenOn()
{
    return fullscreen;
}

void ForgetFullscreen()
{
    fullscreen = false;
    timer = false;
    language.clear();
    UseDesktopKeys(DefaultKeys());
}

bool TimerWanted()
{
    return timer;
}
