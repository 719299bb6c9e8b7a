// soundgen: synthesizes the game's sound effects and music.
//
//   soundgen SOUND_DIR MUSIC_DIR
//
// writes the six effects (16-bit stereo WAV at the mixer's 22050 Hz) into
// SOUND_DIR and the two tracks (Ogg Vorbis) into MUSIC_DIR, creating the
// folders. The same program always writes the same bytes.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "audio_file.h"
#include "effects.h"
#include "tracks.h"

using namespace soundgen;

namespace {

// Effects all reach about the same loudness, and none comes near full scale.
const double kEffectRms = 0.2;
const double kEffectPeak = 0.89;
// Both tracks equally loud, under the effects, with room for Vorbis to
// overshoot a little.
const double kMusicRms = 0.1;
const double kMusicPeak = 0.8;
const double kMusicQuality = 0.4;

struct Effect {
    const char *file;
    Stereo (*make)();
};

const Effect kEffects[] = {
    {"select.wav", MakeSelect}, {"winner.wav", MakeWinner},     {"menu.wav", MakeMenu},
    {"congrats.wav", MakeCongrats}, {"rotate.wav", MakeRotate}, {"error.wav", MakeError},
};

struct Track {
    const char *file;
    Stereo (*make)();
};

const Track kTracks[] = {{"title.ogg", MakeTitleMusic}, {"music1.ogg", MakeGameMusic}};

bool MakeFolder(const std::string &path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) std::fprintf(stderr, "soundgen: cannot create %s: %s\n", path.c_str(), error.message().c_str());
    return !error;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen SOUND_DIR MUSIC_DIR\n");
        return 2;
    }
    std::string soundDir = argv[1], musicDir = argv[2];
    if (!MakeFolder(soundDir) || !MakeFolder(musicDir)) return 1;

    for (const Effect &effect : kEffects) {
        Stereo sound = effect.make();
        Normalise(sound, kEffectRms, kEffectPeak);
        if (!WriteWav(soundDir + "/" + effect.file, sound)) return 1;
    }
    for (const Track &track : kTracks) {
        Stereo music = track.make();
        double rms = Rms(music), peak = Peak(music);
        if (rms > 0) Scale(music, std::min(kMusicRms / rms, kMusicPeak / peak));
        if (!WriteOgg(musicDir + "/" + track.file, music, kMusicQuality)) return 1;
    }
    return 0;
}
