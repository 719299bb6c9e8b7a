// The save as a level opens: the level-completed screen plays the winner sound
// first, then writes the file once, durably but without the whole system's
// write-back, and the acknowledging press writes nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings.h"
#include "app/state.h"
#include "assets/sound.h"
#include "harness/harness.h"
#include "save_calls.h"
#include "screens/screens.h"
#include "settings_fixture.h"

namespace {

// The sounds and the save's calls in the order they happen.
void NoteSound(const char *call, int index)
{
    savecalls::Note(std::string(call) + ":" + std::to_string(index));
}

const std::string Winner = "PlayChannel:" + std::to_string(SOUND_WINNER);
const std::vector<std::string> Save = {
    "fsync settings.dat.tmp",
    "rename settings.dat.tmp settings.dat",
    "fsync .",
};

TEST_F(SettingsTest, TheWinnerSoundComesFirstAndTheLevelOpenedIsSavedOnce)
{
    Start();
    struct Case {
        const char *what;
        int levelType, levelNumber, progress;
        bool sound;
        std::vector<std::string> calls;  // from the screen's start to its end, the press included
        const char *line;                // the progress line settings.dat then holds, or null for no file
    } cases[] = {
        {"the highest open level solved", LEVEL_TUTORIAL, 1, 1, true, {Winner, Save[0], Save[1], Save[2]}, "03=2"},
        {"... without sound", LEVEL_HARD, 4, 4, false, Save, "02=5"},
        {"a level played again opens nothing", LEVEL_EASY, 2, 5, true, {Winner}, nullptr},
        {"nor does a custom level", LEVEL_CUSTOM, 3, 1, true, {Winner}, nullptr},
        {"nor a random one", LEVEL_RANDOM_MEDIUM, 1, 1, true, {Winner}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        run.Remove("settings.dat");
        GameType = GAME_ROTATING;
        LevelType = c.levelType;
        LevelNumber = c.levelNumber;
        if (c.levelType <= LEVEL_HARD)
            Progress[GAME_ROTATING][c.levelType] = c.progress;
        SoundOn = c.sound ? 1 : 0;
        harness::At(40, harness::KeyPress(SDLK_RETURN));  // the letters rippling: the press
        savecalls::StartRecording();
        SoundTrace = NoteSound;
        harness::RunResult r = harness::RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 200);
        SoundTrace = nullptr;
        const std::vector<std::string> calls = savecalls::StopRecording();
        SoundOn = 1;
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
        EXPECT_EQ(c.calls, calls);
        if (c.line) {
            EXPECT_NE(std::string::npos, run.Read("settings.dat").find(std::string("\n") + c.line + "\n"))
                << run.Read("settings.dat");
        } else {
            EXPECT_FALSE(run.Exists("settings.dat"));
        }
    }
}

}  // namespace
