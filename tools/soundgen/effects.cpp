#include "effects.h"

#include <cmath>

#include "instruments.h"

namespace soundgen {

namespace {

size_t At(double seconds) { return (size_t)std::lround(seconds * kSampleRate); }

// Plays `tone` from `when` (seconds) in a buffer that ends at its last frame.
void Play(Stereo &out, double when, const Tone &tone) {
    PlayTone(out, At(when), out.Frames(), tone);
}

Tone Held(Tone tone, double gate, double pan) {
    tone.gate = gate;
    tone.pan = pan;
    return tone;
}

}  // namespace

Stereo MakeMenu() {
    Stereo out(At(0.075));
    static const Wavetable blip({1.0, 0.18, 0.05}, NoteFrequency(88));
    Tone t;
    t.frequency = NoteFrequency(88);  // E6
    t.body = &blip;
    t.attack = 0.002;
    t.decay = 0.016;
    t.sustain = 0.0;
    t.gate = 0.055;
    t.release = 0.015;
    t.glide = -3.0;
    t.glideTime = 0.008;
    Play(out, 0.0, t);
    return out;
}

Stereo MakeSelect() {
    Stereo out(At(0.42));
    Play(out, 0.0, Held(Bell(79, 0.8), 0.08, -0.15));   // G5
    Play(out, 0.07, Held(Bell(84, 1.0), 0.22, 0.15));   // C6
    Play(out, 0.07, Held(Bell(72, 0.45), 0.22, 0.0));   // C5 under it
    return out;
}

Stereo MakeRotate() {
    Stereo out(At(0.16));
    // A drop: a pure tone whose pitch shoots up as it dies away.
    static const Wavetable drop({1.0}, 1000.0);
    Tone t;
    t.frequency = 920.0;
    t.body = &drop;
    t.attack = 0.002;
    t.decay = 0.03;
    t.sustain = 0.0;
    t.gate = 0.12;
    t.release = 0.03;
    t.glide = -17.0;
    t.glideTime = 0.028;
    Play(out, 0.0, t);
    // The tile's click, a few milliseconds of filtered noise.
    ShapedNoise noise(0x5eed0004u, 1500.0, 6000.0);
    Pan centre(0.0);
    for (size_t i = 0; i < At(0.02); i++) {
        double time = (double)i / kSampleRate;
        out.Add(i, 0.2 * Rise(time, 0.0005) * std::exp(-time / 0.003) * noise.Next(), centre);
    }
    return out;
}

Stereo MakeError() {
    Stereo out(At(0.45));
    // A hollow square-like spectrum: odd harmonics only, gently falling.
    std::vector<double> odd;
    for (int n = 1; n <= 15; n++) odd.push_back(n % 2 ? std::pow(n, -1.3) : 0.0);
    static const Wavetable low(odd, NoteFrequency(45)), lower(odd, NoteFrequency(50));
    auto buzz = [&](const Wavetable &table, int note, double detune, double when, double gate, double pan) {
        Tone t;
        t.frequency = NoteFrequency(note + detune);
        t.body = &table;
        t.attack = 0.008;
        t.decay = 0.2;
        t.sustain = 0.7;
        t.gate = gate;
        t.release = 0.03;
        t.gain = 0.3;
        t.pan = pan;
        Play(out, when, t);
    };
    buzz(lower, 50, 0.0, 0.0, 0.13, -0.3);   // D3
    buzz(lower, 50, 0.25, 0.0, 0.13, 0.3);
    buzz(low, 45, 0.0, 0.19, 0.2, -0.3);     // A2
    buzz(low, 45, 0.25, 0.19, 0.2, 0.3);
    return out;
}

Stereo MakeWinner() {
    Stereo out(At(1.35));
    const int arpeggio[] = {72, 76, 79};  // C5 E5 G5
    for (int i = 0; i < 3; i++)
        Play(out, 0.1 * i, Held(Bell(arpeggio[i], 0.8), 0.12, -0.4 + 0.3 * i));
    Play(out, 0.3, Held(Bell(84, 1.0), 0.88, 0.3));   // C6, ringing
    Play(out, 0.3, Held(Bell(76, 0.55), 0.88, -0.2)); // E5
    Play(out, 0.3, Held(Bell(79, 0.5), 0.88, 0.1));   // G5
    Play(out, 0.3, Held(Bass(48, 0.4), 0.6, 0.0));    // C3 underneath
    Play(out, 0.42, Held(Bell(96, 0.25), 0.5, 0.5));  // a sparkle two octaves up
    return out;
}

Stereo MakeCongrats() {
    Stereo out(At(2.4));
    struct Note { double when, gate; int lead, harmony; };
    // Three pick-ups, a held tonic, a short turn, then the full chord.
    const Note fanfare[] = {
        {0.00, 0.11, 67, 64}, {0.15, 0.11, 67, 64}, {0.30, 0.11, 67, 64},
        {0.45, 0.42, 72, 67}, {0.95, 0.13, 76, 72}, {1.12, 0.13, 74, 71},
    };
    for (const Note &n : fanfare) {
        Play(out, n.when, Held(Brass(n.lead, 1.0), n.gate, 0.2));
        Play(out, n.when, Held(Brass(n.harmony, 0.7), n.gate, -0.2));
    }
    const int chord[] = {60, 64, 67, 72, 76};
    for (int i = 0; i < 5; i++)
        Play(out, 1.28, Held(Brass(chord[i], i == 4 ? 1.0 : 0.6), 0.9, -0.4 + 0.2 * i));
    Play(out, 1.28, Held(Bass(36, 1.0), 0.9, 0.0));
    const int sparkle[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; i++)
        Play(out, 1.36 + 0.08 * i, Held(Bell(sparkle[i], 0.35), 0.6, 0.5 - 0.3 * i));
    Kick(out, At(0.45), out.Frames(), 0.5, 0.0);
    Kick(out, At(1.28), out.Frames(), 0.6, 0.0);
    return out;
}

}  // namespace soundgen
