// How many samples the mixer fills at a time: 512 (23 ms at 22050 Hz) in every
// build, the ARM handhelds' included. The GP2X's own sound took chunks of 64
// (3 ms), but the handhelds built for here play through SDL 2 (sdl12-compat)
// over ALSA or a sound server, which holds two chunks: with 64 the mixer must
// come back within 6 ms every time, or the sound crackles. Under qemu-arm on a
// busy machine, 64-sample chunks came later than that 24 to 35 times a second,
// 512-sample chunks later than their 46 ms 1 to 6 times a second
// (BENCHMARKS.md, "Audio chunk"). 512 also wakes the mixer 43 times a second
// instead of 344 (about a per cent of a desktop core at a still menu) and
// starts a sound within about 46 ms of the press. Another size:
// -DPLUMBIX_AUDIO_CHUNK=N (CMake).
#pragma once

#ifndef PLUMBIX_AUDIO_CHUNK
#define PLUMBIX_AUDIO_CHUNK 512
#endif

const int AUDIO_CHUNK_SAMPLES = PLUMBIX_AUDIO_CHUNK;
