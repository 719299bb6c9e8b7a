/*
 * Renders notes and drum hits by adding samples into a Stereo buffer, so overlapping sounds mix.
 * An instrument function makes no sound itself: it fills in a Tone, whose waveforms come from a
 * cache of tables, and the caller may change its gate, pan or frequency before PlayTone turns it
 * into samples. The drums bypass Tone and compute their own envelopes, over a length that Fit
 * limits to the room before `end`.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace soundgen {

namespace {

// One table per instrument layer and note, made on first use. The map keeps
// its elements in place, so the pointers handed out stay valid.
const Wavetable *Table(int layer, const std::vector<double> &harmonics, int note) {
    // A table is built from the harmonics of the first call for its key and later calls ignore
    // theirs, so a layer has to pass the same list every time.
    static std::map<int, Wavetable> tables;
    int key = layer * 256 + (note & 255);
    auto found = tables.find(key);
    if (found == tables.end())
        found = tables.emplace(key, Wavetable(harmonics, NoteFrequency(note))).first;
    return &found->second;
}

enum Layer {
    PAD_BODY, BELL_BODY, BELL_BRIGHT, FLUTE_BODY, MALLET_BODY, MALLET_BRIGHT,
    BASS_BODY, BASS_BRIGHT, PLUCK_BODY, PLUCK_BRIGHT, BRASS_BODY, BRASS_BRIGHT,
};

// A sawtooth-like spectrum (1/n) of `count` harmonics.
std::vector<double> Saw(int count) {
    std::vector<double> h;
    for (int n = 1; n <= count; n++) h.push_back(1.0 / n);
    return h;
}

// The length of a drum hit that has to stop by `end`, and the gain that fades
// it out over its last few milliseconds when it had to be cut.
struct Span {
    size_t length;
    bool cut;
    double FadeAt(size_t i) const {
        // 5 ms is 110.25 samples, so a cut span of 1000 starts fading after sample 889. A span
        // shorter than the fade begins partway down it and still ends near zero.
        const double fade = 0.005 * kSampleRate;
        if (!cut || (double)i < length - fade) return 1.0;
        return Fall((double)i - (length - fade), fade);
    }
};

Span Fit(size_t start, size_t end, double seconds) {
    size_t natural = (size_t)(seconds * kSampleRate);
    // Frames are unsigned, so without this test a start past the end would wrap to a huge room;
    // zero room makes the drum loops do nothing.
    size_t room = end > start ? end - start : 0;
    return {std::min(natural, room), room < natural};
}

}  // namespace

void PlayTone(Stereo &out, size_t start, size_t end, Tone tone) {
    if (start >= end || !tone.body) return;
    const double rate = kSampleRate;
    double room = (double)(end - start);
    double release = std::max(tone.release, 0.003) * rate;
    double gate = tone.gate * rate;
    // A note too long for its room gives up held time before release: with 1000 frames of room, a
    // gate of 900 and a release of 200 become 800 and 200. Together they never exceed the room,
    // which keeps the last sample before `end`.
    if (gate + release > room) {
        gate = std::max(0.0, room - release);
        release = room - gate;
    }
    size_t total = (size_t)(gate + release);
    double attack = std::max(tone.attack * rate, 1.0);
    // A constant factor per sample saves an exp call in the loop; after `decay` seconds it has
    // multiplied up to 1/e. For Bass (decay 0.5, sustain 0.45) the level is then 0.45 + 0.55 *
    // 0.37, about 0.65. A decay of 0 keeps the factor at 1, so `sustain` has no effect.
    double decayStep = tone.decay > 0 ? std::exp(-1.0 / (tone.decay * rate)) : 1.0;
    double brightStep = std::exp(-1.0 / (std::max(tone.brightDecay, 0.001) * rate));
    double glideStep = std::exp(-1.0 / (std::max(tone.glideTime, 0.001) * rate));
    double vibratoDelay = tone.vibratoDelay * rate, vibratoRamp = 0.3 * rate;
    Pan pan(tone.pan);

    double decaying = 1.0, bright = tone.brightLevel, offset = tone.glide;
    double phase = 0.0, held = 0.0;
    for (size_t i = 0; i < total; i++) {
        double level;
        if ((double)i < gate) {
            level = Rise((double)i, attack) * (tone.sustain + (1.0 - tone.sustain) * decaying);
            // The release scales down from the last level reached, so a key let go during the
            // attack or decay causes no jump.
            held = level;
        } else {
            level = held * Fall((double)i - gate, release);
        }
        double sample = tone.body->At(phase);
        if (tone.bright && bright > 1e-5) sample += bright * tone.bright->At(phase);
        out.Add(start + i, sample * level * tone.gain, pan);

        decaying *= decayStep;
        bright *= brightStep;
        offset = std::fabs(offset) > 1e-4 ? offset * glideStep : 0.0;
        double semitones = offset;
        if (tone.vibratoDepth > 0 && (double)i > vibratoDelay)
            semitones += tone.vibratoDepth * Rise((double)i - vibratoDelay, vibratoRamp) *
                         Sine(tone.vibratoRate * (double)i / rate);
        double frequency = tone.frequency;
        if (semitones != 0.0) frequency *= std::exp2(semitones / 12.0);
        // Adding up the phase keeps the wave continuous while the frequency moves. One subtraction
        // is enough to wrap it as long as the frequency is below the sample rate.
        phase += frequency / rate;
        if (phase >= 1.0) phase -= 1.0;
    }
}

Tone Pad(int note, double velocity) {
    Tone t;
    t.frequency = NoteFrequency(note);
    t.body = Table(PAD_BODY, {1.0, 0.45, 0.28, 0.16, 0.1, 0.06, 0.035, 0.02}, note);
    t.attack = 0.35;
    t.release = 0.4;
    t.vibratoDepth = 0.04;
    t.vibratoRate = 0.7;
    t.vibratoDelay = 0.0;
    t.gain = 0.05 * velocity;
    return t;
}

Tone Bell(int note, double velocity) {
    Tone t;
    t.frequency = NoteFrequency(note);
    t.body = Table(BELL_BODY, {1.0, 0.1, 0.03}, note);
    t.bright = Table(BELL_BRIGHT, {0.0, 0.5, 0.25, 0.3, 0.0, 0.12, 0.0, 0.06}, note);
    t.brightLevel = 0.8;
    t.brightDecay = 0.09;
    t.attack = 0.003;
    t.decay = 0.7;
    // With `sustain` at 0 the note dies away even while the key is held, to about 37% after 0.7 s;
    // the gate only decides when the release cuts in.
    t.sustain = 0.0;
    t.release = 0.15;
    t.gain = 0.12 * velocity;
    return t;
}

Tone Flute(int note, double velocity) {
    Tone t;
    t.frequency = NoteFrequency(note);
    t.body = Table(FLUTE_BODY, {1.0, 0.22, 0.09, 0.035, 0.015}, note);
    t.attack = 0.06;
    t.decay = 0.4;
    t.sustain = 0.8;
    t.release = 0.12;
    t.vibratoDepth = 0.14;
    t.vibratoRate = 5.2;
    t.vibratoDelay = 0.22;
    t.gain = 0.16 * velocity;
    return t;
}

Tone Mallet(int note, double velocity) {
    Tone t;
    t.frequency = NoteFrequency(note);
    t.body = Table(MALLET_BODY, {1.0, 0.0, 0.0, 0.08}, note);
    t.bright = Table(MALLET_BRIGHT, {0.0, 0.0, 0.0, 0.6, 0.0, 0.0, 0.0, 0.0, 0.0, 0.25}, note);
    t.brightLevel = 0.9;
    t.brightDecay = 0.025;
    t.attack = 0.002;
    t.decay = 0.3;
    t.sustain = 0.0;
    t.release = 0.08;
    t.gain = 0.2 * velocity;
    return t;
}

Tone Bass(int note, double velocity) {
    Tone t;
    t.frequency = NoteFrequency(note);
    t.body = Table(BASS_BODY, {1.0, 0.35, 0.12, 0.05}, note);
    t.bright = Table(BASS_BRIGHT, {0.0, 0.3, 0.25, 0.2, 0.14, 0.1, 0.06}, note);
    t.brightLevel = 0.7;
    t.brightDecay = 0.06;
    t.attack = 0.008;
    t.decay = 0.5;
    t.sustain = 0.45;
    t.release = 0.08;
    t.gain = 0.28 * velocity;
    return t;
}

Tone Pluck(int note, double velocity) {
    Tone t;
    t.frequency = NoteFrequency(note);
    t.body = Table(PLUCK_BODY, {1.0, 0.4, 0.22, 0.12, 0.07}, note);
    t.bright = Table(PLUCK_BRIGHT, {0.0, 0.3, 0.3, 0.25, 0.2, 0.15, 0.1, 0.07, 0.05}, note);
    t.brightLevel = 0.8;
    t.brightDecay = 0.035;
    t.attack = 0.004;
    t.decay = 0.14;
    t.sustain = 0.0;
    t.release = 0.05;
    t.gain = 0.06 * velocity;
    return t;
}

Tone Brass(int note, double velocity) {
    Tone t;
    t.frequency = NoteFrequency(note);
    t.body = Table(BRASS_BODY, {1.0, 0.6, 0.38, 0.22, 0.13, 0.07, 0.04}, note);
    // The table leaves out harmonics from 9481.5 Hz up, so high notes get fewer than 16: at A5
    // (880 Hz) the tenth, 8800 Hz, is the last one kept.
    t.bright = Table(BRASS_BRIGHT, Saw(16), note);
    t.brightLevel = 0.45;
    t.brightDecay = 0.2;
    t.attack = 0.035;
    t.decay = 0.35;
    t.sustain = 0.75;
    t.release = 0.1;
    t.glide = -0.6;
    t.glideTime = 0.025;
    t.vibratoDepth = 0.08;
    t.vibratoRate = 5.5;
    t.vibratoDelay = 0.3;
    t.gain = 0.14 * velocity;
    return t;
}

void Kick(Stereo &out, size_t start, size_t end, double gain, double pan) {
    Span span = Fit(start, end, 0.4);
    Pan p(pan);
    double phase = 0.0;
    for (size_t i = 0; i < span.length; i++) {
        double t = (double)i / kSampleRate;
        // The pitch drops from 156 Hz towards 46 Hz, passing about 86 Hz after 22 ms.
        double frequency = 46.0 + 110.0 * std::exp(-t / 0.022);
        // Here `t` is in seconds, and so are the lengths given to Rise and Fall. The final fall
        // reaches 0 at 0.4 s, the natural length passed to Fit; FadeAt matters only for a hit cut
        // shorter.
        double level = Rise(t, 0.0015) * std::exp(-t / 0.14) * Fall(t - 0.36, 0.04);
        out.Add(start + i, gain * level * Sine(phase) * span.FadeAt(i), p);
        phase += frequency / kSampleRate;
    }
}

void Snare(Stereo &out, size_t start, size_t end, double gain, double pan, uint32_t seed) {
    Span span = Fit(start, end, 0.28);
    ShapedNoise noise(seed, 900.0, 7000.0);
    Pan p(pan);
    for (size_t i = 0; i < span.length; i++) {
        double t = (double)i / kSampleRate;
        double body = 0.55 * std::exp(-t / 0.035) * (Sine(185.0 * t) + 0.5 * Sine(330.0 * t));
        double rattle = 1.6 * std::exp(-t / 0.065) * noise.Next();
        double level = Rise(t, 0.001) * Fall(t - 0.24, 0.04);
        out.Add(start + i, gain * level * (body + rattle) * span.FadeAt(i), p);
    }
}

void Hat(Stereo &out, size_t start, size_t end, double gain, double pan, uint32_t seed, bool open) {
    double decay = open ? 0.12 : 0.025;
    // Five decay times: 0.125 s closed and 0.6 s open. The envelope below falls to zero over the
    // last half of a decay time, so an uncut hit ends smoothly.
    Span span = Fit(start, end, decay * 5.0);
    ShapedNoise noise(seed, 5200.0, 7800.0);
    Pan p(pan);
    for (size_t i = 0; i < span.length; i++) {
        double t = (double)i / kSampleRate;
        double level = Rise(t, 0.0008) * std::exp(-t / decay) * Fall(t - decay * 4.5, decay * 0.5);
        out.Add(start + i, gain * 2.5 * level * noise.Next() * span.FadeAt(i), p);
    }
}

void Shaker(Stereo &out, size_t start, size_t end, double gain, double pan, uint32_t seed) {
    Span span = Fit(start, end, 0.14);
    ShapedNoise noise(seed, 3200.0, 7200.0);
    Pan p(pan);
    for (size_t i = 0; i < span.length; i++) {
        double t = (double)i / kSampleRate;
        double level = Rise(t, 0.012) * std::exp(-t / 0.03) * Fall(t - 0.12, 0.02);
        out.Add(start + i, gain * 2.0 * level * noise.Next() * span.FadeAt(i), p);
    }
}

}  // namespace soundgen
