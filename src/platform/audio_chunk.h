// How many samples the mixer fills at a time. The handheld's own sound wants
// short chunks of 64 (3 ms at 22050 Hz). On a desktop, whose sound server
// keeps its own buffer, chunks that short only wake the mixer 344 times a
// second: a still title menu with its music then costs a few per cent of a
// core instead of about one. The desktop build takes 512 (23 ms); a build for
// the handheld sets PLUMBIX_AUDIO_CHUNK=64 (CMake: -DPLUMBIX_AUDIO_CHUNK=64).
#pragma once

#ifndef PLUMBIX_AUDIO_CHUNK
#define PLUMBIX_AUDIO_CHUNK 512
#endif

const int AUDIO_CHUNK_SAMPLES = PLUMBIX_AUDIO_CHUNK;
