/*
 * Measures and scales stereo sounds held in memory and saves them through libsndfile. Normalise
 * builds on LoudestRms, Peak and Scale, and changes the sound in place, so it belongs before
 * writing. WriteWav and WriteOgg share one Write function; the Ogg path then reads the finished
 * file back, gives its stream a fixed serial number and writes it out again.
 */
#include "audio_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "ogg_pages.h"

namespace soundgen {

namespace {

// Any fixed value would do; this one spells "PBX1".
const uint32_t kOggSerial = 0x31584250u;

// Left and right samples alternate, as libsndfile expects for two channels. Both channels must
// hold Frames() samples.
std::vector<float> Interleave(const Stereo &sound) {
    std::vector<float> frames(sound.Frames() * 2);
    for (size_t i = 0; i < sound.Frames(); i++) {
        frames[2 * i] = sound.left[i];
        frames[2 * i + 1] = sound.right[i];
    }
    return frames;
}

// Shared by both formats. A negative quality means the format has no such setting, as for WAV.
bool Write(const std::string &path, const Stereo &sound, int format, double quality) {
    SF_INFO info = {};
    info.samplerate = kSampleRate;
    info.channels = 2;
    info.format = format;
    SNDFILE *file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        // No handle exists after a failed open, so the reason is asked for with a null one.
        std::fprintf(stderr, "soundgen: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    // Samples are normalised below full scale already; clipping is the safety
    // net against libsndfile wrapping an overshoot round to the other sign.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // The encoder is set up when the first samples arrive, so the quality has to be given before
    // them.
    if (quality >= 0) sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    std::vector<float> frames = Interleave(sound);
    // In blocks: the Vorbis encoder moves everything it holds down after each
    // block it takes, so a whole track handed over at once would be copied
    // over and over (half of the tool's time went there).
    const sf_count_t block = 4096;
    sf_count_t written = 0;
    while (written < (sf_count_t)sound.Frames()) {
        sf_count_t count = std::min(block, (sf_count_t)sound.Frames() - written);
        // Counts are in frames but the buffer holds two floats for each, hence the doubled offset.
        sf_count_t done = sf_writef_float(file, frames.data() + 2 * written, count);
        written += done;
        if (done != count) break;
    }
    // Closing finishes the file, so a failure here is as serious as a short write and is checked
    // along with it.
    int closed = sf_close(file);
    if (written != (sf_count_t)sound.Frames() || closed != 0) {
        std::fprintf(stderr, "soundgen: writing %s failed\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

double Peak(const Stereo &sound) {
    double peak = 0.0;
    for (size_t i = 0; i < sound.Frames(); i++)
        peak = std::max({peak, (double)std::fabs(sound.left[i]), (double)std::fabs(sound.right[i])});
    return peak;
}

double Rms(const Stereo &sound) {
    double sum = 0.0;
    for (size_t i = 0; i < sound.Frames(); i++)
        sum += (double)sound.left[i] * sound.left[i] + (double)sound.right[i] * sound.right[i];
    return sound.Frames() ? std::sqrt(sum / (2.0 * sound.Frames())) : 0.0;
}

// Keeps a running sum of squares over a sliding window: each new frame is added and the one that
// falls out is subtracted, so the cost does not grow with the window's length.
double LoudestRms(const Stereo &sound, double seconds) {
    size_t window = std::max<size_t>(1, (size_t)(seconds * kSampleRate));
    double sum = 0.0, best = 0.0;
    for (size_t i = 0; i < sound.Frames(); i++) {
        sum += (double)sound.left[i] * sound.left[i] + (double)sound.right[i] * sound.right[i];
        if (i >= window) {
            size_t o = i - window;
            sum -= (double)sound.left[o] * sound.left[o] + (double)sound.right[o] * sound.right[o];
        }
        best = std::max(best, sum);
    }
    // A sound shorter than the window is averaged over its own length, so it is not made to look
    // quieter by silence that is not there.
    size_t count = std::min(window, sound.Frames());
    return count ? std::sqrt(best / (2.0 * count)) : 0.0;
}

void Scale(Stereo &sound, double factor) {
    for (size_t i = 0; i < sound.Frames(); i++) {
        sound.left[i] = (float)(sound.left[i] * factor);
        sound.right[i] = (float)(sound.right[i] * factor);
    }
}

// Uses the smaller of the two factors. With a loudest stretch of 0.1 and a peak of 0.5, targets of
// 0.2 and 0.9 give factors 2 and 1.8; 1.8 wins, so the peak lands on 0.9 and the loudness stops at
// 0.18.
void Normalise(Stereo &sound, double rms, double peak) {
    double loud = LoudestRms(sound, 0.05), top = Peak(sound);
    // Silent or empty sounds stay as they are; scaling them would divide by zero.
    if (loud <= 0.0 || top <= 0.0) return;
    Scale(sound, std::min(rms / loud, peak / top));
}

bool WriteWav(const std::string &path, const Stereo &sound) {
    return Write(path, sound, SF_FORMAT_WAV | SF_FORMAT_PCM_16, -1.0);
}

bool WriteOgg(const std::string &path, const Stereo &sound, double quality) {
    if (!Write(path, sound, SF_FORMAT_OGG | SF_FORMAT_VORBIS, quality)) return false;
    std::vector<unsigned char> bytes;
    {
        // The inner block closes the input before the same path is opened again for writing.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The serial is changed in memory first, so a stream that cannot be parsed is reported without
    // the file being truncated.
    if (!SetOggSerial(bytes, kOggSerial)) {
        std::fprintf(stderr, "soundgen: %s is not a well-formed Ogg stream\n", path.c_str());
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write((const char *)bytes.data(), (std::streamsize)bytes.size());
    if (!out) {
        std::fprintf(stderr, "soundgen: cannot rewrite %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace soundgen
