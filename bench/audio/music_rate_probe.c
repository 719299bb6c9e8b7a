/* The music as the player hears it with the mixer at another rate, for
   bench/audio/music_rate.sh (BENCHMARKS.md, the idle section).

     music_rate_probe play RATE SAMPLES MUSIC MS
       opens the mixer as the game does (16-bit stereo) at RATE with chunks of
       SAMPLES, plays MUSIC once and stops after MS milliseconds; run it with
       SDL's disk audio driver to keep what the device was given.
     music_rate_probe convert RATE IN OUT
       converts IN (Vorbis or WAV) whole to the mixer's format at RATE, as
       SDL_mixer does with an effect as it loads, and writes it to OUT as WAV. */
#include <SDL.h>
#include <SDL_mixer.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void Put32(FILE *f, Uint32 v)
{
    for (int i = 0; i < 4; i++)
        fputc((v >> (8 * i)) & 255, f);
}

static void Put16(FILE *f, Uint16 v)
{
    fputc(v & 255, f);
    fputc(v >> 8, f);
}

int main(int argc, char **argv)
{
    if (argc != 6 && argc != 5) {
        fprintf(stderr, "usage: %s play RATE SAMPLES MUSIC MS | convert RATE IN OUT\n", argv[0]);
        return 2;
    }
    const int play = strcmp(argv[1], "play") == 0;
    const int rate = atoi(argv[2]);
    if (SDL_Init(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(rate, AUDIO_S16LSB, 2, play ? atoi(argv[3]) : 1024) < 0) {
        fprintf(stderr, "no audio: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    if (play && argc == 6) {
        Mix_Music *music = Mix_LoadMUS(argv[4]);
        if (!music || Mix_PlayMusic(music, 0) < 0) {
            fprintf(stderr, "cannot play %s: %s\n", argv[4], Mix_GetError());
            status = 1;
        } else {
            SDL_Delay((Uint32)atoi(argv[5]));
            Mix_HaltMusic();
        }
        if (music)
            Mix_FreeMusic(music);
    } else if (!play && argc == 5) {
        Mix_Chunk *chunk = Mix_LoadWAV(argv[3]);
        FILE *out = chunk ? fopen(argv[4], "wb") : NULL;
        if (!out) {
            fprintf(stderr, "cannot convert %s to %s\n", argv[3], argv[4]);
            status = 1;
        } else {
            fwrite("RIFF", 1, 4, out);
            Put32(out, 36 + chunk->alen);
            fwrite("WAVEfmt ", 1, 8, out);
            Put32(out, 16);
            Put16(out, 1);
            Put16(out, 2);
            Put32(out, (Uint32)rate);
            Put32(out, (Uint32)rate * 4);
            Put16(out, 4);
            Put16(out, 16);
            fwrite("data", 1, 4, out);
            Put32(out, chunk->alen);
            fwrite(chunk->abuf, 1, chunk->alen, out);
            fclose(out);
        }
        if (chunk)
            Mix_FreeChunk(chunk);
    } else {
        status = 2;
    }
    Mix_CloseAudio();
    SDL_Quit();
    return status;
}
