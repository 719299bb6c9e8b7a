// Sound effects, music and the volume, all through SDL_mixer. Without an
// audio device (SoundOn 0) no mixer call is made at all; the volume still
// changes and is still saved.
#include "assets/sound.h"

unsigned char SoundOn = 1;
int Volume = 128;
Mix_Chunk *Sounds[SOUND_COUNT];
Mix_Music *Musics[MUSIC_COUNT];
void (*SoundTrace)(const char *call, int index) = nullptr;

namespace {

const char *const SoundFiles[SOUND_COUNT] = {
    "./sound/select.wav", "./sound/winner.wav", "./sound/menu.wav",
    "./sound/congrats.wav", "./sound/rotate.wav", "./sound/error.wav",
};
const char *const MusicFiles[MUSIC_COUNT] = {"./music/title.ogg", "./music/music1.ogg"};

void Trace(const char *call, int index)
{
    if (SoundTrace)
        SoundTrace(call, index);
}

void FreeAll()
{
    for (Mix_Chunk *&chunk : Sounds) {
        if (chunk)
            Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    for (Mix_Music *&music : Musics) {
        if (music)
            Mix_FreeMusic(music);
        music = nullptr;
    }
}

}  // namespace

void LoadSounds()
{
    if (!SoundOn)
        return;
    FreeAll();
    // A missing or damaged file leaves its handle null: that sound stays silent.
    for (int i = 0; i < SOUND_COUNT; i++) {
        SDL_RWops *file = SDL_RWFromFile(SoundFiles[i], "rb");
        Sounds[i] = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
    }
    for (int i = 0; i < MUSIC_COUNT; i++)
        Musics[i] = Mix_LoadMUS(MusicFiles[i]);
}

void FreeSounds()
{
    if (!SoundOn)
        return;
    if (Mix_PlayingMusic()) {
        Trace("HaltMusic", -1);
        Mix_HaltMusic();
    }
    FreeAll();
}

void SetVolume(int volume)
{
    if (!SoundOn)
        return;
    // Only the first two channels follow the volume; the music follows it too.
    Mix_Volume(0, volume);
    Mix_Volume(1, volume);
    Mix_VolumeMusic(volume);
}

void VolumeUp()
{
    if (Volume <= 127) {
        Volume += 8;
        SetVolume(Volume);
    }
}

void VolumeDown()
{
    if (Volume >= 1) {
        Volume -= 8;
        SetVolume(Volume);
    }
}

void PlaySound(int sound)
{
    if (!SoundOn || sound < 0 || sound >= SOUND_COUNT)
        return;
    Trace("PlayChannel", sound);
    Mix_PlayChannel(-1, Sounds[sound], 0);  // a null effect plays nothing
}

void KeepMusicPlaying(int music)
{
    if (!SoundOn || music < 0 || music >= MUSIC_COUNT)
        return;
    // Played once per start; the next check after it ends starts it again.
    if (!Mix_PlayingMusic()) {
        Trace("PlayMusic", music);
        Mix_PlayMusic(Musics[music], 0);
    }
}

void FadeOutMusic()
{
    if (!SoundOn)
        return;
    Trace("FadeOutMusic", -1);
    Mix_FadeOutMusic(500);
}
