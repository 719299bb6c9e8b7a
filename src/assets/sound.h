// Sound effects, music and the volume. Every mixer call is made only when
// SoundOn is set.
#pragma once
#include <SDL_mixer.h>

enum {
    SOUND_SELECT = 0,
    SOUND_WINNER = 1,
    SOUND_MENU = 2,
    SOUND_CONGRATS = 3,
    SOUND_ROTATE = 4,
    SOUND_ERROR = 5,
};
const int SOUND_COUNT = 6;

enum {
    MUSIC_TITLE = 0,
    MUSIC_GAME = 1,
};
const int MUSIC_COUNT = 2;

extern unsigned char SoundOn;  // 0 when the audio device could not be opened
extern int Volume;             // 0..128 in steps of 8
extern Mix_Chunk *Sounds[SOUND_COUNT];
extern Mix_Music *Musics[MUSIC_COUNT];

void LoadSounds();
void FreeSounds();
void SetVolume(int volume);
void VolumeUp();
void VolumeDown();

// The playing conventions shared by every screen.
void PlaySound(int sound);         // once, on the first free channel
void KeepMusicPlaying(int music);  // starts the track when no music plays
void FadeOutMusic();               // over half a second

// Test seam: when set, called for every mixer call the game makes, with the
// call's name ("PlayChannel", "PlayMusic", "FadeOutMusic", "HaltMusic") and
// the effect or track index (-1 where there is none).
extern void (*SoundTrace)(const char *call, int index);
