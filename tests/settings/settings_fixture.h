// What the settings tests share: a run directory with stand-in pictures and
// no settings file, the game started and stopped around each case.
#pragma once
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>

#include <string>

#include "display/display.h"
#include "app/settings.h"
#include "app/state.h"
#include "harness/fake_art.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "harness/harness.h"
#include "platform/tvout.h"

inline const char FirstStartFile[] =
    "Volume=128\nStartScreenX=20\nStartScreenY=24\n"
    "00=1\n01=1\n02=1\n03=1\n10=1\n11=1\n12=1\n13=1\n20=1\n21=1\n22=1\n23=1\n"
    "Skin=\n";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakeart::WriteGraphics(run);
        run.Remove("skins");
        run.Remove("settings.dat");
        mkdir(Path("skins").c_str(), 0755);
    }
    void TearDown() override
    {
        Stop();
        TvOutAnswer = -1;
    }
    void Start(bool tv = false)
    {
        TvOutAnswer = tv ? 1 : 0;
        started = harness::StartGame();
        ASSERT_TRUE(started);
    }
    void Stop()
    {
        if (started)
            harness::StopGame();
        started = false;
    }
    std::string Path(const std::string &relative) const { return run.path() + "/" + relative; }
    // A skin folder whose tubes are drawn in `colour`.
    void MakeSkin(const std::string &name, fakeart::Rgb colour)
    {
        fakeart::WritePicture(Path("skins/" + name + "/tubes.png"), colour);
    }
    // Values no load would choose, so that every load must set every entry.
    static void Scramble()
    {
        for (auto &sets : Progress)
            for (int &level : sets)
                level = 0;
        Volume = 3;
        StartScreenX = StartScreenY = 99;
        KeptStartScreenX = KeptStartScreenY = 99;
        snprintf(SkinName, sizeof SkinName, "junk");
        SkinIndex = 7;
    }
    static void ExpectAllProgress(int value)
    {
        for (int game = 0; game < GAME_TYPE_COUNT; game++)
            for (int set = 0; set < PROGRESS_LEVEL_TYPES; set++)
                EXPECT_EQ(value, Progress[game][set]) << game << "," << set;
    }

    harness::RunDir run;
    bool started = false;
};

