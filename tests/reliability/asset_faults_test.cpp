// One damaged or missing asset at a time: every picture, sound, track, the
// font, the levels, the skins and the settings file. The game then either
// runs (silent where a sound is gone, default pictures where a skin's are
// bad) through a walk over its screens, or ends at start-up with its one-line
// message; it never crashes. Each case runs in a child process of its own,
// so that a crash shows as that case's failure.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "display/display.h"
#include "app/game.h"
#include "app/state.h"
#include "child_process.h"
#include "harness/captured_stream.h"
#include "harness/harness.h"
#include "harness/level_text.h"
#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/tvout.h"

namespace {

// Names as the game reports them, relative to the graphics folder. Each entry yields a case that
// expects start-up to end naming that picture, so a name start-up does not load would fail here.
// The hollow skin is built from the same list.
const char *const PICTURES[] = {
    "cursor.png", "tubesconnected.png", "titlescreen.png", "play1.png", "play2.png", "credits1.png",
    "credits2.png", "quit1.png", "quit2.png", "select.png", "easy.png", "medium.png", "hard.png",
    "tutorial.png", "custom.png", "randomeasy.png", "randommedium.png", "randomhard.png", "select2.png",
    "rotating.png", "sliding.png", "slidingrotating.png", "tubes.png", "arrows.png", "nolevelsfound.png",
    "back.png", "creditsinfo1.png", "creditsinfo2.png", "creditsinfo3.png", "intro1.png", "intro2.png",
    "intro3.png", "l1.png", "l2.png", "e.png", "v.png", "c.png", "o.png", "m.png", "p.png", "t.png", "d.png",
    "congratulations.png", "youhavefinishedthe.png", "easylevels.png", "mediumlevels.png", "hardlevels.png",
    "tutoriallevels.png", "customlevels.png"};
// Paths from the run folder. The part before the slash is the folder a case makes real before
// touching the file, so every entry needs one.
const char *const SOUNDS[] = {"sound/select.wav", "sound/winner.wav", "sound/menu.wav",
                              "sound/congrats.wav", "sound/rotate.wav", "sound/error.wav",
                              "music/title.ogg",  "music/music1.ogg"};

// Reads in binary so that Truncate halves the exact bytes. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first half of a real file: a picture or a sound cut off mid-way.
void Truncate(harness::RunDir &dir, const std::string &relative)
{
    // The bytes are taken before Remove, as the file is gone afterwards. Integer division rounds
    // down: 1001 bytes leave 500. A missing source would leave an empty file, which is a different
    // fault from a cut-off one.
    const std::string whole = ReadFile(dir.path() + "/" + relative);
    dir.Remove(relative);
    dir.Write(relative, whole.substr(0, whole.size() / 2));
}

// Replaces a file with 3000 bytes that are the same on every run, so a failing case can be
// repeated. The byte is the low eight bits of i * 7919 / 8: i = 1 gives 989, kept as 221. The
// largest product, about 23.7 million, fits an int.
void Garbage(harness::RunDir &dir, const std::string &relative)
{
    std::string bytes;
    for (int i = 0; i < 3000; i++)
        bytes += (char)((i * 7919) >> 3);
    dir.Remove(relative);
    dir.Write(relative, bytes);
}

// A dead end toward the source, the source straight, and `rightEnd`.
std::string Level(int rightEnd)
{
    return harness::LevelText(harness::RowsAt(3, 4, {{21, 6, rightEnd}}));
}

// Level files for the walk: the rotating tutorial set, one level a turn
// short of solved and one solved.
void WriteLevels(harness::RunDir &dir)
{
    // Clears the whole folder first, so that these two files are the only levels the walk can
    // meet.
    dir.Remove("levels");
    dir.Write("levels/rotating/tutorial/level1.lev", Level(24));
    dir.Write("levels/rotating/tutorial/level2.lev", Level(23));
}

// Writes a complete settings file: three lines, then twelve entries keyed by two digits from 00 to
// 23, then the skin, 16 lines in all. That is the same count RunCase expects of the game's own
// save. The entries are all 1, which lets the walk open the first level.
void WriteSettings(harness::RunDir &dir, const std::string &skin)
{
    std::string text = "Volume=128\nStartScreenX=20\nStartScreenY=24\n";
    for (int g = 0; g < 3; g++)
        for (int s = 0; s < 4; s++)
            text += std::to_string(g) + std::to_string(s) + "=1\n";
    dir.Write("settings.dat", text + "Skin=" + skin + "\n");
}

struct Fault {
    std::string name;
    // Runs in the child, after WriteLevels and before the game starts, so it may remove or
    // overwrite those levels and may set globals without touching other cases.
    std::function<void(harness::RunDir &)> inject;
    // The one line start-up ends with; empty when the game is to run.
    std::string failLine;
    // The screen the walk reaches after the level selector: the play screen,
    // or the no-levels notice when the levels are gone.
    int reached = STATE_GAME;
};

// GoogleTest finds this by its name and argument type when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const Fault &fault, std::ostream *out)
{
    *out << fault.name;
}

// What the walk does in each screen, one step every few frames; a screen
// entered again goes on where its list stopped.
SDL_Event Button(int b)
{
    return harness::ButtonPress(b);
}
const std::vector<std::vector<SDL_Event>> &Steps()
{
    // Built once, on the first call, and indexed by state number. A state with no list here stays
    // empty, and WalkFrame then presses nothing in it.
    static const std::vector<std::vector<SDL_Event>> steps = [] {
        std::vector<std::vector<SDL_Event>> s(STATE_COUNT);
        s[STATE_INTRO] = {Button(BUTTON_A)};
        // Released directions move the picture on a TV.
        s[STATE_TITLE] = {harness::ButtonRelease(BUTTON_LEFT), harness::ButtonRelease(BUTTON_UP), Button(BUTTON_A),
                          Button(BUTTON_DOWN), Button(BUTTON_A)};
        s[STATE_GAME_TYPE_MENU] = {Button(BUTTON_A), Button(BUTTON_SELECT)};
        s[STATE_LEVEL_TYPE_MENU] = {Button(BUTTON_A), Button(BUTTON_SELECT)};
        s[STATE_LEVEL_SELECT] = {Button(BUTTON_L), Button(BUTTON_VOL_DOWN), Button(BUTTON_A),
                                 Button(BUTTON_R), Button(BUTTON_SELECT)};
        s[STATE_GAME] = {Button(BUTTON_RIGHT), Button(BUTTON_A), Button(BUTTON_B), Button(BUTTON_DOWN),
                         Button(BUTTON_A), Button(BUTTON_SELECT)};
        s[STATE_LEVEL_DONE] = {Button(BUTTON_A)};
        s[STATE_NO_LEVELS] = {Button(BUTTON_A)};
        s[STATE_CONGRATULATIONS] = {Button(BUTTON_A)};
        s[STATE_CREDITS] = {Button(BUTTON_A)};
        return s;
    }();
    return steps;
}

// Presses fall on frames 4, 8 and so on up to 296, so a walk makes at most 74 of them. Longer
// lists in Steps or a slower pace may keep the walk from reaching the screens RunCase asks for.
const int WALK_FRAMES = 300;
const int STEP_EVERY = 4;

struct Walk {
    int frame = 0;
    // Counts the steps taken in each state and is not reset when a screen is left. If the title is
    // left after its third step, the next visit starts with the fourth, BUTTON_DOWN.
    size_t next[STATE_COUNT] = {};
    std::set<int> seen;
    bool stuck = false;
};
// WalkFrame takes no argument, so it finds its state here. RunCase sets this around the state loop
// only, and WalkFrame uses it without a null check.
Walk *walk = nullptr;

void WalkFrame()
{
    // The clock moves by a fixed 16 for each presented frame, 4800 by frame 300, so the walk's
    // timing follows its frame count.
    AdvanceClock(16);
    walk->frame++;
    if (GameState >= 0 && GameState < STATE_COUNT)
        walk->seen.insert(GameState);
    // From here on the walk only asks the game to quit, again on each frame, and presses no more
    // buttons.
    if (walk->frame >= WALK_FRAMES) {
        SDL_Event quit = harness::QuitEvent();
        SDL_PushEvent(&quit);
        // A game that has ignored the requests until frame 501 is put into STATE_QUIT by hand. The
        // case then ends with a finding through `stuck` instead of looping for good.
        if (walk->frame > WALK_FRAMES + 200) {
            walk->stuck = true;
            GameState = STATE_QUIT;
        }
        return;
    }
    // The range check protects the two lookups below, since both Steps() and `next` are indexed by
    // GameState.
    if (walk->frame % STEP_EVERY || GameState < 0 || GameState >= STATE_COUNT)
        return;
    const std::vector<SDL_Event> &list = Steps()[GameState];
    if (list.empty())
        return;
    // The counter grows without limit and the remainder wraps it: in a list of two steps, counts
    // 0, 1, 2 pick the first, the second and the first again.
    SDL_Event e = list[walk->next[GameState]++ % list.size()];
    SDL_PushEvent(&e);
}

// A final newline adds no empty line, so a save of 16 terminated lines counts as 16. Empty text
// gives no lines at all.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The case itself, in the child: returns its findings, empty when all is well.
std::string RunCase(const Fault &fault)
{
    harness::RunDir dir;
    WriteLevels(dir);
    // The fault comes after the levels are laid out; the other way round, WriteLevels would undo
    // the faults in the levels folder.
    fault.inject(dir);
    // Standard output of the game goes to a file while it starts.
    harness::CapturedStream output(1);
    const bool started = harness::StartGame();
    const std::vector<std::string> lines = Lines(output.Text());
    // Only the last line is compared, so start-up may print other things before its message.
    const std::string last = lines.empty() ? "(nothing)" : lines.back();

    if (!fault.failLine.empty()) {
        if (started) {
            // A game that started against expectation is still shut down before the case reports
            // it.
            harness::StopGame();
            return "the game started; expected it to end with \"" + fault.failLine + "\"";
        }
        if (last != fault.failLine)
            return "start-up ended with \"" + last + "\", expected \"" + fault.failLine + "\"";
        return "";
    }
    if (!started)
        return "start-up failed with \"" + last + "\"";
    // Findings are gathered from here on rather than returned at the first, so one run shows
    // everything that went wrong.
    std::string problems;
    // Whatever the settings say, the picture is inside the frame.
    auto checkPosition = [&problems](const char *when) {
        // The picture must fit whole: on a 640 wide screen with a 320 wide buffer, X may run from
        // 0 to 320, both included.
        if (StartScreenX < 0 || StartScreenY < 0 || StartScreenX > Screen->w - Buffer->w ||
            StartScreenY > Screen->h - Buffer->h)
            problems += std::string("the picture lies at ") + std::to_string(StartScreenX) + "," +
                        std::to_string(StartScreenY) + " on a " + std::to_string(Screen->w) + "x" +
                        std::to_string(Screen->h) + " display " + when + "; ";
    };
    checkPosition("after start-up");

    Walk state;
    // The pointer is set before the hook and cleared after it, so WalkFrame never runs with a null
    // walk.
    walk = &state;
    FramePresentedHook = WalkFrame;
    RunStateLoop();
    FramePresentedHook = nullptr;
    walk = nullptr;
    // Checked a second time because the released directions on the title screen can move the
    // picture, and before StopGame because it reads Screen and Buffer.
    checkPosition("after the walk");
    harness::StopGame();
    if (state.stuck)
        problems += "the game did not act on SDL_QUIT; ";
    // Every running case must pass the five screens up to the level selector, then the one its
    // fault names. Other screens, such as the credits, may be visited but are not required.
    for (int s : {(int)STATE_INTRO, (int)STATE_TITLE, (int)STATE_GAME_TYPE_MENU, (int)STATE_LEVEL_TYPE_MENU,
                  (int)STATE_LEVEL_SELECT, fault.reached}) {
        if (!state.seen.count(s))
            problems += "the walk never reached state " + std::to_string(s) + "; ";
    }
    // The settings were written whole at exit (unless the case took the file's place).
    if (!dir.Exists("settings.dat/keep")) {
        // Read after StopGame, since the save is made at exit. The size is tested first, so that
        // entries 0 and 15 exist when they are looked at; rfind with position 0 tests for a
        // prefix.
        const std::vector<std::string> saved = Lines(dir.Read("settings.dat"));
        if (saved.size() != 16 || saved[0].rfind("Volume=", 0) != 0 || saved[15].rfind("Skin=", 0) != 0)
            problems += "settings.dat is not the 16 lines of a save; ";
    }
    return problems;
}

// The whole list is built before a case runs, and nothing is injected while building it. The
// lambdas therefore copy their file names, as the loop variables are long gone when they are
// called. Names must stay distinct after TestName has replaced their punctuation.
std::vector<Fault> Faults()
{
    std::vector<Fault> faults;
    for (const char *picture : PICTURES) {
        const std::string file = picture;
        faults.push_back({"missing " + file, [file](harness::RunDir &d) {
                              // Where one file inside a stock folder is changed, the folder is
                              // made real first; cases that remove the whole folder go without
                              // this.
                              d.MakeReal("graphics");
                              d.Remove("graphics/" + file);
                          },
                          "Failed to load picture " + file});
    }
    // One picture of each preparation, cut off, and one empty.
    for (const char *picture : {"cursor.png", "tubes.png", "back.png", "intro1.png", "l1.png"}) {
        const std::string file = picture;
        faults.push_back({"truncated " + file, [file](harness::RunDir &d) {
                              d.MakeReal("graphics");
                              Truncate(d, "graphics/" + file);
                          },
                          "Failed to load picture " + file});
    }
    faults.push_back({"empty arrows.png", [](harness::RunDir &d) {
                          d.MakeReal("graphics");
                          d.Write("graphics/arrows.png", "");
                      },
                      "Failed to load picture arrows.png"});
    // With every picture gone, the message must still be about cursor.png, so this case also fixes
    // which picture start-up gives up on.
    faults.push_back({"no graphics folder", [](harness::RunDir &d) { d.Remove("graphics"); },
                      "Failed to load picture cursor.png"});
    // A skin's own pictures stand in for the default ones the game lacks,
    // even when a skin switch then leaves the game with neither.
    faults.push_back({"no graphics folder, complete skin", [](harness::RunDir &d) {
                          d.Remove("graphics");
                          WriteSettings(d, "copper");
                      },
                      ""});
    faults.push_back({"missing tubes.png, complete skin", [](harness::RunDir &d) {
                          d.MakeReal("graphics");
                          d.Remove("graphics/tubes.png");
                          WriteSettings(d, "copper");
                      },
                      ""});

    for (const char *sound : SOUNDS) {
        const std::string file = sound;
        // "music/title.ogg" gives "music", the folder to make real.
        const std::string folder = file.substr(0, file.find('/'));
        faults.push_back({"missing " + file, [file, folder](harness::RunDir &d) {
                              d.MakeReal(folder);
                              d.Remove(file);
                          },
                          ""});
        faults.push_back({"truncated " + file, [file, folder](harness::RunDir &d) {
                              d.MakeReal(folder);
                              Truncate(d, file);
                          },
                          ""});
        faults.push_back({"garbage " + file, [file, folder](harness::RunDir &d) {
                              d.MakeReal(folder);
                              Garbage(d, file);
                          },
                          ""});
    }
    faults.push_back({"no sound folder", [](harness::RunDir &d) { d.Remove("sound"); }, ""});
    faults.push_back({"no music folder", [](harness::RunDir &d) { d.Remove("music"); }, ""});

    faults.push_back({"missing font", [](harness::RunDir &d) { d.Remove("font.ttf"); }, "Failed to Load fonts"});
    faults.push_back({"garbage font", [](harness::RunDir &d) { Garbage(d, "font.ttf"); }, "Failed to Load fonts"});
    faults.push_back({"empty font", [](harness::RunDir &d) {
                          d.Remove("font.ttf");
                          d.Write("font.ttf", "");
                      },
                      "Failed to Load fonts"});

    Fault noLevels{"no levels folder", [](harness::RunDir &d) { d.Remove("levels"); }, "", STATE_NO_LEVELS};
    faults.push_back(noLevels);
    // A first level without a single number holds no level: the set has none.
    faults.push_back({"garbage level", [](harness::RunDir &d) { Garbage(d, "levels/rotating/tutorial/level1.lev"); },
                      "", STATE_NO_LEVELS});
    // level2.lev is still in place, yet the walk must reach the no-levels notice: a set whose
    // first level holds nothing counts as empty.
    faults.push_back({"empty level", [](harness::RunDir &d) {
                          d.Remove("levels/rotating/tutorial/level1.lev");
                          d.Write("levels/rotating/tutorial/level1.lev", "");
                      },
                      "", STATE_NO_LEVELS});
    // Unlike an empty file, this one must still open as a level and reach the play screen. The
    // hundred entries cycle through six texts, one of them too large for a 32-bit int.
    faults.push_back({"level numbers out of range", [](harness::RunDir &d) {
                          std::string text;
                          const char *odd[] = {"-1", "27", "2147483647", "-2147483648", "99999999999", "6"};
                          for (int i = 0; i < 100; i++)
                              text += std::string(odd[i % 6]) + ",";
                          d.Remove("levels/rotating/tutorial/level1.lev");
                          d.Write("levels/rotating/tutorial/level1.lev", text);
                      },
                      ""});
    // The numbers stay within 0 to 26, so the length alone, 200000 entries, is the fault.
    faults.push_back({"huge level", [](harness::RunDir &d) {
                          std::string text;
                          for (int i = 0; i < 200000; i++)
                              text += std::to_string(i % 27) + ",\n";
                          d.Remove("levels/rotating/tutorial/level1.lev");
                          d.Write("levels/rotating/tutorial/level1.lev", text);
                      },
                      ""});
    Fault levelFolder{"level file is a folder", [](harness::RunDir &d) {
                          d.Remove("levels/rotating/tutorial/level1.lev");
                          // Writing a file beneath this path turns level1.lev itself into a
                          // folder.
                          d.Write("levels/rotating/tutorial/level1.lev/x", "");
                      },
                      "", STATE_NO_LEVELS};
    faults.push_back(levelFolder);

    faults.push_back({"no skins folder", [](harness::RunDir &d) { d.Remove("skins"); }, ""});
    faults.push_back({"garbage color.txt", [](harness::RunDir &d) {
                          d.MakeReal("skins");
                          Garbage(d, "skins/copper/color.txt");
                          // The skin has to be chosen in the settings, or its damaged file would
                          // not come into play.
                          WriteSettings(d, "copper");
                      },
                      ""});
    // The same damage to the default tubes.png ends start-up; in a skin it must not.
    faults.push_back({"truncated skin tubes.png", [](harness::RunDir &d) {
                          d.MakeReal("skins");
                          Truncate(d, "skins/copper/tubes.png");
                          WriteSettings(d, "copper");
                      },
                      ""});
    faults.push_back({"skin of empty files", [](harness::RunDir &d) {
                          d.Remove("skins");
                          for (const char *p : PICTURES)
                              d.Write(std::string("skins/hollow/") + p, "");
                          d.Write("skins/hollow/color.txt", "");
                          WriteSettings(d, "hollow");
                      },
                      ""});
    faults.push_back({"skin that is a file", [](harness::RunDir &d) {
                          d.MakeReal("skins");
                          d.Write("skins/plain", "not a folder");
                          WriteSettings(d, "plain");
                      },
                      ""});

    // No usable entry is left for any level set, and the walk must still get into the first level.
    faults.push_back({"garbage settings", [](harness::RunDir &d) { Garbage(d, "settings.dat"); }, ""});
    faults.push_back({"settings with extreme values", [](harness::RunDir &d) {
                          std::string text = "Volume=-2147483648\nStartScreenX=2147483647\nStartScreenY=-2147483648\n";
                          const char *values[] = {"2147483647", "-2147483648", "0", "-1"};
                          // Entries whose digits add up to 3 get -1, namely 03, 12 and 21; 00 gets
                          // the largest int and 01 the smallest.
                          for (int g = 0; g < 3; g++)
                              for (int s = 0; s < 4; s++)
                                  text += std::to_string(g) + std::to_string(s) + "=" + values[(g + s) % 4] + "\n";
                          d.Write("settings.dat", text + "Skin=../../graphics\n");
                      },
                      // The rotating tutorial's entry is -1: its first level stays locked.
                      "", STATE_LEVEL_SELECT});
    // On a TV the file's position is used: one far outside the frame, and
    // one at the ends of the number range.
    faults.push_back({"TV position outside the frame", [](harness::RunDir &d) {
                          // Set before the game starts, and only in this case's child process, so
                          // later cases keep their own answer.
                          TvOutAnswer = 1;
                          d.Write("settings.dat", "Volume=128\nStartScreenX=5000\nStartScreenY=-7\n");
                      },
                      ""});
    faults.push_back({"TV position at the number limits", [](harness::RunDir &d) {
                          TvOutAnswer = 1;
                          d.Write("settings.dat", "Volume=128\nStartScreenX=-2147483648\nStartScreenY=2147483647\n");
                      },
                      ""});
    faults.push_back({"settings with a long skin name", [](harness::RunDir &d) {
                          WriteSettings(d, std::string(6000, 'k'));
                      },
                      ""});
    // RunCase looks for this inner file to know that no save can be expected here, and skips its
    // check of the 16 lines.
    faults.push_back({"settings file is a folder", [](harness::RunDir &d) { d.Write("settings.dat/keep", ""); },
                      ""});
    return faults;
}

// GoogleTest accepts only letters, digits and underscores in these names: "missing e.png" becomes
// "missing_e_png". The cast is needed because isalnum is undefined for negative char values.
std::string TestName(const std::string &name)
{
    std::string out;
    for (char c : name)
        out += isalnum((unsigned char)c) ? c : '_';
    return out;
}

class AssetFault : public testing::TestWithParam<Fault> {};

TEST_P(AssetFault, GameRunsOrEndsWithItsMessage)
{
    const Fault &fault = GetParam();
    const ChildResult child = RunInChild([&](std::string *report) {
        *report = RunCase(fault);
        // The status is 0 even when there are findings, as those travel in the report. Any other
        // status, or no normal exit, therefore means that the child itself broke down.
        return 0;
    });
    EXPECT_TRUE(child.exited && child.status == 0 && child.report.empty()) << fault.name << ": " << child.Describe();
}

INSTANTIATE_TEST_SUITE_P(OneAtATime, AssetFault, testing::ValuesIn(Faults()),
                         [](const testing::TestParamInfo<Fault> &info) { return TestName(info.param.name); });

}  // namespace
