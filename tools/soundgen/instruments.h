// The game's instruments: pitched voices described as a Tone, and drums.
// Every sound takes an `end` frame it must have died away by, so that a
// track's last notes finish exactly at its loop point.
#pragma once
#include <cstddef>
#include <cstdint>

#include "synth.h"

namespace soundgen {

// One pitched note: a body waveform with an optional bright layer that fades
// faster, an attack/decay/sustain/release envelope, an optional pitch glide
// into the note and a delayed vibrato. Times are in seconds.
struct Tone {
    double frequency = 440.0;
    double gate = 0.5;           // how long the key is held
    double attack = 0.005;
    double decay = 0.0;          // time constant towards `sustain`; 0 holds full level
    double sustain = 1.0;
    double release = 0.05;
    const Wavetable *body = nullptr;
    const Wavetable *bright = nullptr;
    double brightLevel = 0.0;
    double brightDecay = 0.1;    // time constant of the bright layer
    double glide = 0.0;          // semitones the pitch starts away from the note
    double glideTime = 0.02;     // time constant of the glide
    double vibratoDepth = 0.0;   // semitones
    double vibratoRate = 5.0;    // Hz
    double vibratoDelay = 0.2;
    double gain = 0.2;
    double pan = 0.0;
};

// Renders a tone from `start`, cut short (with a smooth release) so that
// nothing of it sounds at or after `end`.
void PlayTone(Stereo &out, size_t start, size_t end, Tone tone);

// Tones of the instruments at a MIDI note, velocity 0..1.
Tone Pad(int note, double velocity);      // soft, slow, for held chords
Tone Bell(int note, double velocity);     // electric-piano bell, for arpeggios
Tone Flute(int note, double velocity);    // breathy lead with vibrato
Tone Mallet(int note, double velocity);   // short wooden lead
Tone Bass(int note, double velocity);     // round plucked bass
Tone Pluck(int note, double velocity);    // short chord stab
Tone Brass(int note, double velocity);    // fanfare horn

// Drums, `seed` chooses the noise.
void Kick(Stereo &out, size_t start, size_t end, double gain, double pan);
void Snare(Stereo &out, size_t start, size_t end, double gain, double pan, uint32_t seed);
void Hat(Stereo &out, size_t start, size_t end, double gain, double pan, uint32_t seed, bool open);
void Shaker(Stereo &out, size_t start, size_t end, double gain, double pan, uint32_t seed);

}  // namespace soundgen
