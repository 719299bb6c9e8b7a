// The game started in a private run directory for a test that loads skins;
// afterwards the game's own pictures are named again and the game stopped.
#pragma once
#include <gtest/gtest.h>

#include "assets/images.h"
#include "harness/harness.h"

class StartedGame : public ::testing::Test {
protected:
    void SetUp() override { started = harness::StartGame(); ASSERT_TRUE(started); }
    void TearDown() override
    {
        SkinName[0] = 0;
        if (started)
            harness::StopGame();
    }
    harness::RunDir run;
    bool started = false;
};
