/* How often the mixer's chunks come too late for a sound device that holds
 * two of them, for one chunk size: SDL 1.2 (sdl12-compat) and SDL_mixer 1.2
 * as the game opens them, its title music playing, an effect every 100 ms,
 * and the main thread running 60 frames a second of picture copies.
 * Usage: chunk_probe SAMPLES SECONDS MUSIC.ogg EFFECT.wav (bench/audio/chunks.sh). */
#include <SDL.h>
#include <SDL_mixer.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static double last = 0, worst = 0, limit = 0;
static long chunks = 0, late = 0;

/* After each chunk is mixed. */
static void Mixed(void *unused, Uint8 *stream, int length)
{
    (void)unused;
    (void)stream;
    (void)length;
    const double now = Now();
    if (last > 0) {
        const double gap = now - last;
        if (gap > worst)
            worst = gap;
        if (gap > limit)
            late++;
    }
    last = now;
    chunks++;
}

int main(int argc, char **argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: chunk_probe SAMPLES SECONDS MUSIC EFFECT\n");
        return 2;
    }
    const int samples = atoi(argv[1]);
    const int seconds = atoi(argv[2]);
    if (SDL_Init(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(22050, AUDIO_S16LSB, 2, samples) < 0) {
        fprintf(stderr, "chunk_probe: %s\n", SDL_GetError());
        return 1;
    }
    int rate;
    Uint16 format;
    int channels;
    Mix_QuerySpec(&rate, &format, &channels);
    limit = 2.0 * samples * 1000.0 / rate;
    Mix_Music *music = Mix_LoadMUS(argv[3]);
    Mix_Chunk *effect = Mix_LoadWAV(argv[4]);
    if (!music || !effect) {
        fprintf(stderr, "chunk_probe: %s\n", SDL_GetError());
        return 1;
    }
    Mix_SetPostMix(Mixed, NULL);
    Mix_PlayMusic(music, -1);
    static Uint16 a[320 * 240], b[320 * 240];
    const double start = Now();
    for (int frame = 0; Now() - start < seconds * 1000.0; frame++) {
        for (int i = 0; i < 4; i++) {
            memcpy(a, b, sizeof a);
            memcpy(b, a, sizeof b);
        }
        if (frame % 6 == 0)
            Mix_PlayChannel(-1, effect, 0);
        SDL_Delay(16);
    }
    Mix_HaltMusic();
    Mix_CloseAudio();
    printf("%d samples (%.1f ms): %ld chunks in %d s, %ld of them more than %.1f ms after the one before "
           "(%.1f a second), the longest gap %.1f ms\n",
           samples, samples * 1000.0 / rate, chunks, seconds, late, limit, late / (double)seconds, worst);
    Mix_FreeChunk(effect);
    Mix_FreeMusic(music);
    SDL_Quit();
    return 0;
}
