// Fullscreen on a desktop, switched with F11 or Alt+Enter and remembered
// between runs in "./desktop.dat", a small preferences file of the desktop's
// own beside settings.dat (whose format stays the handheld's), and the play
// panel's running timer, which the player asks for in that file (the web
// page's cover writes it there).
//
// desktop.dat is text, one "Key=Value" line per preference: "Fullscreen=1"
// or "Fullscreen=0", "Timer=1" or "Timer=0" (off without the line), and
// "Language=fr", the language the player wants the game in (the
// environment's without the line; written back as it was read).
// Lines with keys this version does not know are passed over (a later
// version's preferences). A missing file means windowed without the timer;
// a damaged one (a line that is no "Key=Value", a value other than 0 or 1)
// too, with one line on stderr naming the file. The keys a player may change
// ("KeyUndo=Backspace", desktop_keys.h) are read line by line beside them:
// a bad key entry costs only itself (one line on stdout), and a damaged
// file keeps its good key entries.
#pragma once
#include <string>
#include <vector>

#include "platform/desktop_keys.h"

struct DesktopPreferences {
    bool fullscreen = false;
    bool timer = false;
    std::string language;  // "" without the line
    DesktopKeys keys = DefaultKeys();
    // One line for each key entry refused or missing, as stdout gets them.
    std::vector<std::string> keyComplaints;
};
// Reads "./desktop.dat"; a damaged file is named on stderr unless
// `reportDamage` is false (the language is read before the window opens,
// and the file is named once, as the window opens).
DesktopPreferences ReadDesktopFile(bool reportDamage = true);
// Reads "./desktop.dat"; true when it asks for fullscreen.
bool ReadDesktopPreferences();

// After the video mode is set: switches to fullscreen when desktop.dat asks
// for it, and takes its timer and its keys (printing a line on stdout for
// each key entry refused or missing). Nothing is written.
void StartFullscreenIfWanted();

// Switches the window to fullscreen or back and writes the new state into
// desktop.dat at once. A window system that refuses changes nothing.
void ToggleFullscreen();

// Whether the game believes its window is fullscreen.
bool FullscreenOn();
// Back to windowed without the timer and with the default keys, as a new
// run starts (nothing is switched or written).
void ForgetFullscreen();

// Whether the play panel shows the running time: desktop.dat's "Timer=1"
// as StartFullscreenIfWanted read it; off by default.
bool TimerWanted();
