/*
 * Turns written music into sound. ParseChords and ParseMelody place the texts on a timeline of
 * beats and end the program on a mistake; the Play functions make a Tone or a drum hit for each
 * event and render it at the frame Song::FrameAt gives, with the song's last frame as the limit.
 * PlayPattern and PlayDrum draw from the caller's Random, so the order of calls affects which
 * numbers each one gets.
 */
#include "score.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace soundgen {

namespace {

// The scores are written into this program; a mistake in one is a mistake
// in the program, so it stops the build loudly.
[[noreturn]] void BadScore(const std::string &what) {
    std::fprintf(stderr, "soundgen: bad score: %s\n", what.c_str());
    std::exit(1);
}

int Pitch(const std::string &name) {
    int pitch = ParseNote(name.c_str());
    if (pitch < 0) BadScore("note '" + name + "'");
    return pitch;
}

}  // namespace

size_t Song::FrameAt(double beat) const {
    // Each position is rounded from its absolute beat, so rounding errors do not build up along
    // the song: at tempo 120, beat 1 is frame 11025.
    return (size_t)std::llround(beat * BeatSeconds() * kSampleRate);
}

std::vector<Chord> ParseChords(const std::vector<const char *> &lines, double length) {
    std::vector<Chord> chords;
    double at = 0;
    for (const char *line : lines) {
        std::istringstream in(line);
        Chord chord;
        std::string bass, colon, tone;
        if (!(in >> chord.beats >> bass >> colon) || colon != ":" || chord.beats <= 0)
            BadScore(std::string("chord '") + line + "'");
        chord.start = at;
        chord.bass = Pitch(bass);
        while (in >> tone) chord.tones.push_back(Pitch(tone));
        if (chord.tones.empty()) BadScore(std::string("chord without tones '") + line + "'");
        at += chord.beats;
        chords.push_back(chord);
    }
    // Adding up fractional beats can be off in the last digits, so the total is compared with a
    // tolerance.
    if (std::fabs(at - length) > 1e-9)
        BadScore("chords of " + std::to_string(at) + " beats, not " + std::to_string(length));
    return chords;
}

std::vector<Note> ParseMelody(const char *text, double startBeat, double length) {
    std::vector<Note> melody;
    std::istringstream in(text);
    std::string word;
    double at = startBeat;
    while (in >> word) {
        size_t colon = word.find(':');
        if (colon == std::string::npos) BadScore("melody word '" + word + "'");
        // atof gives 0 when no number follows the colon, which the next check rejects.
        double beats = std::atof(word.c_str() + colon + 1);
        if (beats <= 0) BadScore("length in '" + word + "'");
        std::string name = word.substr(0, colon);
        if (name != "r") melody.push_back({at, beats, Pitch(name)});
        at += beats;
    }
    if (std::fabs(at - startBeat - length) > 1e-9)
        BadScore("melody of " + std::to_string(at - startBeat) + " beats, not " +
                 std::to_string(length) + ": '" + text + "'");
    return melody;
}

void PlayChords(Stereo &out, const Song &song, const std::vector<Chord> &chords, double velocity) {
    for (const Chord &chord : chords) {
        for (int tone : chord.tones) {
            for (int side = -1; side <= 1; side += 2) {
                Tone t = Pad(tone, velocity);
                // One voice lands 0.04 semitones below the note and the other as much above. Both
                // read the same wavetable, since only the frequency changes.
                t.frequency *= std::exp2(side * 0.04 / 12.0);  // four cents apart
                t.gate = chord.beats * song.BeatSeconds();
                t.pan = 0.55 * side;
                PlayTone(out, song.FrameAt(chord.start), song.Frames(), t);
            }
        }
    }
}

void PlayPattern(Stereo &out, const Song &song, const std::vector<Chord> &chords,
                 const std::vector<Step> &steps, double length, const Instrument &instrument,
                 int transpose, double pan, Random &random) {
    for (const Chord &chord : chords) {
        for (double base = 0; base < chord.beats; base += length) {
            for (const Step &step : steps) {
                double offset = base + step.offset;
                // A chord may be shorter than the pattern: over 2 beats, a 4-beat pattern plays
                // only its steps before beat 2. Steps need not be sorted by offset, so the loop
                // goes on to look at the others.
                if (offset >= chord.beats) continue;
                int count = (int)chord.tones.size();
                // With three tones, index 4 is the second tone an octave up. Indices must not be
                // negative.
                int pitch = chord.tones[step.index % count] + 12 * (step.index / count);
                // The random factor lies between 0.92 and 1.08. One number is drawn per step
                // played, so adding a step shifts the numbers of all later ones.
                Tone t = instrument(pitch + transpose, step.velocity * (0.92 + 0.16 * random.Uniform()));
                // The key is let go at the chord change at the latest; only the release rings into
                // the next chord.
                t.gate = std::min(step.beats, chord.beats - offset) * song.BeatSeconds();
                t.pan = pan;
                PlayTone(out, song.FrameAt(chord.start + offset), song.Frames(), t);
            }
        }
    }
}

void PlayBassLine(Stereo &out, const Song &song, const std::vector<Chord> &chords,
                  const std::vector<Step> &steps, double length, double velocity) {
    for (const Chord &chord : chords) {
        for (double base = 0; base < chord.beats; base += length) {
            for (const Step &step : steps) {
                double offset = base + step.offset;
                if (offset >= chord.beats) continue;
                Tone t = Bass(chord.bass + step.index, velocity * step.velocity);
                t.gate = std::min(step.beats, chord.beats - offset) * song.BeatSeconds();
                PlayTone(out, song.FrameAt(chord.start + offset), song.Frames(), t);
            }
        }
    }
}

void PlayMelody(Stereo &out, const Song &song, const std::vector<Note> &melody,
                const Instrument &instrument, double velocity, double legato, double pan) {
    for (const Note &note : melody) {
        Tone t = instrument(note.pitch, velocity);
        // `legato` shortens the held time but not the grid: the next note still starts on its
        // written beat.
        t.gate = note.beats * legato * song.BeatSeconds();
        t.pan = pan;
        PlayTone(out, song.FrameAt(note.start), song.Frames(), t);
    }
}

void PlayDrum(Stereo &out, const Song &song, Drum drum, double beat, double gain, double pan,
              Random &random) {
    size_t start = song.FrameAt(beat), end = song.Frames();
    double g = gain * (0.9 + 0.2 * random.Uniform());
    // The seed is drawn for the kick too, which has no use for it, so swapping one drum for
    // another leaves later random numbers unchanged.
    uint32_t seed = random.Next();
    switch (drum) {
    case KICK: Kick(out, start, end, g, pan); break;
    case SNARE: Snare(out, start, end, g, pan, seed); break;
    case HAT: Hat(out, start, end, g, pan, seed, false); break;
    case OPEN_HAT: Hat(out, start, end, g, pan, seed, true); break;
    case SHAKER: Shaker(out, start, end, g, pan, seed); break;
    }
}

}  // namespace soundgen
