// "./settings.dat": read at start-up, written at exit, replaced as a whole.
#include <gtest/gtest.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

#include "display/display.h"
#include "app/settings.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "settings_fixture.h"

namespace {

TEST_F(SettingsTest, FirstStartUsesDefaultsAndWritesThemAtExit)
{
    Start();
    EXPECT_EQ(128, Volume);
    EXPECT_EQ(128, Mix_Volume(0, -1));
    EXPECT_EQ(0, StartScreenX);
    EXPECT_EQ(0, StartScreenY);
    EXPECT_EQ(20, KeptStartScreenX);
    EXPECT_EQ(24, KeptStartScreenY);
    ExpectAllProgress(1);
    EXPECT_STREQ("", SkinName);
    EXPECT_EQ(-1, SkinIndex);
    EXPECT_FALSE(run.Exists("settings.dat"));  // nothing is written while the game runs
    Stop();
    EXPECT_EQ(FirstStartFile, run.Read("settings.dat"));
    EXPECT_FALSE(run.Exists("settings.dat.tmp"));
}

TEST_F(SettingsTest, FirstStartOnATvCentresThePicture)
{
    Start(true);
    EXPECT_EQ(20, StartScreenX);
    EXPECT_EQ(24, StartScreenY);
    Stop();
    EXPECT_EQ(FirstStartFile, run.Read("settings.dat"));
}

TEST_F(SettingsTest, EveryEntryIsReadAndWrittenBackInItsPlace)
{
    MakeSkin("blue", {0, 0, 248});
    const std::string file =
        "Volume=72\nStartScreenX=5\nStartScreenY=6\n"
        "00=11\n01=12\n02=13\n03=14\n10=21\n11=22\n12=23\n13=24\n20=31\n21=32\n22=-3\n23=34\n"
        "Skin=blue\n";
    run.Write("settings.dat", file);
    Start();
    EXPECT_EQ(72, Volume);
    EXPECT_EQ(72, Mix_Volume(0, -1));
    EXPECT_EQ(72, Mix_Volume(1, -1));
    EXPECT_EQ(72, Mix_VolumeMusic(-1));
    // The file lists each game type's sets as easy, medium, hard, tutorial.
    const int expected[GAME_TYPE_COUNT][PROGRESS_LEVEL_TYPES] = {{14, 11, 12, 13}, {24, 21, 22, 23}, {34, 31, 32, -3}};
    for (int game = 0; game < GAME_TYPE_COUNT; game++)
        for (int type = LEVEL_TUTORIAL; type <= LEVEL_HARD; type++)
            EXPECT_EQ(expected[game][type], Progress[game][type]) << game << "," << type;
    EXPECT_STREQ("blue", SkinName);
    EXPECT_EQ(0, SkinIndex);
    EXPECT_TRUE(fakeart::PixelIs(ImgTubes, 2, 1, {0, 0, 248}));
    Stop();
    EXPECT_EQ(file, run.Read("settings.dat"));
}

TEST_F(SettingsTest, TvPositionSurvivesARunOnTheLcd)
{
    run.Write("settings.dat", "Volume=128\nStartScreenX=7\nStartScreenY=9\n");
    Start();
    EXPECT_EQ(0, StartScreenX);  // the LCD shows the picture whole
    EXPECT_EQ(0, StartScreenY);
    EXPECT_EQ(7, KeptStartScreenX);
    EXPECT_EQ(9, KeptStartScreenY);
    StartScreenX = 3;  // not the TV position: never written
    Stop();
    EXPECT_EQ(0u, run.Read("settings.dat").find("Volume=128\nStartScreenX=7\nStartScreenY=9\n00=1\n"));

    // On a TV the position is used, and the one in use at exit is written.
    Start(true);
    EXPECT_EQ(7, StartScreenX);
    EXPECT_EQ(9, StartScreenY);
    StartScreenX = 10;
    StartScreenY = 11;
    Stop();
    EXPECT_EQ(0u, run.Read("settings.dat").find("Volume=128\nStartScreenX=10\nStartScreenY=11\n"));
}

TEST_F(SettingsTest, ATvPositionOffTheTvIsBroughtBackOntoIt)
{
    // The picture must stay wholly on the 360x288 TV: x 0..40, y 0..48.
    struct Case { const char *file; int x, y; } cases[] = {
        {"Volume=128\nStartScreenX=5000\nStartScreenY=-7\n", 40, 0},
        {"Volume=128\nStartScreenX=-2147483648\nStartScreenY=2147483647\n", 0, 48},
        {"Volume=128\nStartScreenX=40\nStartScreenY=48\n", 40, 48},
        {"Volume=128\nStartScreenX=0\nStartScreenY=0\n", 0, 0},
    };
    for (const Case &c : cases) {
        run.Write("settings.dat", c.file);
        Start(true);
        EXPECT_EQ(c.x, StartScreenX) << c.file;
        EXPECT_EQ(c.y, StartScreenY) << c.file;
        Stop();
    }
    // On the LCD the file's position is only kept, never used: written back as read.
    run.Write("settings.dat", cases[0].file);
    Start();
    EXPECT_EQ(5000, KeptStartScreenX);
    Stop();
    EXPECT_EQ(0u, run.Read("settings.dat").find("Volume=128\nStartScreenX=5000\nStartScreenY=-7\n"));
}

TEST_F(SettingsTest, SavedSkinIsFoundInTheList)
{
    const fakeart::Rgb colours[] = {{248, 0, 0}, {0, 252, 0}, {0, 0, 248}};
    MakeSkin("red", colours[0]);
    MakeSkin("green", colours[1]);
    MakeSkin("blue", colours[2]);
    BuildSkinList();
    ASSERT_EQ(3, SkinCount);
    const std::string third = SkinList[2];
    run.Write("settings.dat", "Volume=128\nStartScreenX=20\nStartScreenY=24\n"
                              "00=1\n01=1\n02=1\n03=1\n10=1\n11=1\n12=1\n13=1\n20=1\n21=1\n22=1\n23=1\n"
                              "Skin=" + third + "\n");
    Start();
    EXPECT_EQ(2, SkinIndex);
    const int which = third == "red" ? 0 : third == "green" ? 1 : 2;
    EXPECT_TRUE(fakeart::PixelIs(ImgTubes, 2, 1, colours[which]));
}

TEST_F(SettingsTest, SkinNameEndsAtWhiteSpace)
{
    MakeSkin("my skin", {248, 0, 0});
    run.Write("settings.dat", "Volume=128\nStartScreenX=20\nStartScreenY=24\n"
                              "00=1\n01=1\n02=1\n03=1\n10=1\n11=1\n12=1\n13=1\n20=1\n21=1\n22=1\n23=1\n"
                              "Skin=my skin\n");
    Start();
    ASSERT_EQ(1, SkinCount);
    EXPECT_STREQ("my", SkinName);
    EXPECT_EQ(-1, SkinIndex);
    EXPECT_TRUE(fakeart::PixelIs(ImgTubes, 2, 1, fakeart::ColourOf(22, 0)));  // the default tubes
    Stop();
    EXPECT_NE(std::string::npos, run.Read("settings.dat").find("\nSkin=my\n"));
}

TEST_F(SettingsTest, SkinNameCannotLeadOutOfTheSkinsFolder)
{
    MakeSkin("blue", {0, 0, 248});
    Start();
    const std::string head = "Volume=128\nStartScreenX=20\nStartScreenY=24\n"
                             "00=1\n01=1\n02=1\n03=1\n10=1\n11=1\n12=1\n13=1\n20=1\n21=1\n22=1\n23=1\n";
    // A refused name loads the default skin; the file keeps the player's line.
    struct Case {
        std::string line;
        std::string name;
        int index;
    } cases[] = {
        {"Skin=..\n", "", -1},
        {"Skin=.\n", "", -1},
        {"Skin=../graphics\n", "", -1},
        {"Skin=../skins/blue\n", "", -1},
        {"Skin=blue/\n", "", -1},
        {"Skin=/tmp\n", "", -1},
        {"Skin=\n", "", -1},
        {"Skin=" + std::string(5000, 'n') + "\n", "", -1},  // too long to keep
        {"Skin=" + std::string(4096, 'n') + "\n", "", -1},
        {"Skin=" + std::string(4095, 'n') + "\n", std::string(4095, 'n'), -1},
        {"Skin=..blue\n", "..blue", -1},  // a plain, if odd, folder name
        {"Skin=blue\n", "blue", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        run.Write("settings.dat", head + c.line);
        Scramble();
        LoadSettings();
        EXPECT_EQ(c.name, SkinName);
        EXPECT_EQ(c.index, SkinIndex);
        ExpectAllProgress(1);
        SaveSettings();
        EXPECT_EQ(head + c.line, run.Read("settings.dat"));
    }
    // A file that ends right after the key holds the default skin.
    run.Write("settings.dat", head + "Skin=");
    Scramble();
    LoadSettings();
    EXPECT_STREQ("", SkinName);
    EXPECT_EQ(-1, SkinIndex);
}

TEST_F(SettingsTest, EntriesMissingFromTheFileTakeFirstStartValues)
{
    Start();
    struct Case {
        const char *file;
        int volume, keptX, keptY;
        int easy;  // Progress[0][LEVEL_EASY]
    } cases[] = {
        {"", 128, 20, 24, 1},
        {"garbage\n", 128, 20, 24, 1},
        {"Volume=64\nStartScreenX=3\n", 64, 3, 24, 1},
        // A damaged entry costs only itself: those after it are still read.
        {"Volume=64\nStartScreenX=abc\nStartScreenY=5\n00=9\n", 64, 20, 5, 9},
        {"Volume=32\nStartScreenX=1\nStartScreenY=2\n00=4\n01=", 32, 1, 2, 4},
        {"Volume=130\n", 130, 20, 24, 1},  // out of range, applied as it is
        {"Volume=\n", 128, 20, 24, 1},
        {"Volume=-\nStartScreenX=+7\n", 128, 7, 24, 1},
        {"Volume=2147483648\nStartScreenX=-2147483649\nStartScreenY=-2147483648\n", 128, 20, -2147483647 - 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        run.Write("settings.dat", c.file);
        Scramble();
        LoadSettings();
        EXPECT_EQ(c.volume, Volume);
        EXPECT_EQ(c.keptX, KeptStartScreenX);
        EXPECT_EQ(c.keptY, KeptStartScreenY);
        EXPECT_EQ(0, StartScreenX);
        EXPECT_EQ(0, StartScreenY);
        EXPECT_EQ(c.easy, Progress[0][LEVEL_EASY]);
        EXPECT_EQ(1, Progress[0][LEVEL_MEDIUM]);
        EXPECT_EQ(1, Progress[0][LEVEL_TUTORIAL]);
        EXPECT_EQ(1, Progress[2][LEVEL_TUTORIAL]);
        EXPECT_STREQ("", SkinName);
        EXPECT_EQ(-1, SkinIndex);
        EXPECT_EQ(c.volume > 128 ? 128 : c.volume, Mix_Volume(0, -1));
    }

    // A folder where the file should be reads as an empty file.
    run.Remove("settings.dat");
    mkdir(Path("settings.dat").c_str(), 0755);
    Scramble();
    LoadSettings();
    EXPECT_EQ(128, Volume);
    ExpectAllProgress(1);
    run.Remove("settings.dat");
}

TEST_F(SettingsTest, FailedSaveKeepsTheOldFile)
{
    Start();
    const std::string old = "Volume=8\nStartScreenX=20\nStartScreenY=24\n00=7\n";
    Progress[0][LEVEL_EASY] = 9;

    // The new file cannot take the old one's place: nothing is left behind.
    run.Remove("settings.dat");
    run.Write("settings.dat/inside", "x");
    SaveSettings();
    EXPECT_EQ("x", run.Read("settings.dat/inside"));
    EXPECT_FALSE(run.Exists("settings.dat.tmp"));
    run.Remove("settings.dat");

    // A file left over from an interrupted save is simply replaced.
    run.Write("settings.dat", old);
    run.Write("settings.dat.tmp", "half a fi");
    SaveSettings();
    EXPECT_FALSE(run.Exists("settings.dat.tmp"));
    const std::string saved = run.Read("settings.dat");
    EXPECT_EQ(0u, saved.find("Volume=128\nStartScreenX=20\nStartScreenY=24\n00=9\n01=1\n"));
    EXPECT_EQ(std::string::npos, saved.find("half"));
}

}  // namespace
