// The saves a victory makes (settings.dat for the level it opens, records.dat
// for a first or better count) wait for the storage, which on a handheld's
// card can take a long while: they follow the first frame of "Level
// Completed", so that the letters start within a frame of the solving move,
// and a window closed at any moment still keeps the level and the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/current_level.h"
#include "app/level_files.h"
#include "app/records.h"
#include "harness/level_text.h"
#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "puzzle/board.h"
#include "app/game.h"
#include "save_calls.h"
#include "settings_fixture.h"

namespace {

// A row of three at y = 4: a dead end, the source upright, a dead end
// pointing up. B on the source, RIGHT, A on the dead end solve it: 2 moves.
const harness::Cells Level = {{{3, 4}, 21}, {{4, 4}, 5}, {{5, 4}, 22}};
const int SolvingFrame = 17;  // the frame of the last of the three presses

// Each fsync as slow as on a slow card.
const unsigned SlowFsyncMs = 200;
// One frame at 60 frames a second, rounded up.
const Uint32 FrameMs = 17;

class VictorySaves : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        run.Write("levels/rotating/tutorial/level1.lev", harness::LevelText(Level));
        run.Remove("records.dat");
        Start();
        LoadRecords();
        GameType = GAME_ROTATING;
        LevelType = LEVEL_TUTORIAL;
        LevelNumber = 1;
        ASSERT_TRUE(LoadLevelFile(GAME_ROTATING, LEVEL_TUTORIAL, 1, GameBoard));
        savecalls::SlowEachFsync(SlowFsyncMs);
        PaceVirtualFrames(true);
    }
    void TearDown() override
    {
        PaceVirtualFrames(false);
        savecalls::SlowEachFsync(0);
        harness::OnFrame(nullptr);
        SettingsTest::TearDown();
    }
    static void Solve()
    {
        harness::At(SolvingFrame - 2, harness::ButtonPress(BUTTON_B));
        harness::At(SolvingFrame - 1, harness::ButtonPress(BUTTON_RIGHT));
        harness::At(SolvingFrame, harness::ButtonPress(BUTTON_A));
    }
    // The level's record and, beside it, its time as the solve took it.
    bool Kept() const
    {
        const std::string records =
            "rotating/tutorial/1=2\ntime/rotating/tutorial/1=" + std::to_string(LatestSolve().ms) + "\n";
        return LatestSolve().ms > 0 && run.Exists("records.dat") && run.Read("records.dat") == records &&
               run.Read("settings.dat").find("\n03=2\n") != std::string::npos;
    }
};

TEST_F(VictorySaves, TheFirstLetterFrameComesWithinAFrameOfTheSolvingMoveTheSavesAfterIt)
{
    std::vector<Uint32> shownAt;
    std::vector<int> states;
    harness::OnFrame([&](int frame) {
        savecalls::Note("frame " + std::to_string(frame));
        shownAt.push_back(Ticks());
        states.push_back(GameState);
    });
    Solve();
    savecalls::StartRecording();
    // Through the play screen into "Level Completed", whose letters are at
    // rest by frame 60.
    harness::RunResult r = harness::RunGame(STATE_GAME, 60, false, 0);
    const std::vector<std::string> calls = savecalls::StopRecording();
    ASSERT_EQ(60, r.frames);
    ASSERT_EQ(STATE_LEVEL_DONE, states[SolvingFrame]) << "the board was solved by the last press";
    ASSERT_NE(STATE_LEVEL_DONE, states[SolvingFrame - 1]);
    EXPECT_LE(shownAt[SolvingFrame + 1] - shownAt[SolvingFrame], FrameMs);

    // Between the solving frame and the first letter frame nothing is
    // written; the saves follow the first letter frame, before the second.
    std::vector<std::string> around;
    bool in = false;
    for (const std::string &call : calls) {
        if (call == "frame " + std::to_string(SolvingFrame))
            in = true;
        if (in)
            around.push_back(call);
        if (call == "frame " + std::to_string(SolvingFrame + 2))
            break;
    }
    const std::vector<std::string> expected = {
        "frame " + std::to_string(SolvingFrame),
        "frame " + std::to_string(SolvingFrame + 1),
        "fsync settings.dat.tmp",
        "rename settings.dat.tmp settings.dat",
        "fsync .",
        "fsync records.dat.tmp",
        "rename records.dat.tmp records.dat",
        "fsync .",
        "frame " + std::to_string(SolvingFrame + 2),
    };
    EXPECT_EQ(expected, around);
    // The slow card's time is spent after the first frame.
    EXPECT_GE(shownAt[SolvingFrame + 2] - shownAt[SolvingFrame + 1], 4 * SlowFsyncMs);
    EXPECT_TRUE(Kept());
    EXPECT_EQ(1, LevelNumber) << "the press alone changes the running game";
}

TEST_F(VictorySaves, AWindowClosedAtAnyMomentKeepsTheLevelAndTheRecord)
{
    // In the solving frame, in the first letter frame (before the saves),
    // in the second, and while the letters ripple.
    const int quitFrames[] = {SolvingFrame, SolvingFrame + 1, SolvingFrame + 2, SolvingFrame + 40};
    for (int quit : quitFrames) {
        SCOPED_TRACE("closed in frame " + std::to_string(quit));
        run.Remove("records.dat");
        run.Remove("settings.dat");
        LoadRecords();
        LevelNumber = 1;
        Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 1;
        ASSERT_TRUE(LoadLevelFile(GAME_ROTATING, LEVEL_TUTORIAL, 1, GameBoard));
        Solve();
        harness::At(quit, harness::QuitEvent());
        harness::RunResult r = harness::RunGame(STATE_GAME, 200, false, 0);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(STATE_QUIT, GameState);
        EXPECT_EQ(quit + 1, r.frames);
        EXPECT_TRUE(Kept()) << (run.Exists("records.dat") ? run.Read("records.dat") : "no records.dat") << "\n"
                            << (run.Exists("settings.dat") ? run.Read("settings.dat") : "no settings.dat");
        EXPECT_EQ(2, LevelNumber);
        EXPECT_EQ(2, Progress[GAME_ROTATING][LEVEL_TUTORIAL]);
    }
}

}  // namespace
