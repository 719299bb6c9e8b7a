#include "platform/fullscreen.h"

#include <SDL.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "platform/durable_save.h"

namespace {

const char *const PREFERENCES_FILE = "./desktop.dat";
// Far more than any set of preferences: a bigger file is not ours.
const size_t PREFERENCES_MAX = 4096;

bool fullscreen = false;

void ReportDamaged()
{
    fprintf(stderr, "%s is damaged: the game starts in a window\n", PREFERENCES_FILE);
}

// One "Key=Value" line. False for a line that is none.
bool ReadLine(const char *line, size_t length, bool *wantFullscreen)
{
    const char *equals = (const char *)memchr(line, '=', length);
    if (!equals || equals == line)
        return false;
    const size_t keyLength = (size_t)(equals - line);
    const char *value = equals + 1;
    const size_t valueLength = length - keyLength - 1;
    if (keyLength == 10 && memcmp(line, "Fullscreen", 10) == 0) {
        if (valueLength != 1 || (value[0] != '0' && value[0] != '1'))
            return false;
        *wantFullscreen = value[0] == '1';
    }
    return true;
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
    FILE *file = fopen(PREFERENCES_FILE, "rb");
    if (!file)
        return false;
    char text[PREFERENCES_MAX + 1];
    size_t size = fread(text, 1, sizeof text, file);
    fclose(file);
    if (size > PREFERENCES_MAX) {
        ReportDamaged();
        return false;
    }
    bool wantFullscreen = false;
    size_t start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && text[end] != '\n')
            end++;
        size_t length = end - start;
        if (length > 0 && text[start + length - 1] == '\r')
            length--;
        if (length > 0 && !ReadLine(text + start, length, &wantFullscreen)) {
            ReportDamaged();
            return false;
        }
        start = end + 1;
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
