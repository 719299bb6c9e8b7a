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

void ReportDamaged()
{
    fprintf(stderr, "%s is damaged: the game starts in a window\n", PREFERENCES_FILE);
}

// Saved durably like the settings: a power cut while the player switches
// leaves the old file or the new one.
bool WritePreferences()
{
    std::string why;
    return SaveFileDurably(PREFERENCES_FILE, fullscreen ? "Fullscreen=1\n" : "Fullscreen=0\n", &why);
}

}  // namespace

bool ReadDesktopPreferences()
{
    std::string text;
    bool cutShort = false;
    if (!ReadFileBounded(PREFERENCES_FILE, PREFERENCES_MAX, &text, &cutShort))
        return false;
    // Keys of a later version are passed over; anything that is no entry,
    // or a Fullscreen that is neither 0 nor 1, makes the file damaged.
    bool wantFullscreen = false;
    const int damaged = ReadEntries(text, cutShort, [&wantFullscreen](const std::string &key, const std::string &value) {
        if (key != "Fullscreen")
            return true;
        if (value != "0" && value != "1")
            return false;
        wantFullscreen = value == "1";
        return true;
    });
    if (cutShort || damaged > 0) {
        ReportDamaged();
        return false;
    }
    return wantFullscreen;
}

void StartFullscreenIfWanted()
{
    SDL_Surface *screen = SDL_GetVideoSurface();
    if (screen && ReadDesktopPreferences() && SDL_WM_ToggleFullScreen(screen))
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
}
