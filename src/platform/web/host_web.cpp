// The page's side of platform/host.h: every call goes to the JavaScript of
// sdl_web.js.
#include "platform/host.h"

#include <SDL.h>

#include <string>

extern "C" {
void plumbix_wait_frame();
void plumbix_keep_file(const char *path);
unsigned plumbix_picture_id(SDL_Surface *surface);
void plumbix_panel_text(const char *text);
void plumbix_frame_parts(int panelX, int firstLine, int lineSkip);
}

void WaitForNextFrame()
{
    plumbix_wait_frame();
}

// The page's tests run in the browser, on its own clock.
void PaceVirtualFrames(bool) {}

void KeepSavedFile(const char *path)
{
    plumbix_keep_file(path);
}

unsigned SurfacePictureId(SDL_Surface *surface)
{
    return plumbix_picture_id(surface);
}

// Every composed frame says its panel's words; the page hears only a change.
void ShowPanelText(const char *text)
{
    static std::string shown;
    if (shown == text)
        return;
    shown = text;
    plumbix_panel_text(text);
}

// Told every frame; the page hears only a change, as the frame that shows it
// is presented.
void ShowFrameParts(const FrameParts &parts)
{
    static FrameParts shown;
    if (shown == parts)
        return;
    shown = parts;
    plumbix_frame_parts(parts.panelX, parts.firstLine, parts.lineSkip);
}
