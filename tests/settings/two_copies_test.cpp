// Two copies of the game running in one folder (a second window, a page open
// in two tabs) share "./settings.dat": a save reads the file as it is just
// before writing and never closes a level the other copy opened meanwhile.
#include <gtest/gtest.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "app/settings.h"
#include "app/state.h"
#include "assets/sound.h"
#include "settings_fixture.h"

namespace {

// What this copy read as it started: the rotating game's easy set open to 3
// and its tutorial to 5, the sliding game's hard set to 2.
const std::string AtStart =
    "Volume=128\nStartScreenX=20\nStartScreenY=24\n"
    "00=3\n01=1\n02=1\n03=5\n10=1\n11=1\n12=2\n13=1\n20=1\n21=1\n22=1\n23=1\n"
    "Skin=\n";

// What every case plays: the volume down to 90, the rotating easy set opened
// to 4 and the sliding hard set to 6.
void PlayThisCopy()
{
    Volume = 90;
    Progress[GAME_ROTATING][LEVEL_EASY] = 4;
    Progress[GAME_SLIDING][LEVEL_HARD] = 6;
}

// This copy's save when nobody else wrote the file.
const std::string Alone =
    "Volume=90\nStartScreenX=20\nStartScreenY=24\n"
    "00=4\n01=1\n02=1\n03=5\n10=1\n11=1\n12=6\n13=1\n20=1\n21=1\n22=1\n23=1\n"
    "Skin=\n";

const char *const KeepTheFile = "(as this copy left it)";  // compared by address

TEST_F(SettingsTest, ASaveKeepsTheProgressAnotherCopySavedMeanwhile)
{
    Start();
    struct Case {
        const char *what;
        std::function<void(harness::RunDir &)> more;  // played after PlayThisCopy
        const char *meanwhile;                         // what the other copy left; null: no file
        std::string expected;
    } cases[] = {
        {"nobody else wrote the file", nullptr, AtStart.c_str(), Alone},
        {"the file is gone", nullptr, nullptr, Alone},
        {"the other copy went further in other sets and less far in this copy's; its volume, TV position and "
         "skin are not taken",
         nullptr,
         "Volume=10\nStartScreenX=2\nStartScreenY=4\n"
         "00=3\n01=7\n02=1\n03=5\n10=1\n11=1\n12=5\n13=9\n20=1\n21=1\n22=1\n23=2\n"
         "Skin=ocean\n",
         "Volume=90\nStartScreenX=20\nStartScreenY=24\n"
         "00=4\n01=7\n02=1\n03=5\n10=1\n11=1\n12=6\n13=9\n20=1\n21=1\n22=1\n23=2\n"
         "Skin=\n"},
        {"the other copy went further in this copy's sets too", nullptr,
         "Volume=128\nStartScreenX=20\nStartScreenY=24\n"
         "00=8\n01=1\n02=1\n03=5\n10=1\n11=1\n12=7\n13=1\n20=1\n21=1\n22=1\n23=1\n"
         "Skin=\n",
         "Volume=90\nStartScreenX=20\nStartScreenY=24\n"
         "00=8\n01=1\n02=1\n03=5\n10=1\n11=1\n12=7\n13=1\n20=1\n21=1\n22=1\n23=1\n"
         "Skin=\n"},
        {"entries that cannot be read count for nothing", nullptr, "00=99x\n01=\n12=abc\n13=-\n03=\n", Alone},
        {"the file is read as at start-up: a byte-order mark, CRLF, any order, the first of two entries", nullptr,
         "\xEF\xBB\xBF" "13=8\r\n01 = 6\r\n01=9\r\n00=2\r\n",
         "Volume=90\nStartScreenX=20\nStartScreenY=24\n"
         "00=4\n01=6\n02=1\n03=5\n10=1\n11=1\n12=6\n13=8\n20=1\n21=1\n22=1\n23=1\n"
         "Skin=\n"},
        {"a finished set's step back, from an entry this copy wrote itself, is saved",
         [](harness::RunDir &) {
             Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 6;  // the last tutorial level solved
             ASSERT_TRUE(WriteSettings());
             Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 5;  // level 6 turned out not to exist
         },
         KeepTheFile, Alone},
        {"... but not over another copy's progress in that set",
         [](harness::RunDir &) {
             Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 6;
             ASSERT_TRUE(WriteSettings());
             Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 5;
         },
         "03=7\n",
         "Volume=90\nStartScreenX=20\nStartScreenY=24\n"
         "00=4\n01=1\n02=1\n03=7\n10=1\n11=1\n12=6\n13=1\n20=1\n21=1\n22=1\n23=1\n"
         "Skin=\n"},
        {"progress taken from the other copy once is kept in every later save",
         [](harness::RunDir &run) {
             run.Write("settings.dat", "13=9\n");
             ASSERT_TRUE(WriteSettings());
         },
         KeepTheFile,
         "Volume=90\nStartScreenX=20\nStartScreenY=24\n"
         "00=4\n01=1\n02=1\n03=5\n10=1\n11=1\n12=6\n13=9\n20=1\n21=1\n22=1\n23=1\n"
         "Skin=\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        run.Write("settings.dat", AtStart);
        LoadSettings();
        PlayThisCopy();
        if (c.more)
            c.more(run);
        int before[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES];
        memcpy(before, Progress, sizeof before);
        if (!c.meanwhile)
            run.Remove("settings.dat");
        else if (c.meanwhile != KeepTheFile)
            run.Write("settings.dat", c.meanwhile);
        SaveSettings();
        EXPECT_EQ(c.expected, run.Read("settings.dat"));
        // The running game keeps its own progress: the level-completed
        // screen counts on it to know whether a level was the highest open.
        EXPECT_EQ(0, memcmp(before, Progress, sizeof before));
    }
}

TEST_F(SettingsTest, TwoCopiesSavingInTurnKeepEachOthersProgress)
{
    run.Write("settings.dat", FirstStartFile);
    Start();
    // The second copy: started with the first, from the same file.
    int go[2];
    ASSERT_EQ(0, pipe(go));
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        char c;
        if (read(go[0], &c, 1) != 1)
            _exit(2);
        // It opens the sliding hard set's level 3, turns the volume down and quits.
        Progress[GAME_SLIDING][LEVEL_HARD] = 3;
        Volume = 40;
        SaveSettings();
        _exit(0);
    }
    close(go[0]);

    // This copy opens the rotating easy set's level 4 and saves it at once.
    Progress[GAME_ROTATING][LEVEL_EASY] = 4;
    ASSERT_TRUE(WriteSettings());
    EXPECT_EQ("Volume=128\nStartScreenX=20\nStartScreenY=24\n"
              "00=4\n01=1\n02=1\n03=1\n10=1\n11=1\n12=1\n13=1\n20=1\n21=1\n22=1\n23=1\n"
              "Skin=\n",
              run.Read("settings.dat"));

    // The other copy, which never saw level 4 open, quits.
    ASSERT_EQ(1, write(go[1], "g", 1));
    close(go[1]);
    int status = 0;
    ASSERT_EQ(other, waitpid(other, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ("Volume=40\nStartScreenX=20\nStartScreenY=24\n"
              "00=4\n01=1\n02=1\n03=1\n10=1\n11=1\n12=3\n13=1\n20=1\n21=1\n22=1\n23=1\n"
              "Skin=\n",
              run.Read("settings.dat"));

    // This copy quits last, never having seen level 3 open: both stay open,
    // and the volume is this copy's.
    Stop();
    EXPECT_EQ("Volume=128\nStartScreenX=20\nStartScreenY=24\n"
              "00=4\n01=1\n02=1\n03=1\n10=1\n11=1\n12=3\n13=1\n20=1\n21=1\n22=1\n23=1\n"
              "Skin=\n",
              run.Read("settings.dat"));
}

}  // namespace
