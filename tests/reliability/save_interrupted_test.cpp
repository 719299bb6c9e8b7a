// A save cut short at any point (the storage full at any byte, the power cut
// at any moment) leaves "./settings.dat" complete: the one from before or the
// new one, never a part of either. The saving game runs in a child process
// that the kernel or the test ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <random>
#include <string>

#include "display/display.h"
#include "app/settings.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "child_process.h"
#include "harness/harness.h"

namespace {

// Distinct settings for each variant, so that every line differs between them.
void UseSettings(int variant)
{
    TvOut = 0;
    Volume = 8 * variant;
    KeptStartScreenX = 20 + variant;
    KeptStartScreenY = 24 - variant;
    for (int g = 0; g < GAME_TYPE_COUNT; g++)
        for (int l = 0; l < PROGRESS_LEVEL_TYPES; l++)
            Progress[g][l] = variant * 1000 + g * 10 + l;
    snprintf(SkinName, sizeof SkinName, "%s", variant % 2 ? "copper" : "a-much-longer-skin-name");
}

// The file for a variant, written out line by line.
std::string FileFor(int variant)
{
    const int order[PROGRESS_LEVEL_TYPES] = {LEVEL_EASY, LEVEL_MEDIUM, LEVEL_HARD, LEVEL_TUTORIAL};
    std::string text = "Volume=" + std::to_string(8 * variant) + "\n";
    text += "StartScreenX=" + std::to_string(20 + variant) + "\n";
    text += "StartScreenY=" + std::to_string(24 - variant) + "\n";
    for (int g = 0; g < GAME_TYPE_COUNT; g++)
        for (int set = 0; set < PROGRESS_LEVEL_TYPES; set++)
            text += std::to_string(g) + std::to_string(set) + "=" +
                    std::to_string(variant * 1000 + g * 10 + order[set]) + "\n";
    text += std::string("Skin=") + (variant % 2 ? "copper" : "a-much-longer-skin-name") + "\n";
    return text;
}

void PutOldFile(harness::RunDir &dir, int variant)
{
    dir.Remove("settings.dat");
    dir.Remove("settings.dat.tmp");
    dir.Write("settings.dat", FileFor(variant));
}

TEST(SaveInterrupted, VariantsAreWrittenAsExpected)
{
    harness::RunDir dir;
    for (int variant : {1, 2, 3}) {
        UseSettings(variant);
        SaveSettings();
        EXPECT_EQ(dir.Read("settings.dat"), FileFor(variant));
        EXPECT_FALSE(dir.Exists("settings.dat.tmp"));
    }
}

// The storage takes only k bytes of a file (RLIMIT_FSIZE), for every k up to
// the size of the new file: the kernel ends the game at the first write past
// the limit (SIGXFSZ), or, with that signal ignored, the write fails.
TEST(SaveInterrupted, FullStorageAtEveryByteKeepsTheOldFile)
{
    harness::RunDir dir;
    const std::string oldFile = FileFor(1), newFile = FileFor(2);
    for (bool ignoreSignal : {false, true}) {
        for (size_t limit = 0; limit <= newFile.size() + 1; limit++) {
            PutOldFile(dir, 1);
            const ChildResult child = RunInChild([&](std::string *) {
                UseSettings(2);
                if (ignoreSignal)
                    signal(SIGXFSZ, SIG_IGN);
                struct rlimit cap = {(rlim_t)limit, (rlim_t)limit};
                setrlimit(RLIMIT_FSIZE, &cap);
                SaveSettings();
                return 0;
            });
            const std::string found = dir.Read("settings.dat");
            SCOPED_TRACE("limit " + std::to_string(limit) + (ignoreSignal ? " with SIGXFSZ ignored" : "") +
                         ", the saving game " + child.Describe());
            EXPECT_TRUE(child.exited || child.status == SIGXFSZ);
            if (limit >= newFile.size()) {
                EXPECT_EQ(found, newFile);
                EXPECT_TRUE(child.exited);
            } else {
                EXPECT_EQ(found, oldFile);
            }
            // A save that failed without being killed cleans up after itself.
            if (child.exited) {
                EXPECT_FALSE(dir.Exists("settings.dat.tmp"));
            }
        }
    }
}

// The game killed (SIGKILL, as a power cut) at random moments while it saves
// over and over: what is left is always one whole file.
TEST(SaveInterrupted, KilledAtRandomMomentsLeavesAWholeFile)
{
    harness::RunDir dir;
    const std::string files[] = {FileFor(1), FileFor(2), FileFor(3)};
    std::mt19937 rng(4242);
    int sawNew = 0, sawOld = 0;
    for (int round = 0; round < 120; round++) {
        PutOldFile(dir, 1);
        const int pid = StartChild([] {
            for (int i = 0;; i++) {
                UseSettings(2 + i % 2);
                SaveSettings();
            }
        });
        // From straight away up to a few saves in.
        const useconds_t wait = rng() % 4 == 0 ? rng() % 200 : rng() % 20000;
        usleep(wait);
        kill(pid, SIGKILL);
        const ChildResult child = WaitChild(pid);
        EXPECT_FALSE(child.exited);
        const std::string found = dir.Read("settings.dat");
        const bool whole = found == files[0] || found == files[1] || found == files[2];
        EXPECT_TRUE(whole) << "killed after " << wait << " us, settings.dat holds:\n" << found;
        if (found == files[0])
            sawOld++;
        else if (whole)
            sawNew++;
        if (!whole)
            break;
    }
    // The kills landed both before the first save was complete and after.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

}  // namespace
