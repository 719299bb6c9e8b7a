// Saving "./settings.dat" where it lives: through a temporary file that
// reaches the storage before it takes the old file's place, in place where
// no new file can be made, through a link, keeping the file's permissions,
// and saying so on stderr when nothing could be saved.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "harness/as_a_player.h"
#include "harness/captured_stream.h"
#include "save_calls.h"
#include "settings_fixture.h"

namespace {

// What the game saves in these tests, and something else that was there before.
const std::string Old = "Volume=8\nStartScreenX=20\nStartScreenY=24\n00=7\n";
const std::string New = "Volume=128\nStartScreenX=20\nStartScreenY=24\n"
                        "00=9\n01=1\n02=1\n03=1\n10=1\n11=1\n12=1\n13=1\n20=1\n21=1\n22=1\n23=1\nSkin=\n";

class SaveTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        Start();
        Progress[0][LEVEL_EASY] = 9;
    }
    void TearDown() override
    {
        chmod(run.path().c_str(), 0755);
        SettingsTest::TearDown();
    }
    // Saves and returns what the game said on stderr meanwhile.
    std::string Save()
    {
        harness::CapturedStream err(2);
        SaveSettings();
        return err.Text();
    }
    // The same, with the run folder closed to writing and the game as a player.
    std::string SaveInClosedFolder()
    {
        chmod(run.path().c_str(), 0555);
        harness::AsAPlayer player;
        EXPECT_TRUE(player.ok());
        const std::string said = Save();
        chmod(run.path().c_str(), 0755);
        return said;
    }
    mode_t ModeOf(const std::string &relative)
    {
        struct stat st;
        return lstat(Path(relative).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    std::string LinkOf(const std::string &relative)
    {
        char target[4096];
        const ssize_t n = readlink(Path(relative).c_str(), target, sizeof target);
        return n > 0 ? std::string(target, (size_t)n) : "";
    }
};

TEST_F(SaveTest, TheNewFileReachesTheStorageBeforeItReplacesTheOldOne)
{
    const std::vector<std::string> durable = {
        "fsync settings.dat.tmp",
        "rename settings.dat.tmp settings.dat",
        "fsync .",  // the folder, so that the rename itself lasts
    };
    // The whole system's write-back only as the game ends: as a level opens
    // the file's and the folder's are enough, and the solved board does not
    // wait for everything else the machine has to write.
    struct Case {
        const char *what;
        std::function<void()> save;
        std::vector<std::string> calls;
    } cases[] = {
        {"the save as a level opens", [] { EXPECT_TRUE(WriteSettings()); }, durable},
        {"the save at exit", [] { SaveSettings(); }, {durable[0], durable[1], durable[2], "sync"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        run.Write("settings.dat", Old);
        savecalls::StartRecording();
        c.save();
        EXPECT_EQ(c.calls, savecalls::StopRecording());
        EXPECT_EQ(New, run.Read("settings.dat"));
    }
}

TEST_F(SaveTest, WithoutRoomForANewFileTheFileIsRewrittenInPlace)
{
    // A folder where the new file would go: it is left alone.
    run.Write("settings.dat", Old + Old + Old);
    run.Write("settings.dat.tmp/inside", "x");
    savecalls::StartRecording();
    EXPECT_EQ("", Save());
    EXPECT_EQ((std::vector<std::string>{"fsync settings.dat", "sync"}), savecalls::StopRecording());
    EXPECT_EQ(New, run.Read("settings.dat"));  // a longer old file is cut to the new length
    EXPECT_EQ("x", run.Read("settings.dat.tmp/inside"));
    run.Remove("settings.dat.tmp");

    // A folder the player may not write to, holding a file they may.
    run.Write("settings.dat", Old);
    chmod(Path("settings.dat").c_str(), 0640);
    EXPECT_EQ("", SaveInClosedFolder());
    EXPECT_EQ(New, run.Read("settings.dat"));
    EXPECT_EQ(0640u, ModeOf("settings.dat"));
    EXPECT_FALSE(run.Exists("settings.dat.tmp"));
}

TEST_F(SaveTest, ALinkIsFollowedToTheFileItPointsAt)
{
    struct Case {
        const char *what;
        std::vector<std::pair<std::string, std::string>> links;  // {link, its target}
        const char *file;                                        // where the settings end up
    } cases[] = {
        {"a relative link", {{"settings.dat", "saves/mine.dat"}}, "saves/mine.dat"},
        {"a link to a link", {{"settings.dat", "saves/link"}, {"saves/link", "../kept/mine.dat"}}, "kept/mine.dat"},
        {"an absolute link", {{"settings.dat", run.path() + "/kept/abs.dat"}}, "kept/abs.dat"},
    };
    for (const Case &c : cases) {
        for (bool fileThere : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (fileThere ? "" : " to no file yet"));
            run.Write("saves/keep", "");
            run.Write("kept/keep", "");
            if (fileThere)
                run.Write(c.file, Old);
            for (const auto &link : c.links)
                ASSERT_EQ(0, symlink(link.second.c_str(), Path(link.first).c_str()));
            EXPECT_EQ("", Save());
            for (const auto &link : c.links)
                EXPECT_EQ(link.second, LinkOf(link.first));
            EXPECT_EQ(New, run.Read(c.file));
            EXPECT_FALSE(run.Exists("settings.dat.tmp"));
            EXPECT_FALSE(run.Exists(std::string(c.file) + ".tmp"));
            run.Remove("settings.dat");
            run.Remove("saves");
            run.Remove("kept");
        }
    }
}

TEST_F(SaveTest, TheFileKeepsItsPermissions)
{
    for (mode_t mode : {0600u, 0640u, 0604u, 0664u}) {
        SCOPED_TRACE(mode);
        run.Write("settings.dat", Old);
        chmod(Path("settings.dat").c_str(), mode);
        EXPECT_EQ("", Save());
        EXPECT_EQ(New, run.Read("settings.dat"));
        EXPECT_EQ(mode, ModeOf("settings.dat"));
    }
}

TEST_F(SaveTest, ProgressThatCannotBeSavedIsReportedInOneLine)
{
    struct Case {
        const char *what;
        bool closedFolder;
        std::function<void()> put;
        std::string left;  // settings.dat afterwards
    } cases[] = {
        {"a closed folder without the file", true, [] {}, ""},
        {"a file the player made read-only", true,
         [this] {
             run.Write("settings.dat", Old);
             chmod(Path("settings.dat").c_str(), 0444);
         },
         Old},
        {"a folder in the file's place", false, [this] { run.Write("settings.dat/inside", "x"); }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.put();
        const std::string said = c.closedFolder ? SaveInClosedFolder() : Save();
        EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n')) << said;
        EXPECT_EQ('\n', said.empty() ? 0 : said.back());
        EXPECT_NE(std::string::npos, said.find("not saved: ./settings.dat: ")) << said;
        if (!c.left.empty()) {
            EXPECT_EQ(c.left, run.Read("settings.dat"));
        } else if (!run.Exists("settings.dat/inside")) {
            EXPECT_FALSE(run.Exists("settings.dat"));
        }
        EXPECT_FALSE(run.Exists("settings.dat.tmp"));
        chmod(Path("settings.dat").c_str(), 0644);
        run.Remove("settings.dat");
    }
}

}  // namespace
