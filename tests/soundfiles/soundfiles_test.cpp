// The synthesized sound effects and music in the run directory: present,
// in the formats the mixer opens without resampling, clean (no clipping, no
// offset, nothing near half the sample rate), evenly loud, tracks that start
// over without a jump, and a tool that writes the same bytes on every run.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "harness/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Every length in samples below is derived from this rate, so one second is 22050 frames and a
// twentieth of a second 1102.
const int kRate = 22050;
const double kPi = 3.14159265358979323846;

// Both bounds are inclusive.
struct EffectCase {
    const char *file;
    double shortest, longest;  // seconds
};
// A tick is very short, a solved level gets a jingle, a finished set a fanfare.
const EffectCase kEffects[] = {
    {"select.wav", 0.1, 0.6},  {"winner.wav", 1.0, 1.5}, {"menu.wav", 0.03, 0.15},
    {"congrats.wav", 2.0, 3.0}, {"rotate.wav", 0.05, 0.4}, {"error.wav", 0.2, 0.8},
};
const char *const kTracks[] = {"title.ogg", "music1.ogg"};

std::string EffectPath(const char *file) { return std::string(PLUMBIX_RUN_DIR) + "/sound/" + file; }
std::string TrackPath(const char *file) { return std::string(PLUMBIX_RUN_DIR) + "/music/" + file; }

// Kept relative so that one list names both the files in the run directory and those a fresh run
// of the tool writes elsewhere.
std::vector<std::string> AllRelativePaths() {
    std::vector<std::string> all;
    for (const EffectCase &e : kEffects) all.push_back(std::string("sound/") + e.file);
    for (const char *t : kTracks) all.push_back(std::string("music/") + t);
    return all;
}

// Frame arithmetic assumes two channels. Load fills the samples for stereo files alone, so a test
// must check info.channels before it trusts Frames or Seconds.
struct Audio {
    SF_INFO info = {};
    std::vector<float> samples;  // interleaved
    size_t Frames() const { return samples.size() / 2; }
    float At(size_t frame, int channel) const { return samples[frame * 2 + channel]; }
    double Seconds() const { return (double)Frames() / info.samplerate; }
};

// Decoded once per file; several checks read the same files.
const Audio &Load(const std::string &path) {
    // References handed out stay valid while later files are added, because a std::map never moves
    // its nodes. A file that fails to open is cached too, with no samples.
    static std::map<std::string, Audio> cache;
    auto found = cache.find(path);
    if (found != cache.end()) return found->second;
    Audio audio;
    // For reading, libsndfile expects the format field to be zero beforehand, which the = {} in
    // Audio provides.
    SNDFILE *file = sf_open(path.c_str(), SFM_READ, &audio.info);
    if (file) {
        if (audio.info.channels == 2) {
            audio.samples.resize((size_t)audio.info.frames * 2);
            sf_count_t read = sf_readf_float(file, audio.samples.data(), audio.info.frames);
            // Trimmed to the frames really decoded, as the count in the header may promise more. A
            // negative result counts as none.
            audio.samples.resize((size_t)std::max<sf_count_t>(read, 0) * 2);
        }
        sf_close(file);
    }
    return cache.emplace(path, audio).first->second;
}

std::vector<std::string> AllPaths() {
    std::vector<std::string> all;
    for (const std::string &relative : AllRelativePaths())
        all.push_back(std::string(PLUMBIX_RUN_DIR) + "/" + relative);
    return all;
}

// Takes frames from `from` up to but not including `to`, both channels together, hence the
// division by twice the frame count. A steady 0.5 in both channels gives sqrt(0.5 * n / (2 * n)) =
// 0.5. An empty range gives 0.
double Rms(const Audio &a, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; i++) sum += a.At(i, 0) * a.At(i, 0) + a.At(i, 1) * a.At(i, 1);
    return to > from ? std::sqrt(sum / (2.0 * (to - from))) : 0.0;
}

// How loud a short sound is heard: the RMS of its loudest 50 ms.
double LoudestRms(const Audio &a) {
    // A sound shorter than 1102 frames is measured as a whole. Otherwise the window moves on by 64
    // frames, about 3 ms, so a short peak of loudness is not missed between two positions.
    size_t window = std::min<size_t>(a.Frames(), kRate / 20);
    double best = 0;
    for (size_t from = 0; from + window <= a.Frames(); from += 64)
        best = std::max(best, Rms(a, from, from + window));
    return best;
}

// Forward transform in place, without scaling. The size must be a power of two, since each pass
// joins pairs of half-length transforms.
void Fft(std::vector<std::complex<double>> &a) {
    size_t n = a.size();
    // Puts the input into bit-reversed order. j counts along with i but carries from the top bit
    // down; with n = 8, i = 1 meets j = 4 and i = 3 meets j = 6. Swapping only when i < j keeps a
    // pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; i++) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass merges two neighbouring transforms of len / 2 into one of len. w walks around the
    // unit circle in steps of `step`, and both results must be computed from the old u and v.
    for (size_t len = 2; len <= n; len <<= 1) {
        double angle = -2 * kPi / (double)len;
        std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; k++) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// The share of the energy above `hertz`, from Hann-windowed 1024-point spectra.
double ShareAbove(const Audio &a, double hertz) {
    // At 22050 Hz the bins lie about 21.5 Hz apart, so a limit of 9000 Hz counts from bin 418
    // upwards. Windows overlap by half, so that sound faded out at the edge of one is weighted
    // fully in the next.
    const size_t n = 1024;
    double above = 0, total = 0;
    for (size_t from = 0; from + n <= a.Frames(); from += n / 2) {
        for (int channel = 0; channel < 2; channel++) {
            std::vector<std::complex<double>> bins(n);
            // The window fades the block to zero at its ends. Without it the cut edges would
            // spread energy over the whole spectrum and raise the share above the limit.
            for (size_t k = 0; k < n; k++)
                bins[k] = a.At(from + k, channel) * (0.5 - 0.5 * std::cos(2 * kPi * (double)k / n));
            Fft(bins);
            // Bin 0 is the constant offset, which another test judges. Bins above n / 2 mirror the
            // lower ones for real input and would add nothing new.
            for (size_t k = 1; k <= n / 2; k++) {
                double power = std::norm(bins[k]);
                total += power;
                if ((double)k * a.info.samplerate / n >= hertz) above += power;
            }
        }
    }
    // A sound that is silent or shorter than one window yields 1.0, the worst share, so it cannot
    // pass an upper limit by having nothing to measure.
    return total > 0 ? above / total : 1.0;
}

// A file that cannot be opened gives an empty vector, so callers have to rule that out before
// comparing two results.
std::vector<unsigned char> Bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The Ogg page checksum, bit by bit: CRC-32 with polynomial 0x04c11db7,
// continued from `crc` over `size` more bytes.
uint32_t OggCrc(uint32_t crc, const unsigned char *data, size_t size) {
    // The highest bit goes first, and nothing is inverted at the start or end. That is what lets a
    // page be fed in pieces, each call taking the last result.
    for (size_t i = 0; i < size; i++) {
        crc ^= (uint32_t)data[i] << 24;
        for (int bit = 0; bit < 8; bit++) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// Assembled byte by byte, so neither the alignment of `at` nor the byte order of the machine
// matters: 01 02 00 00 gives 513. Four bytes must be readable.
uint32_t LittleEndian(const unsigned char *at) {
    return at[0] | (uint32_t)at[1] << 8 | (uint32_t)at[2] << 16 | (uint32_t)at[3] << 24;
}

// Keeps spaces in a path from splitting the shell argument. The text itself must not contain a
// single quote.
std::string Quoted(const std::string &s) { return "'" + s + "'"; }

// Returns the exit status seen by the shell, or -1 if the shell did not exit normally. Error
// output is discarded, since some calls below are expected to fail.
int RunTool(const std::string &arguments) {
    int status = std::system((Quoted(SOUNDGEN_PATH) + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SoundFiles, EveryEffectAndTrackIsInTheRunDirectory) {
    for (const std::string &path : AllPaths()) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(fs::is_regular_file(path));
        EXPECT_GT(fs::file_size(path), 1000u);
    }
}

TEST(SoundFiles, EffectsAreShort16BitStereoWavAtTheMixerRate) {
    for (const EffectCase &effect : kEffects) {
        SCOPED_TRACE(effect.file);
        const Audio &a = Load(EffectPath(effect.file));
        EXPECT_EQ(a.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(a.info.samplerate, kRate);
        // This has to stop the test: without stereo samples the durations below would be 0.
        ASSERT_EQ(a.info.channels, 2);
        EXPECT_GE(a.Seconds(), effect.shortest);
        EXPECT_LE(a.Seconds(), effect.longest);
        // Tightens the inclusive table limit: a fanfare of exactly 3.0 seconds is refused here.
        EXPECT_LT(a.Seconds(), 3.0);
    }
}

TEST(SoundFiles, TracksAreStereoOggVorbisOfAtLeast45Seconds) {
    for (const char *track : kTracks) {
        SCOPED_TRACE(track);
        const Audio &a = Load(TrackPath(track));
        EXPECT_EQ(a.info.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        EXPECT_EQ(a.info.samplerate, kRate);
        ASSERT_EQ(a.info.channels, 2);
        EXPECT_GE(a.Seconds(), 45.0);
        EXPECT_LE(a.Seconds(), 120.0);
    }
}

TEST(SoundFiles, TheGamesMixerLoadsEveryFileWithoutResampling) {
    // The dummy driver needs no sound card. The final 0 leaves a driver already chosen in the
    // environment in place.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 64), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Asks for what was really opened, because the length check below only holds if the device
    // runs at the files' own rate and layout.
    Mix_QuerySpec(&rate, &format, &channels);
    EXPECT_EQ(rate, kRate);
    EXPECT_EQ(channels, 2);
    for (const EffectCase &effect : kEffects) {
        SCOPED_TRACE(effect.file);
        Mix_Chunk *chunk = Mix_LoadWAV(EffectPath(effect.file).c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        // Same rate and layout as the device: the chunk holds exactly the
        // file's frames, four bytes each.
        EXPECT_EQ(chunk->alen, Load(EffectPath(effect.file)).Frames() * 4);
        Mix_FreeChunk(chunk);
    }
    for (const char *track : kTracks) {
        SCOPED_TRACE(track);
        Mix_Music *music = Mix_LoadMUS(TrackPath(track).c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

TEST(SoundFiles, NoFileClipsIsSilentOrCarriesAnOffset) {
    for (const std::string &path : AllPaths()) {
        SCOPED_TRACE(path);
        const Audio &a = Load(path);
        ASSERT_GT(a.Frames(), 0u);
        // The sums keep their sign and are held per channel, so ordinary waves cancel out and
        // opposite offsets left and right cannot hide each other.
        double peak = 0, sum[2] = {0, 0};
        for (size_t i = 0; i < a.Frames(); i++) {
            for (int c = 0; c < 2; c++) {
                peak = std::max(peak, (double)std::fabs(a.At(i, c)));
                sum[c] += a.At(i, c);
            }
        }
        EXPECT_LT(peak, 0.95);  // a clear margin below full scale
        EXPECT_GT(peak, 0.2);
        EXPECT_LT(std::fabs(sum[0] / a.Frames()), 0.003);
        EXPECT_LT(std::fabs(sum[1] / a.Frames()), 0.003);
    }
}

TEST(SoundFiles, EffectsSoundEquallyLoud) {
    std::vector<double> levels;
    for (const EffectCase &effect : kEffects) levels.push_back(LoudestRms(Load(EffectPath(effect.file))));
    double quietest = *std::min_element(levels.begin(), levels.end());
    double loudest = *std::max_element(levels.begin(), levels.end());
    // Also keeps the division below away from a silent effect. The 3 dB allowed correspond to a
    // ratio of about 1.41 between loudest and quietest.
    ASSERT_GT(quietest, 0.05);
    EXPECT_LT(20 * std::log10(loudest / quietest), 3.0);  // within 3 dB of each other
}

TEST(SoundFiles, NothingPilesUpNearHalfTheSampleRate) {
    for (const std::string &path : AllPaths()) {
        SCOPED_TRACE(path);
        const Audio &a = Load(path);
        ASSERT_GE(a.Frames(), 1024u);
        EXPECT_LT(ShareAbove(a, 9000.0), 0.002);  // aliasing would show up here
    }
}

TEST(SoundFiles, TracksStartOverWithoutAJumpOrAFadingTail) {
    for (const char *track : kTracks) {
        SCOPED_TRACE(track);
        const Audio &a = Load(TrackPath(track));
        // Guards the subtraction of kRate from the unsigned frame count below, and keeps the first
        // and last second from overlapping.
        ASSERT_GT(a.Seconds(), 2.0);
        size_t last = a.Frames() - 1;
        for (int c = 0; c < 2; c++) {
            // Playback goes from the last frame straight to frame 0, so these two are neighbours
            // when the track repeats.
            EXPECT_LT(std::fabs(a.At(last, c) - a.At(0, c)), 0.03);
            EXPECT_LT(std::fabs(a.At(0, c)), 0.03);
            EXPECT_LT(std::fabs(a.At(last, c)), 0.03);
        }
        // The music goes on right to the end and starts right away.
        double whole = Rms(a, 0, a.Frames());
        EXPECT_GT(Rms(a, a.Frames() - kRate, a.Frames()), 0.5 * whole);
        EXPECT_GT(Rms(a, 0, kRate), 0.5 * whole);
    }
}

TEST(SoundFiles, TrackPagesCarryOneFixedSerialAndValidChecksums) {
    // Set from the first page of the first track and kept across the loop, so the second track is
    // compared with the first as well.
    uint32_t serial = 0;
    for (const char *track : kTracks) {
        SCOPED_TRACE(track);
        std::vector<unsigned char> bytes = Bytes(TrackPath(track));
        size_t at = 0, pages = 0;
        // Walks page by page. A header has 27 bytes, the last giving the number of segments; that
        // many length bytes follow, then the data. Two segments of 255 and 40 bytes make a page of
        // 27 + 2 + 255 + 40 = 324.
        while (at + 27 <= bytes.size()) {
            ASSERT_EQ(std::string(bytes.begin() + at, bytes.begin() + at + 4), "OggS");
            size_t length = 27 + bytes[at + 26];
            // The segment table must lie inside the file before the next line reads it. The second
            // check then covers the data.
            ASSERT_LE(at + length, bytes.size());
            for (size_t s = 0; s < bytes[at + 26]; s++) length += bytes[at + 27 + s];
            ASSERT_LE(at + length, bytes.size());
            if (at == 0 && serial == 0) serial = LittleEndian(&bytes[14]);
            EXPECT_EQ(LittleEndian(&bytes[at + 14]), serial);
            uint32_t stored = LittleEndian(&bytes[at + 22]);
            // The checksum covers the page with its own field taken as zero.
            const unsigned char zero[4] = {0, 0, 0, 0};
            // Bytes 0 to 21 come before the checksum field, 22 to 25 are the field itself, and 26
            // onwards is the rest of the page.
            uint32_t crc = OggCrc(0, &bytes[at], 22);
            crc = OggCrc(crc, zero, 4);
            crc = OggCrc(crc, &bytes[at + 26], length - 26);
            EXPECT_EQ(crc, stored) << "page " << pages;
            at += length;
            pages++;
        }
        // The loop also ends when fewer than 27 bytes remain; equality shows that no stray bytes
        // follow the last page.
        EXPECT_EQ(at, bytes.size());
        EXPECT_GT(pages, 10u);
    }
}

// The build synthesized every file once; one more run gives the same bytes.
TEST(SoundFiles, TheToolWritesTheSameBytesEveryRun) {
    harness::TempFolder againFolder("soundgen-test");
    const fs::path again = againFolder.path();
    ASSERT_FALSE(again.empty());
    // The sound folder comes first, then the music folder.
    ASSERT_EQ(RunTool(Quoted((again / "sound").string()) + " " + Quoted((again / "music").string())), 0);
    for (const std::string &relative : AllRelativePaths()) {
        SCOPED_TRACE(relative);
        std::vector<unsigned char> made = Bytes((again / relative).string());
        // Two unreadable files would compare as equal, so an empty result has to stop the test
        // first.
        ASSERT_FALSE(made.empty());
        EXPECT_TRUE(made == Bytes(std::string(PLUMBIX_RUN_DIR) + "/" + relative));
    }
}

TEST(SoundFiles, TheToolFailsCleanlyOnBadArguments) {
    harness::TempFolder made("soundgen-test");
    const fs::path folder = made.path();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(RunTool(""), 0);
    EXPECT_NE(RunTool(Quoted(folder.string())), 0);
    // A folder that cannot be made: its parent is a plain file.
    std::string blocker = (folder / "file").string();
    // The temporary stream is closed at the end of this statement, so the plain file exists before
    // the tool runs.
    std::ofstream(blocker) << "x";
    EXPECT_NE(RunTool(Quoted(blocker + "/sound") + " " + Quoted(blocker + "/music")), 0);
    // The effects can be written but the music folder cannot.
    EXPECT_NE(RunTool(Quoted((folder / "sound").string()) + " " + Quoted(blocker + "/music")), 0);
}

}  // namespace
