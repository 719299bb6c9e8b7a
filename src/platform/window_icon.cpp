#include "platform/window_icon.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <unistd.h>

static const char *const ICON_FILE = "./icon.png";
// SDL 1.2 takes the icon over when it opens the window, not before.
static SDL_Surface *icon = nullptr;

void SetWindowIcon()
{
    // A run directory without the art tool's work (the web, a handheld) has none.
    if (access(ICON_FILE, F_OK) != 0)
        return;
    if (icon)
        SDL_FreeSurface(icon);
    icon = IMG_Load(ICON_FILE);
    if (!icon) {
        fprintf(stderr, "%s cannot be read: the window keeps the system's icon\n", ICON_FILE);
        return;
    }
    SDL_WM_SetIcon(icon, nullptr);
}

void ReleaseWindowIcon()
{
    if (icon)
        SDL_FreeSurface(icon);
    icon = nullptr;
}
