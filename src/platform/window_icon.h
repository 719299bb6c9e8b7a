// The window's own icon on a desktop, drawn by the art tool with the menu
// icon and kept beside the game as "./icon.png".
#pragma once

// Sets the icon of the window still to be opened; call it after SDL_Init and
// before the video mode. Without the file the window keeps the system's
// icon; a file that cannot be read is reported on stderr.
void SetWindowIcon();
// Once the video mode has opened the window with it: the picture is let go.
void ReleaseWindowIcon();
