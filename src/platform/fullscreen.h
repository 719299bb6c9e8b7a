// Fullscreen on a desktop, switched with F11 or Alt+Enter and remembered
// between runs in "./desktop.dat", a small preferences file of the desktop's
// own beside settings.dat (whose format stays the handheld's).
//
// desktop.dat is text, one "Key=Value" line per preference; today there is
// one: "Fullscreen=1" or "Fullscreen=0". Lines with keys this version does
// not know are passed over (a later version's preferences). A missing file
// means windowed; a damaged one (a line that is no "Key=Value", a value other
// than 0 or 1) too, with one line on stderr naming the file.
#pragma once

// Reads "./desktop.dat"; true when it asks for fullscreen.
bool ReadDesktopPreferences();

// After the video mode is set: switches to fullscreen when desktop.dat asks
// for it. Nothing is written.
void StartFullscreenIfWanted();

// Switches the window to fullscreen or back and writes the new state into
// desktop.dat at once. A window system that refuses changes nothing.
void ToggleFullscreen();

// Whether the game believes its window is fullscreen.
bool FullscreenOn();
// Back to windowed, as a new run starts (nothing is switched or written).
void ForgetFullscreen();
