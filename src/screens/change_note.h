// A brief note over the picture after the player changed the volume (a bar)
// or the skin (its name): what a key press changed is seen, then gone again
// after NOTE_MS, so a still screen shows nothing of it unless something changed.
#pragma once
#include <SDL.h>

const Uint32 NOTE_MS = 1000;

enum {
    NOTE_NONE = 0,
    NOTE_VOLUME = 1,
    NOTE_SKIN = 2,
};

// Starts the note of that kind now (the latest change wins).
void ShowChangeNote(int kind);
// The note showing now: NOTE_NONE once its time has run out.
int ChangeNoteShowing();
// Draws the note showing now over the composed frame; nothing when none.
void DrawChangeNote(SDL_Surface *frame);
// True once after the note's time ran out: the frame must be composed again
// without it.
bool TakeChangeNoteEnd();
// No note, as at the start of a run.
void ForgetChangeNote();
