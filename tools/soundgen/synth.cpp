/*
 * Implements the oscillators, envelopes, filters and noise that sounds are computed from, sample
 * by sample. Wavetable evaluates its sines once, at construction, so that At costs only a lookup
 * and an interpolation; Sine reads one such table. Random and Biquad carry state from call to
 * call, so ShapedNoise, which chains them, gives samples that depend on how many were taken
 * before.
 */
#include "synth.h"

#include <cmath>

namespace soundgen {

Pan::Pan(double position) {
    // Positions -1 to 1 become 0 to 90 degrees. The centre gives both sides about 0.707, and the
    // squares of the gains add up to 1 at any position.
    double angle = (position + 1.0) * kPi / 4.0;
    left = std::cos(angle);
    right = std::sin(angle);
}

uint32_t Random::Next() {
    // The state cannot become 0, where it would stick: the constructor replaces a zero seed, and
    // these steps turn only 0 into 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// The top 24 bits divided by 2 to the 24th, so 1.0 itself is never reached.
double Random::Uniform() { return (Next() >> 8) * (1.0 / 16777216.0); }

double NoteFrequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int ParseNote(const char *name) {
    static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (!name || name[0] < 'A' || name[0] > 'G') return -1;
    int note = kSteps[name[0] - 'A'];
    const char *p = name + 1;
    if (*p == '#') { note++; p++; }
    else if (*p == 'b') { note--; p++; }
    if (*p < '0' || *p > '8' || p[1] != '\0') return -1;
    // C4 is (4 + 1) * 12 + 0 = 60, and A4 is 69.
    return (*p - '0' + 1) * 12 + note;
}

Wavetable::Wavetable(const std::vector<double> &harmonics, double fundamental)
    : table_(kSize + 1, 0.0f) {
    std::vector<double> sum(kSize, 0.0);
    for (size_t h = 0; h < harmonics.size(); h++) {
        if ((h + 1) * fundamental >= kPartialLimit || harmonics[h] == 0.0) continue;
        for (int i = 0; i < kSize; i++)
            sum[i] += harmonics[h] * std::sin(2.0 * kPi * (double)(h + 1) * i / kSize);
    }
    for (int i = 0; i < kSize; i++) table_[i] = (float)sum[i];
    // A copy of the first sample after the last lets At interpolate across the end of the cycle
    // without wrapping its index.
    table_[kSize] = table_[0];
}

float Wavetable::At(double phase) const {
    if (table_.empty()) return 0.0f;
    double position = (phase - std::floor(phase)) * kSize;
    int index = (int)position;
    // For a tiny negative phase the subtraction can round to exactly 1, which would read past the
    // table.
    if (index >= kSize) index = kSize - 1;
    float fraction = (float)(position - index);
    return table_[index] + (table_[index + 1] - table_[index]) * fraction;
}

float Sine(double phase) {
    static const Wavetable table(std::vector<double>{1.0}, 1.0);
    return table.At(phase);
}

double Rise(double t, double length) {
    if (t <= 0) return 0.0;
    if (t >= length) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * t / length);
}

double Fall(double t, double length) { return 1.0 - Rise(t, length); }

Biquad Biquad::LowPass(double cutoff, double q) {
    double w = 2.0 * kPi * cutoff / kSampleRate, alpha = std::sin(w) / (2.0 * q), cw = std::cos(w);
    return Biquad((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::HighPass(double cutoff, double q) {
    double w = 2.0 * kPi * cutoff / kSampleRate, alpha = std::sin(w) / (2.0 * q), cw = std::cos(w);
    return Biquad((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::BandPass(double centre, double q) {
    double w = 2.0 * kPi * centre / kSampleRate, alpha = std::sin(w) / (2.0 * q), cw = std::cos(w);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

double Biquad::Run(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return y;
}

ShapedNoise::ShapedNoise(uint32_t seed, double lowCut, double highCut)
    : random_(seed), high_(Biquad::HighPass(lowCut)),
      low1_(Biquad::LowPass(highCut)), low2_(Biquad::LowPass(highCut)) {}

// The two equal low-passes in a row make the upper edge twice as steep as the lower one.
double ShapedNoise::Next() { return low2_.Run(low1_.Run(high_.Run(random_.Signed()))); }

}  // namespace soundgen
