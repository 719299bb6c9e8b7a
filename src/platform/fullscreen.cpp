#include "platform/fullscreen.h"

#include <SDL.h>
#include <stdio.h>
#include <string.h>

#include <string>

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
// while it is on: a file without it means off.
bool WritePreferences()
{
    std::string why;
    std::string text = fullscreen ? "Fullscreen=1\n" : "Fullscreen=0\n";
    if (timer)
        text += "Timer=1\n";
    if (!language.empty())
        text += "Language=" + language + "\n";
    return SaveFileDurably(PREFERENCES_FILE, text, &why);
}

}  // namespace

DesktopPreferences ReadDesktopFile(bool reportDamage)
{
    DesktopPreferences wanted;
    std::string text;
    bool cutShort = false;
    if (!ReadFileBounded(PREFERENCES_FILE, PREFERENCES_MAX, &text, &cutShort))
        return wanted;
    // Keys of a later version are passed over; anything that is no entry,
    // or a Fullscreen or Timer that is neither 0 nor 1, makes the file damaged.
    const int damaged = ReadEntries(text, cutShort, [&wanted](const std::string &key, const std::string &value) {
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
        return DesktopPreferences();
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
}

bool TimerWanted()
{
    return timer;
}
