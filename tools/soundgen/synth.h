// The building blocks every sound of the game is made from: a stereo buffer,
// band-limited oscillators, envelopes, filtered noise and a seeded random
// generator. Everything is plain arithmetic, so the same build gives the same
// samples on every run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

const int kSampleRate = 22050;         // the rate the game opens the mixer at
const double kPi = 3.14159265358979323846;
// Partials are kept below this frequency, well under half the sample rate,
// so that no tone folds back as hiss.
const double kPartialLimit = 0.43 * kSampleRate;

// Constant-power gains of a position from -1 (left) to +1 (right).
struct Pan {
    double left, right;
    explicit Pan(double position);
};

// Two channels of float samples, nominally within -1..1.
struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    size_t Frames() const { return left.size(); }
    void Add(size_t frame, double value, const Pan &pan) {
        if (frame >= left.size()) return;
        left[frame] += (float)(value * pan.left);
        right[frame] += (float)(value * pan.right);
    }
};

// xorshift32: small, fast and the same everywhere.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    uint32_t Next();
    double Uniform();                    // 0..1
    double Signed() { return Uniform() * 2.0 - 1.0; }  // -1..1
private:
    uint32_t state_;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(double midi);
// "C4", "F#3", "Bb5" to a MIDI note number; -1 for anything else.
int ParseNote(const char *name);

// One cycle of a waveform given by its harmonic amplitudes (index 0 is the
// fundamental), with every harmonic that would reach kPartialLimit at the
// given fundamental left out. Read with linear interpolation.
class Wavetable {
public:
    Wavetable() = default;
    Wavetable(const std::vector<double> &harmonics, double fundamental);
    float At(double phase) const;  // phase in cycles, 0..1
private:
    static const int kSize = 2048;
    std::vector<float> table_;
};

// Sine lookup shared by all oscillators (phase in cycles).
float Sine(double phase);

// Smooth rise 0..1 over `length` samples (half a cosine), 1 past the end.
double Rise(double t, double length);
// Smooth fall 1..0 over `length` samples, 0 past the end.
double Fall(double t, double length);

// A biquad filter (bilinear-transformed analogue prototypes).
class Biquad {
public:
    static Biquad LowPass(double cutoff, double q = 0.7071);
    static Biquad HighPass(double cutoff, double q = 0.7071);
    static Biquad BandPass(double centre, double q);
    double Run(double x);
private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Noise shaped by a chain of filters: the raw material of shakers, hats,
// snares, splashes and clicks.
class ShapedNoise {
public:
    ShapedNoise(uint32_t seed, double lowCut, double highCut);
    double Next();
private:
    Random random_;
    Biquad high_, low1_, low2_;
};

}  // namespace soundgen
