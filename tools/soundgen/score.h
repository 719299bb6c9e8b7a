// Writing music down: chords and melodies as short texts, and the parts that
// play them (held chords, arpeggios, bass lines, tunes, drums) on a grid of
// beats. Every part stops by the song's last frame, so a track ends exactly
// on its final bar and can start over from its first without a tail.
#pragma once
#include <functional>
#include <vector>

#include "instruments.h"
#include "synth.h"

namespace soundgen {

struct Song {
    double tempo;  // beats per minute
    int bars;      // of four beats
    size_t FrameAt(double beat) const;
    size_t Frames() const { return FrameAt(bars * 4.0); }
    double BeatSeconds() const { return 60.0 / tempo; }
};

// "4 F2 : F3 A3 C4 E4": four beats of a chord over the bass note F2.
struct Chord {
    double start = 0, beats = 0;
    int bass = 0;
    std::vector<int> tones;
};
// The chords must last `beats` together.
std::vector<Chord> ParseChords(const std::vector<const char *> &lines, double beats);

// "C5:1.5 A4:0.5 r:1": notes and rests with their lengths in beats, placed
// from `startBeat`; the whole text must last `beats`.
struct Note {
    double start = 0, beats = 0;
    int pitch = 0;
};
std::vector<Note> ParseMelody(const char *text, double startBeat, double beats);

using Instrument = std::function<Tone(int note, double velocity)>;

// Every chord held by two slightly detuned voices, one on each side.
void PlayChords(Stereo &out, const Song &song, const std::vector<Chord> &chords,
                double velocity);
// A step in a pattern, in beats from the start of a chord. `index` picks the
// chord tone (the bass part reads it as semitones above the root instead).
struct Step {
    double offset, beats;
    int index;
    double velocity;
};
// Repeats `steps` (spanning `length` beats) through every chord, playing
// chord tones, an octave up for indices past the last tone.
void PlayPattern(Stereo &out, const Song &song, const std::vector<Chord> &chords,
                 const std::vector<Step> &steps, double length, const Instrument &instrument,
                 int transpose, double pan, Random &random);
// The same, playing the chord's bass note plus each step's index in semitones.
void PlayBassLine(Stereo &out, const Song &song, const std::vector<Chord> &chords,
                  const std::vector<Step> &steps, double length, double velocity);
// A tune, each note held for `legato` of its written length.
void PlayMelody(Stereo &out, const Song &song, const std::vector<Note> &melody,
                const Instrument &instrument, double velocity, double legato, double pan);

// One drum voice on a beat, its loudness jittered a little by `random`.
enum Drum { KICK, SNARE, HAT, OPEN_HAT, SHAKER };
void PlayDrum(Stereo &out, const Song &song, Drum drum, double beat, double gain,
              double pan, Random &random);

}  // namespace soundgen
