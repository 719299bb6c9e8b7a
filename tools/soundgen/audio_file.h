// Levels and files: measuring and scaling a sound, and writing it as a
// 16-bit WAV effect or an Ogg Vorbis track.
#pragma once
#include <string>

#include "synth.h"

namespace soundgen {

double Peak(const Stereo &sound);
double Rms(const Stereo &sound);  // of the whole sound, both channels
// The RMS of the loudest stretch of `seconds`, both channels together: how
// loud a short effect sounds.
double LoudestRms(const Stereo &sound, double seconds);
void Scale(Stereo &sound, double factor);
// Scales the sound so its loudest stretch reaches `rms`, but never beyond
// `peak`.
void Normalise(Stereo &sound, double rms, double peak);

// Both print what went wrong on stderr and return false on failure.
bool WriteWav(const std::string &path, const Stereo &sound);
bool WriteOgg(const std::string &path, const Stereo &sound, double quality);

}  // namespace soundgen
