// What the player wrote into "./settings.dat" survives a run: each case is
// the file before, what the game makes of it, and the file after, byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "assets/skin_switch.h"
#include "settings_fixture.h"

namespace {

// The order here is the order of the lines in the saved file. Written walks this array and not its
// map, which would sort "00" ahead of "Volume"; a key given in the map but absent here has no
// effect.
const char *const Keys[] = {"Volume", "StartScreenX", "StartScreenY", "00", "01", "02", "03", "10",
                            "11",     "12",           "13",           "20", "21", "22", "23", "Skin"};

// The file as the game writes it: every entry of a first start, in its place,
// with the values of `changed` instead.
std::string Written(const std::map<std::string, std::string> &changed)
{
    std::string text;
    for (const char *key : Keys) {
        const auto it = changed.find(key);
        const std::string first = std::string(key) == "Volume"       ? "128"
                                  : std::string(key) == "StartScreenX" ? "20"
                                  : std::string(key) == "StartScreenY" ? "24"
                                  : std::string(key) == "Skin"         ? ""
                                                                       : "1";
        text += std::string(key) + "=" + (it != changed.end() ? it->second : first) + "\n";
    }
    return text;
}

// Each changed value differs from its first-start one (128, 1, 1 and no skin), so an entry the
// game failed to read cannot pass for one it read.
const std::string Mine = Written({{"Volume", "72"}, {"01", "5"}, {"22", "9"}, {"Skin", "blue"}});

// One run of the game: `before` is put in settings.dat, the middle fields are checked while the
// game runs, and `after` is compared once it has stopped.
struct Case {
    const char *what;
    std::string before;
    // What the game uses.
    int volume;
    int rotatingMedium;  // Progress[0][LEVEL_MEDIUM], the "01" entry
    int slidingRotatingHard;  // Progress[2][LEVEL_HARD], the "22" entry
    // Empty stands for the default skin, for which the loop expects index -1; otherwise 0, as
    // "blue" is the only skin folder made.
    const char *skin;
    std::string after;
};

TEST_F(SettingsTest, EachEntryIsFoundByItsKey)
{
    MakeSkin("blue", {0, 0, 248});
    std::string reversed;
    // Takes the lines from last to first, with `end` on the line feed that closes the current one.
    // For "a\nb\n" it starts at 3, finds the previous line feed at 1 and appends "b\n"; then, from
    // 1, it finds none, appends "a\n" and stops at 0.
    for (size_t end = Mine.size() - 1; end > 0;) {
        const size_t start = Mine.rfind('\n', end - 1);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        reversed += Mine.substr(from, end + 1 - from);
        end = start == std::string::npos ? 0 : start;
    }
    std::string crlf;
    for (char c : Mine)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Many files here hold just a few entries, so `after` also shows the absent ones being filled
    // in with first-start values. Where a key comes twice, the first readable entry wins:
    // Volume=72 stands against a later Volume=8, but "01=x" gives way to "01=5". The name with a
    // zero byte is built with its length, 5, because a plain literal would end at "bl".
    const Case cases[] = {
        {"as the game writes it", Mine, 72, 5, 9, "blue", Mine},
        {"entries in another order", reversed, 72, 5, 9, "blue", Mine},
        {"line ends of another system", crlf, 72, 5, 9, "blue", Mine},
        {"a byte-order mark first", "\xEF\xBB\xBF" + Mine, 72, 5, 9, "blue", Mine},
        {"blanks around the =", "Volume = 72\n01 =5\n22=\t9\nSkin= blue\n", 72, 5, 9, "blue", Mine},
        {"one line holding every entry", "Volume=72 01=5 22=9 Skin=blue", 72, 5, 9, "blue", Mine},
        {"a second entry of a key", Mine + "Volume=8\n01=6\nSkin=red\n", 72, 5, 9, "blue", Mine},
        {"a damaged line before the progress",
         "Volume=72\nStartScreenX=2O\nStartScreenY=24\n01=5\n22=9\nSkin=blue\n", 72, 5, 9, "blue", Mine},
        {"a damaged progress entry costs only itself",
         Written({{"Volume", "72"}, {"01", "5#"}, {"22", "9"}, {"Skin", "blue"}}), 72, 1, 9, "blue",
         Written({{"Volume", "72"}, {"22", "9"}, {"Skin", "blue"}})},
        {"a garbled line among the entries",
         "Volume=72\n\x01\xff garbage = \n01=5\n@@@@@@@@\n22=9\nSkin=blue\n", 72, 5, 9, "blue", Mine},
        {"a damaged entry is passed over for a good one of its key", "01=x\n01=5\nVolume=72\n22=9\nSkin=blue",
         72, 5, 9, "blue", Mine},
        {"a number beyond int", "Volume=72\n01=99999999999\n22=9\nSkin=blue\n", 72, 1, 9, "blue",
         Written({{"Volume", "72"}, {"22", "9"}, {"Skin", "blue"}})},
        {"the last line cut in half", "Volume=72\n01=5\n22=9\nSkin=blue\n23", 72, 5, 9, "blue", Mine},
        {"a key without its =", "Volume 72\n01=5\n22=9\nSkin=blue\n", 128, 5, 9, "blue",
         Written({{"01", "5"}, {"22", "9"}, {"Skin", "blue"}})},
        {"a skin name leading out of ./skins is kept, not used",
         Written({{"Volume", "72"}, {"01", "5"}, {"22", "9"}, {"Skin", "copper/"}}), 72, 5, 9, "",
         Written({{"Volume", "72"}, {"01", "5"}, {"22", "9"}, {"Skin", "copper/"}})},
        {"a skin name too long for a folder is kept, not used",
         Written({{"Skin", std::string(4096, 's')}}), 128, 1, 1, "", Written({{"Skin", std::string(4096, 's')}})},
        {"a skin name holding a zero byte is kept, not used", Written({{"Skin", std::string("bl\0ue", 5)}}), 128,
         1, 1, "", Written({{"Skin", std::string("bl\0ue", 5)}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        run.Write("settings.dat", c.before);
        Start();
        EXPECT_EQ(c.volume, Volume);
        EXPECT_EQ(c.rotatingMedium, Progress[0][LEVEL_MEDIUM]);
        EXPECT_EQ(c.slidingRotatingHard, Progress[2][LEVEL_HARD]);
        // This is the "13" entry, which no case sets to anything but 1. It lies between "01" and
        // "22" in the file, so a value read into the wrong place could show up here.
        EXPECT_EQ(1, Progress[1][LEVEL_TUTORIAL]);
        EXPECT_STREQ(c.skin, SkinName);
        EXPECT_EQ(c.skin[0] ? 0 : -1, SkinIndex);
        // The file is written as the game stops, so it can be compared only after this.
        Stop();
        EXPECT_EQ(c.after, run.Read("settings.dat"));
    }
}

// Two runs over the same file: the first leaves the skin alone and must give the refused line
// back, the second picks a skin and must replace it.
TEST_F(SettingsTest, ARefusedSkinNameGivesWayOnlyToASkinThePlayerChooses)
{
    MakeSkin("blue", {0, 0, 248});
    const std::string refused = Written({{"Skin", "../blue"}});
    run.Write("settings.dat", refused);
    Start();
    EXPECT_STREQ("", SkinName);
    EXPECT_TRUE(fakeart::PixelIs(ImgTubes, 2, 1, fakeart::ColourOf(22, 0)));  // the default tubes
    Stop();
    // SkinName was empty when the game stopped, so the line written back cannot have come from it:
    // the refused text has to outlast the load separately.
    EXPECT_EQ(refused, run.Read("settings.dat"));

    // Starts from the file the first run left, which still holds the refused name. From the
    // default skin, one step reaches "blue", the only folder in the list.
    Start();
    NextSkin();
    EXPECT_STREQ("blue", SkinName);
    Stop();
    EXPECT_EQ(Written({{"Skin", "blue"}}), run.Read("settings.dat"));
}

}  // namespace
