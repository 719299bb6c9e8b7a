// Sound effects, music and the volume through SDL_mixer on the dummy audio
// device. Every mixer call is made only while SoundOn is set.
#include <gtest/gtest.h>
#include <stdio.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "assets/sound.h"
#include "harness/fake_art.h"
#include "harness/harness.h"
#include "harness/sound_recorder.h"

namespace {


// A 22050 Hz, 16-bit stereo WAV file holding `seconds` of a quiet square wave.
std::string Wav(double seconds)
{
    const unsigned frames = (unsigned)(22050 * seconds);
    const unsigned dataBytes = frames * 4;
    std::string w;
    auto u32 = [&w](unsigned v) { for (int i = 0; i < 4; i++) w += (char)((v >> (8 * i)) & 0xff); };
    auto u16 = [&w](unsigned v) { for (int i = 0; i < 2; i++) w += (char)((v >> (8 * i)) & 0xff); };
    w += "RIFF";
    u32(36 + dataBytes);
    w += "WAVEfmt ";
    u32(16);
    u16(1);          // PCM
    u16(2);          // stereo
    u32(22050);      // frames per second
    u32(22050 * 4);  // bytes per second
    u16(4);          // bytes per frame
    u16(16);         // bits per sample
    w += "data";
    u32(dataBytes);
    for (unsigned i = 0; i < frames; i++) {
        const int sample = (i / 50) % 2 ? 2000 : -2000;
        u16((unsigned)sample & 0xffff);
        u16((unsigned)sample & 0xffff);
    }
    return w;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakeart::WriteGraphics(run);
        run.Remove("sound");
        run.Remove("music");
        run.Write("sound/select.wav", Wav(2));
        run.Write("sound/menu.wav", Wav(0.2));
        run.Write("sound/error.wav", "damaged");
        run.Write("music/title.wav", Wav(3));
        started = harness::StartGame();
        ASSERT_TRUE(started);
        ASSERT_EQ(1, SoundOn);
        sounds.reset(new harness::SoundRecorder);
    }
    void TearDown() override
    {
        SoundOn = 1;
        sounds.reset();
        if (started)
            harness::StopGame();
    }
    // The game's tracks are Ogg Vorbis; a WAV track plays the same way here.
    static void UseTitleTrack()
    {
        Musics[MUSIC_TITLE] = Mix_LoadMUS("./music/title.wav");
        ASSERT_NE(nullptr, Musics[MUSIC_TITLE]);
    }

    harness::RunDir run;
    bool started = false;
    std::unique_ptr<harness::SoundRecorder> sounds;
};

TEST_F(SoundTest, MissingOrDamagedFilesStaySilent)
{
    EXPECT_NE(nullptr, Sounds[SOUND_SELECT]);
    EXPECT_NE(nullptr, Sounds[SOUND_MENU]);
    for (int missing : {SOUND_WINNER, SOUND_CONGRATS, SOUND_ROTATE, SOUND_ERROR})
        EXPECT_EQ(nullptr, Sounds[missing]) << missing;
    EXPECT_EQ(nullptr, Musics[MUSIC_TITLE]);
    EXPECT_EQ(nullptr, Musics[MUSIC_GAME]);

    // Playing a silent effect or track is a mixer call that plays nothing.
    PlaySound(SOUND_WINNER);
    KeepMusicPlaying(MUSIC_GAME);
    KeepMusicPlaying(MUSIC_GAME);  // tried again on every check
    EXPECT_EQ(0, Mix_Playing(-1));
    EXPECT_EQ(0, Mix_PlayingMusic());
    const std::vector<harness::SoundCall> expected = {
        {"PlayChannel", SOUND_WINNER}, {"PlayMusic", MUSIC_GAME}, {"PlayMusic", MUSIC_GAME}};
    EXPECT_EQ(expected, sounds->calls());
}

TEST_F(SoundTest, EffectsTakeTheFirstFreeChannel)
{
    Volume = 64;
    SetVolume(Volume);
    for (int i = 0; i < 3; i++)
        PlaySound(SOUND_SELECT);
    EXPECT_EQ(1, Mix_Playing(0));
    EXPECT_EQ(1, Mix_Playing(1));
    EXPECT_EQ(1, Mix_Playing(2));
    EXPECT_EQ(64, Mix_Volume(0, -1));
    EXPECT_EQ(64, Mix_Volume(1, -1));
    EXPECT_EQ(MIX_MAX_VOLUME, Mix_Volume(2, -1));  // the third channel is never set
    EXPECT_EQ(3u, sounds->calls().size());
    for (const auto &call : sounds->calls())
        EXPECT_EQ((harness::SoundCall{"PlayChannel", SOUND_SELECT}), call);
    Mix_HaltChannel(-1);
}

TEST_F(SoundTest, MusicStartsOnceFadesAndIsHaltedAtTheEnd)
{
    UseTitleTrack();
    KeepMusicPlaying(MUSIC_TITLE);
    EXPECT_EQ(1, Mix_PlayingMusic());
    KeepMusicPlaying(MUSIC_TITLE);  // already playing: no new start
    FadeOutMusic();
    KeepMusicPlaying(MUSIC_GAME);   // the fade still counts as music playing
    EXPECT_EQ(1, Mix_PlayingMusic());
    FreeSounds();
    EXPECT_EQ(0, Mix_PlayingMusic());
    const std::vector<harness::SoundCall> expected = {
        {"PlayMusic", MUSIC_TITLE}, {"FadeOutMusic", -1}, {"HaltMusic", -1}};
    EXPECT_EQ(expected, sounds->calls());
    for (Mix_Chunk *chunk : Sounds)
        EXPECT_EQ(nullptr, chunk);
    for (Mix_Music *music : Musics)
        EXPECT_EQ(nullptr, music);
}

TEST_F(SoundTest, WithoutSoundNoMixerCallIsMade)
{
    UseTitleTrack();
    Mix_Chunk *select = Sounds[SOUND_SELECT];
    SoundOn = 0;
    LoadSounds();
    PlaySound(SOUND_SELECT);
    KeepMusicPlaying(MUSIC_TITLE);
    FadeOutMusic();
    FreeSounds();
    EXPECT_TRUE(sounds->calls().empty());
    EXPECT_EQ(0, Mix_Playing(-1));
    EXPECT_EQ(0, Mix_PlayingMusic());
    EXPECT_EQ(select, Sounds[SOUND_SELECT]);  // nothing loaded, nothing freed
    EXPECT_NE(nullptr, Musics[MUSIC_TITLE]);
}

TEST_F(SoundTest, VolumeStepsAndLimits)
{
    struct Case {
        int start;
        void (*step)();
        int times;
        int expected;
    } cases[] = {
        {128, VolumeDown, 1, 120}, {128, VolumeDown, 16, 0}, {128, VolumeDown, 17, 0},
        {128, VolumeUp, 1, 128},   {0, VolumeUp, 16, 128},   {0, VolumeUp, 17, 128},
        {130, VolumeUp, 1, 130},   {130, VolumeDown, 1, 122}, {127, VolumeUp, 1, 135},
        {4, VolumeDown, 1, -4},    {-4, VolumeDown, 1, -4},  {-4, VolumeUp, 1, 4},
    };
    for (unsigned char sound : {1, 0}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(::testing::Message() << "SoundOn " << (int)sound << ", from " << c.start << ", "
                                              << c.times << (c.step == VolumeUp ? " up" : " down"));
            SoundOn = 1;
            SetVolume(40);
            Mix_Volume(2, 77);
            SoundOn = sound;
            Volume = c.start;
            for (int i = 0; i < c.times; i++)
                c.step();
            EXPECT_EQ(c.expected, Volume);
            // The mixer hears of a change only with sound on; what it makes of
            // a value outside 0..128 is its own affair.
            int mixer = 40;
            if (sound && c.expected != c.start)
                mixer = c.expected >= 0 && c.expected <= 128 ? c.expected : -1;
            if (mixer >= 0) {
                EXPECT_EQ(mixer, Mix_Volume(0, -1));
                EXPECT_EQ(mixer, Mix_Volume(1, -1));
                EXPECT_EQ(mixer, Mix_VolumeMusic(-1));
            }
            EXPECT_EQ(77, Mix_Volume(2, -1));  // only channels 0 and 1 follow the volume
        }
    }
    EXPECT_TRUE(sounds->calls().empty());
}

TEST_F(SoundTest, VolumeRaisedWithoutSoundIsSaved)
{
    SoundOn = 0;
    Volume = 96;
    VolumeUp();
    SaveSettings();
    EXPECT_EQ(0u, run.Read("settings.dat").find("Volume=104\n"));
}

}  // namespace
