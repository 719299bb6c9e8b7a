// Start-up, its messages and failures, and the state loop of the game frame.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "display/display.h"
#include "app/game.h"
#include "app/records.h"
#include "puzzle/game_types.h"
#include "app/state.h"
#include "assets/sound.h"
#include "harness/harness.h"
#include "platform/buttons.h"
#include "platform/tvout.h"
#include "screens/screens.h"

namespace {

// Splits at newlines and drops them. A newline at the very end adds no empty entry: "a\nb\n" gives
// two lines, while an empty line in the middle is kept.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Runs StartGame with stdout captured; the game is left running when it started.
bool StartCaptured(std::string *output)
{
    testing::internal::CaptureStdout();
    bool ok = harness::StartGame();
    // Text still waiting in stdio's buffer has to reach the capture before it is read back.
    fflush(stdout);
    *output = testing::internal::GetCapturedStdout();
    return ok;
}

// SDL's disk audio driver writing into a folder that does not exist: the
// audio device then cannot be opened, as on a machine without sound.
void NoAudioDevice()
{
    // The environment belongs to the whole process and SDL reads it when it starts, so this has to
    // run before the start, and RestoreDrivers after it.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/audio.raw", 1);
}

// Compared character for character with the program's output, so a change of wording there has to
// be made here too.
const char *const kSuccessLines[] = {
    "SDL Succesfully initialized",
    "Succesfully Set 320x240x16",
    "Succesfully Created Buffer",
    "Audio Succesfully initialised!",
    "Succesfully initialized TTF",
    "Succesfully Loaded fonts",
};

}  // namespace

TEST(StartUp, PrintsTheSixSuccessLinesInOrder)
{
    harness::RunDir dir;
    std::string out;
    ASSERT_TRUE(StartCaptured(&out));
    std::vector<std::string> lines = Lines(out);
    // An ASSERT, not an EXPECT: the loop below indexes six lines and must not run on a shorter
    // list. More lines may follow the six.
    ASSERT_GE(lines.size(), 6u) << out;
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(lines[i], kSuccessLines[i]);
    EXPECT_EQ(Screen->w, 320);
    EXPECT_EQ(Screen->h, 240);
    EXPECT_EQ(Buffer->w, 320);
    EXPECT_EQ(Buffer->format->BitsPerPixel, 16);
    EXPECT_EQ(OutputBuffer->w, 320);
    EXPECT_EQ(TvOut, 0);
    EXPECT_EQ(SoundOn, 1);
    char *title = nullptr;
    SDL_WM_GetCaption(&title, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title, "Plumbix GP2X");
    EXPECT_NE(GameBoard, nullptr);
    // Stopping has to undo the start completely: the board pointer is null again and no SDL
    // subsystem stays initialised.
    harness::StopGame();
    EXPECT_EQ(GameBoard, nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

struct FailureCase {
    const char *name;
    // Runs once the run folder exists and before the game starts, so it can take files away,
    // replace them or change the drivers.
    std::function<void(harness::RunDir &)> arrange;
    std::vector<std::string> expectedTail;  // the last lines printed
    // True for a failure the game plays on after: it is then started through the harness and has
    // to be stopped again. False runs GameMain, which must return a non-zero status.
    bool starts;
};

// Named in the test's output by what it breaks, not by its bytes.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

// Puts the drivers back for the tests that follow in the same process.
void RestoreDrivers()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
}

class StartUpFailure : public testing::TestWithParam<FailureCase> {
protected:
    // Runs even when an ASSERT has left the test early, so neither the joystick switch nor the
    // drivers of one row leak into the next.
    void TearDown() override
    {
        ButtonsFailToOpen = false;
        RestoreDrivers();
    }
};

TEST_P(StartUpFailure, PrintsItsLineReleasesWhatWasSetUpAndEndsWithAFailureStatus)
{
    const FailureCase &c = GetParam();
    harness::RunDir dir;
    c.arrange(dir);
    std::string out;
    bool started = false;
    if (c.starts) {
        started = StartCaptured(&out);
        EXPECT_TRUE(started) << out;
    } else {
        // The whole program, as a launcher starts it: its status says it failed.
        testing::internal::CaptureStdout();
        const int status = GameMain();
        fflush(stdout);
        out = testing::internal::GetCapturedStdout();
        EXPECT_NE(status, 0) << out;
    }
    std::vector<std::string> lines = Lines(out);
    ASSERT_GE(lines.size(), c.expectedTail.size()) << out;
    // For a fatal failure the expected lines are the end of the output: with 5 lines printed and 2
    // expected, the comparison starts at index 3.
    size_t first = c.starts ? 0 : lines.size() - c.expectedTail.size();
    if (c.starts) {
        // A failure the game survives: its lines stand among the others.
        auto at = std::find(lines.begin(), lines.end(), c.expectedTail[0]);
        // The first expected line is the one searched for, so in a row that starts it has to be
        // real text, not the empty wildcard.
        ASSERT_NE(at, lines.end()) << out;
        first = at - lines.begin();
    }
    for (size_t i = 0; i < c.expectedTail.size(); i++) {
        // An empty entry matches whatever stands on its line but still takes up its place, so the
        // entry after it is compared with the line after.
        if (!c.expectedTail[i].empty()) {
            EXPECT_EQ(lines[first + i], c.expectedTail[i]) << out;
        }
    }
    if (started) {
        harness::StopGame();
    } else {
        // A start that breaks off halfway has to release what it had already set up, whichever
        // step failed.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "SDL left running";
        EXPECT_EQ(Buffer, nullptr);
        EXPECT_EQ(OutputBuffer, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartUpFailure,
    testing::Values(
        FailureCase{"NoVideoDriver",
                    [](harness::RunDir &) { setenv("SDL_VIDEODRIVER", "no-such-driver", 1); },
                    {"Couldn't initialise SDL!"}, false},
        FailureCase{"JoystickCannotOpen", [](harness::RunDir &) { ButtonsFailToOpen = true; },
                    {"Succesfully Created Buffer", "Failed to open joystick(0)!"}, false},
        FailureCase{"NoFont", [](harness::RunDir &d) { d.Remove("font.ttf"); },
                    {"Succesfully initialized TTF", "Failed to Load fonts"}, false},
        FailureCase{"BrokenFont", [](harness::RunDir &d) {
                        d.Remove("font.ttf");
                        d.Write("font.ttf", "this is not a font");
                    },
                    {"Failed to Load fonts"}, false},
        // The error text that follows comes from SDL; any line will do.
        FailureCase{"NoAudioDevice",
                    [](harness::RunDir &) { NoAudioDevice(); },
                    {"Failed to initialise sound!", "", "Succesfully initialized TTF"}, true}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

TEST(StartUp, WithoutSoundTheGameRunsSilent)
{
    harness::RunDir dir;
    NoAudioDevice();
    std::string out;
    bool started = StartCaptured(&out);
    // Put back before the ASSERT, which would leave the test at once on a failed start. A plain
    // TEST has no TearDown here to do it.
    RestoreDrivers();
    ASSERT_TRUE(started);
    EXPECT_EQ(SoundOn, 0);
    harness::StopGame();
}

TEST(PresentFrame, LcdShowsBufferOverTheWholeScreen)
{
    harness::RunDir dir;
    std::string out;
    ASSERT_TRUE(StartCaptured(&out));
    SDL_FillRect(Buffer, nullptr, SDL_MapRGB(Buffer->format, 0, 0, 255));
    // The box covers x 300 to 319 and y 220 to 239. So (299, 219) is the last blue pixel
    // diagonally before it and (319, 239) the last of the screen, which shows that Buffer is
    // neither shifted nor cut off.
    SDL_Rect corner = {300, 220, 20, 20};
    SDL_FillRect(Buffer, &corner, SDL_MapRGB(Buffer->format, 255, 255, 0));
    PresentFrame();
    harness::Frame screen = harness::CaptureScreen();
    ASSERT_EQ(screen.width, 320);
    EXPECT_EQ(screen.At(0, 0), 0x0000ffu);
    EXPECT_EQ(screen.At(299, 219), 0x0000ffu);
    EXPECT_EQ(screen.At(319, 239), 0xffff00u);
    harness::StopGame();
}

TEST(PresentFrame, TvOutPlacesBufferAtTheOffsetInsideABlackFrame)
{
    harness::RunDir dir;
    TvOutAnswer = 1;
    std::string out;
    bool started = StartCaptured(&out);
    // Reset before the ASSERT, so that a failed start does not leave the TV answer set for later
    // tests.
    TvOutAnswer = -1;
    ASSERT_TRUE(started);
    EXPECT_NE(out.find("Succesfully Set 360x288x16\n"), std::string::npos) << out;
    EXPECT_EQ(TvOut, 1);
    ASSERT_EQ(Screen->w, 360);
    ASSERT_EQ(OutputBuffer->w, 360);
    ASSERT_EQ(OutputBuffer->h, 288);
    EXPECT_EQ(Buffer->w, 320);

    SDL_FillRect(Buffer, nullptr, SDL_MapRGB(Buffer->format, 0, 255, 0));
    // A 320x240 picture in a 360x288 frame leaves 40 pixels across and 48 down. The offsets are
    // the centre and the two extreme corners. At the last one, (39, 48) and (40, 47) lay inside
    // the picture just shown at (0, 0), so black there also proves that the old frame was cleared.
    struct Offset { int x, y; } offsets[] = {{20, 24}, {0, 0}, {40, 48}};
    for (const Offset &o : offsets) {
        StartScreenX = o.x;
        StartScreenY = o.y;
        PresentFrame();
        harness::Frame s = harness::CaptureScreen();
        EXPECT_EQ(s.At(o.x, o.y), 0x00ff00u) << o.x << "," << o.y;
        EXPECT_EQ(s.At(o.x + 319, o.y + 239), 0x00ff00u);
        // A neighbour is looked at only where the frame has one: at x offset 40 the right edge
        // would be 40 + 320 = 360, already outside.
        if (o.x > 0) {
            EXPECT_EQ(s.At(o.x - 1, o.y), 0u);
        }
        if (o.y > 0) {
            EXPECT_EQ(s.At(o.x, o.y - 1), 0u);
        }
        if (o.x + 320 < 360) {
            EXPECT_EQ(s.At(o.x + 320, o.y), 0u);
        }
        if (o.y + 240 < 288) {
            EXPECT_EQ(s.At(o.x, o.y + 240), 0u);
        }
    }
    harness::StopGame();
}

TEST(StateLoop, EveryStateHasItsScreen)
{
    struct Row { int state; ScreenFunction screen; } rows[] = {
        {STATE_INTRO, IntroScreen},
        {STATE_GAME, PlayScreen},
        {STATE_TITLE, TitleScreen},
        {STATE_LEVEL_DONE, LevelCompletedScreen},
        {STATE_LEVEL_SELECT, LevelSelectScreen},
        {STATE_CONGRATULATIONS, CongratulationsScreen},
        {STATE_CREDITS, CreditsScreen},
        {STATE_LEVEL_TYPE_MENU, LevelTypeMenuScreen},
        {STATE_GAME_TYPE_MENU, GameTypeMenuScreen},
        {STATE_NO_LEVELS, NoLevelsScreen},
    };
    for (const Row &r : rows)
        EXPECT_EQ(ScreenFor(r.state), r.screen) << "state " << r.state;
    // Quitting has no screen, and the numbers -1 and STATE_COUNT must give null as well.
    EXPECT_EQ(ScreenFor(STATE_QUIT), nullptr);
    EXPECT_EQ(ScreenFor(-1), nullptr);
    EXPECT_EQ(ScreenFor(STATE_COUNT), nullptr);
}

TEST(StateLoop, AStateWithoutAScreenEndsTheLoop)
{
    // A number with no screen behind it: the loop has to return by itself and leave STATE_QUIT
    // behind.
    GameState = 42;
    RunStateLoop();
    EXPECT_EQ(GameState, STATE_QUIT);
}

TEST(GameMain, QuittingRunsTheFullShutdownAndWritesTheSettings)
{
    harness::RunDir dir;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Checked first, so that finding the file afterwards proves this run wrote it.
    ASSERT_FALSE(dir.Exists("settings.dat"));
    // With the state already at quit, GameMain goes through start-up and shutdown with no screen
    // waiting for input.
    GameState = STATE_QUIT;
    testing::internal::CaptureStdout();
    int status = GameMain();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("Succesfully Loaded fonts"), std::string::npos);
    EXPECT_TRUE(dir.Exists("settings.dat"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

TEST(GameMain, ARecordThatCouldNotBeSavedInPlayIsSavedAtShutdown)
{
    harness::RunDir dir;
    ASSERT_TRUE(harness::StartGame());
    // A folder where records.dat should be: the save in play fails.
    dir.Write("records.dat/inside", "x");
    testing::internal::CaptureStderr();
    // The record counts as the first one although writing it fails; the failure shows only on
    // stderr.
    EXPECT_EQ(RECORD_FIRST, OfferRecord(GAME_ROTATING, LEVEL_TUTORIAL, 1, 7));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, said.find("Record not saved")) << said;
    // The folder has to go before StopGame, whose save would otherwise meet the same obstacle.
    dir.Remove("records.dat");
    harness::StopGame();
    ASSERT_TRUE(dir.Exists("records.dat"));
    // The unsaved record was kept in memory: level 1 with the value 7, written as one line.
    EXPECT_EQ("rotating/tutorial/1=7\n", dir.Read("records.dat"));
}
