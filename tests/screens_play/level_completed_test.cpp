// The level-completed screen: the letters' timeline frame by frame, the wave
// and its two wrap limits, the 65 ms frame delay, the progress recorded on the
// first acknowledging press, the buttons that never acknowledge, and sounds.
#include "play_fixtures.h"

#include <math.h>

#include "app/level_files.h"
#include "app/records.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "screens/board_drawing.h"
#include "app/current_level.h"

namespace {

using namespace playtest;
using harness::At;
using harness::RunScreen;

// The fourteen letters of "Level Completed": picture, x, tall.
struct LetterSpot {
    SDL_Surface **picture;
    int x;
    bool tall;
};
const LetterSpot kLetters[14] = {
    {&ImgL1, 4, true},   {&ImgE, 22, false},  {&ImgV, 38, false},  {&ImgE, 54, false}, {&ImgL2, 70, true},
    {&ImgC, 88, true},   {&ImgO, 109, false}, {&ImgM, 127, false}, {&ImgP, 151, false}, {&ImgL2, 169, true},
    {&ImgE, 178, false}, {&ImgT, 194, true},  {&ImgE, 205, false}, {&ImgD, 221, true},
};

// The letters' animation told as simply as possible, to compare against.
struct LetterModel {
    int phase = 0;
    int position = -20;
    bool acknowledged = false;

    // Rows of the fourteen letters for the next frame (short letters
    // already 10 lower); moves the wave counter on.
    std::vector<int> Rows()
    {
        std::vector<int> rows;
        for (int i = 0; i < 14; i++) {
            phase = phase + 1 > (i == 0 ? 5026 : 2513) ? 1 : phase + 1;
            double p = phase;
            int row = position;
            if (position == 100 && !acknowledged)
                row = (int)((10 * p * sin(p)) * (1 / (2 * p)) + 100);
            rows.push_back(row + (kLetters[i].tall ? 0 : 10));
        }
        return rows;
    }
    // After the frame: true when the screen ends.
    bool Move()
    {
        if (position == 100 && !acknowledged)
            return false;
        position += 5;
        return position >= 260;
    }
};

class LevelCompleted : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        dir.Remove("skins");  // L and R then switch nothing
        WriteLevel(GAME_ROTATING, "tutorial", 1, SolvedPlus());
        Start();
        ASSERT_TRUE(LoadLevelFile(GAME_ROTATING, LEVEL_TUTORIAL, 1, GameBoard));
    }
    // The level on the board was solved in `solvedMoves`, then the screen runs.
    harness::RunResult Run(int maxFrames, bool capture = false)
    {
        NoteSolved(solvedMoves, 0);
        return RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, maxFrames, capture, 0);
    }
    int solvedMoves = -1;
};

// The panel as the screen shows it after a solve: the count of the solve,
// the level's record and par.
std::string ShownPanel(int gameType, int levelType, int levelNumber)
{
    return LevelCompletedPanel(SetLevelFacts(gameType, levelType, levelNumber), LatestSolve());
}

harness::Frame ComposeCompleted(int entryLevel, const std::vector<int> &rows)
{
    SDL_Surface *s = NewFrameSurface();
    DrawPicture(s, ImgBack, 0, 0);
    std::string text = ShownPanel(GameType, LevelType, entryLevel);
    DrawText(s, SmallFont, text.c_str(), (int)text.size(), PANEL_X, PANEL_Y, 0, TextColor);
    DrawTiles(s, *GameBoard);
    GameBoard->Flow();
    DrawWater(s, *GameBoard);
    for (int i = 0; i < 14; i++)
        DrawPicture(s, *kLetters[i].picture, kLetters[i].x, rows[i]);
    harness::Frame frame = harness::ReadSurface(s);
    SDL_FreeSurface(s);
    return frame;
}

TEST_F(LevelCompleted, TimelineDropRippleAndFall)
{
    Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
    const int press = 40;
    At(press, Button(BUTTON_B));
    LetterModel model;
    std::vector<int> mismatches;
    std::vector<Uint32> clock;
    harness::OnFrame([&](int frame) {
        if (frame == press)
            model.acknowledged = true;
        harness::Frame shown = harness::CaptureBuffer();
        if (DiffCount(ComposeCompleted(1, model.Rows()), shown) != 0)
            mismatches.push_back(frame);
        model.Move();
        clock.push_back(Ticks());
        if (frame == 10 || frame == 30 || frame == press + 10)
            KeepFrame(shown, "completed-" + std::to_string(frame));
    });
    Uint32 start = Ticks();
    harness::RunResult r = Run(200);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
    // 24 frames to come down, rippling until the press, 32 frames of fall.
    EXPECT_EQ(press + 32, r.frames);
    EXPECT_EQ(-20 + 5 * 24, 100);
    EXPECT_TRUE(mismatches.empty()) << "first mismatch at frame " << mismatches.front();
    // The 65 ms wait follows each frame's presentation: it has not run yet
    // when the frame is shown.
    ASSERT_EQ((size_t)r.frames, clock.size());
    for (int f = 0; f < r.frames; f++)
        ASSERT_EQ(start + 65u * f, clock[f]) << f;
    EXPECT_EQ(start + 65u * r.frames, Ticks());
}

// Every other screen shows a frame every sixtieth of a second; the letters
// move every 65 ms, the pacer's wait not added to the screen's own.
TEST_F(LevelCompleted, LettersKeepTheir65MsFramesWithTheFramePacerInTheLoop)
{
    std::vector<Uint32> clock;
    harness::OnFrame([&](int) { clock.push_back(Ticks()); });
    PaceVirtualFrames(true);
    // The pacer is in the loop: a still menu's frames come 16 or 17 ms apart,
    // 60 in a second, once the first frame has started the rhythm (the
    // clock is read as each frame is shown, before its wait).
    harness::RunResult title = RunScreen(TitleScreen, STATE_TITLE, 62, false, 0);
    ASSERT_EQ(62, title.frames);
    ASSERT_EQ(62u, clock.size());
    EXPECT_EQ(1000u, clock[61] - clock[1]);
    for (size_t f = 2; f < clock.size(); f++) {
        EXPECT_GE(clock[f] - clock[f - 1], 16u) << f;
        EXPECT_LE(clock[f] - clock[f - 1], 17u) << f;
    }

    Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
    At(40, Button(BUTTON_B));
    clock.clear();
    harness::OnFrame([&](int) { clock.push_back(Ticks()); });
    harness::RunResult r = Run(200);
    PaceVirtualFrames(false);
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
    ASSERT_EQ(72, r.frames);
    ASSERT_EQ(72u, clock.size());
    for (size_t f = 1; f < clock.size(); f++)
        ASSERT_EQ(65u, clock[f] - clock[f - 1]) << f;
}

TEST_F(LevelCompleted, PressDuringTheDropFallsThroughWithoutStopping)
{
    At(8, Key(SDLK_SPACE));  // 520 ms in: past the half second no press is taken in
    harness::RunResult r = Run(200);
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
    EXPECT_EQ(56, r.frames);  // -20 to 255 in steps of 5
}

TEST_F(LevelCompleted, PressesInTheFirstHalfSecondAreNotAnAnswer)
{
    // The second click of a double click on the solving tile, keys and a
    // button, all before 500 ms: the letters still come to rest and ripple.
    At(1, harness::MouseClick(30, 30));
    At(3, Key(SDLK_SPACE));
    At(7, Button(BUTTON_B));  // 455 ms
    harness::RunResult r = Run(120);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(STATE_QUIT, GameState);  // what the harness leaves at its frame limit
    // The first press after it is.
    At(8, Button(BUTTON_B));
    r = Run(200);
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
}

TEST_F(LevelCompleted, WaveWrapsAfterTheLastLetterAndTheFirstLetterLater)
{
    // The whole wave counter runs 14 a frame: the letters after the first
    // wrap at 2513 in frame 179; in frame 359 the first letter starts from
    // 2513 and reaches 2514, which only its own limit of 5026 allows.
    LetterModel model, sameLimits;
    int mismatches = 0, compared = 0, distinct = 0;
    harness::OnFrame([&](int frame) {
        std::vector<int> rows = model.Rows();
        model.Move();
        // A model with one limit for every letter, to show the frames tell them apart.
        std::vector<int> other;
        for (int i = 0; i < 14; i++) {
            sameLimits.phase = sameLimits.phase + 1 > 2513 ? 1 : sameLimits.phase + 1;
            double p = sameLimits.phase;
            int row = frame < 24 ? -20 + 5 * frame : (int)((10 * p * sin(p)) * (1 / (2 * p)) + 100);
            other.push_back(row + (kLetters[i].tall ? 0 : 10));
        }
        if ((frame >= 177 && frame <= 181) || (frame >= 357 && frame <= 361)) {
            compared++;
            mismatches += DiffCount(ComposeCompleted(1, rows), harness::CaptureBuffer()) != 0;
            distinct += rows != other;
        }
    });
    harness::RunResult r = Run(362);
    EXPECT_TRUE(r.timedOut) << "without a press the letters ripple on";
    EXPECT_EQ(10, compared);
    EXPECT_EQ(0, mismatches);
    EXPECT_GT(distinct, 0);
}

TEST_F(LevelCompleted, FirstPressRecordsTheProgress)
{
    struct Case {
        const char *name;
        int levelType, levelNumber, progress;
        int newLevel, newProgress;
    } cases[] = {
        {"highest open level of a set", LEVEL_EASY, 3, 3, 4, 4},
        {"tutorial too", LEVEL_TUTORIAL, 1, 1, 2, 2},
        {"an earlier level replayed", LEVEL_HARD, 2, 5, 2, 5},
        {"custom: the next number", LEVEL_CUSTOM, 6, 1, 7, 1},
        {"random: nothing", LEVEL_RANDOM_MEDIUM, 1, 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Choose(GAME_SLIDING, c.levelType, c.levelNumber);
        int *progress = c.levelType <= LEVEL_HARD ? &Progress[GAME_SLIDING][c.levelType] : &Progress[GAME_SLIDING][0];
        *progress = c.progress;
        // Several presses, of buttons and keys: one update only.
        At(30, Button(BUTTON_START));
        At(30, Button(BUTTON_A));
        At(31, Key(SDLK_RETURN));
        At(40, Button(BUTTON_X));
        std::vector<harness::Frame> shown;
        harness::OnFrame([&](int frame) {
            if (frame == 35)
                shown.push_back(harness::CaptureBuffer());
        });
        harness::RunResult r = Run(200);
        EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
        EXPECT_EQ(62, r.frames);
        EXPECT_EQ(c.newLevel, LevelNumber);
        EXPECT_EQ(c.newProgress, *progress);
        // The panel keeps the number of the level just solved.
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(0, DiffCount(ComposeBackWithText(ShownPanel(GAME_SLIDING, c.levelType, c.levelNumber)),
                               shown[0], 250, 0, 320, 240));
        *progress = 1;
        harness::OnFrame(nullptr);
    }
}

TEST_F(LevelCompleted, SkinAndVolumeControlsNeverAcknowledgeOtherKeysDo)
{
    Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
    Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 1;
    const SDL_Event ignored[] = {Button(BUTTON_L), Button(BUTTON_R), Button(BUTTON_VOL_UP), Button(BUTTON_VOL_DOWN),
                                 Key(SDLK_PAGEUP), Key(SDLK_PAGEDOWN), Key(SDLK_KP_PLUS), Key(SDLK_KP_MINUS),
                                 harness::ButtonRelease(BUTTON_B)};
    for (const SDL_Event &e : ignored)
        At(30, e);
    harness::RunResult r = Run(120);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(1, LevelNumber);
    EXPECT_EQ(1, Progress[GAME_ROTATING][LEVEL_TUTORIAL]);

    const SDL_Event acknowledging[] = {Key(SDLK_ESCAPE), Button(BUTTON_SELECT), Button(BUTTON_UP), Key(SDLK_a)};
    for (const SDL_Event &e : acknowledging) {
        Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
        Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 1;
        At(30, e);
        r = Run(120);
        EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
        EXPECT_EQ(62, r.frames);
        EXPECT_EQ(2, LevelNumber);
        EXPECT_EQ(2, Progress[GAME_ROTATING][LEVEL_TUTORIAL]);
    }
}

TEST_F(LevelCompleted, QuitEndsAfterTheFrameKeepingWhatThePressWouldHaveOpened)
{
    // Closing the window before the press records the press's progress,
    // and writes it at once: nothing of the solved level is lost.
    Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
    Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 1;
    dir.Remove("settings.dat");
    At(30, harness::QuitEvent());
    harness::RunResult r = Run(120);
    EXPECT_EQ(STATE_QUIT, GameState);
    EXPECT_EQ(31, r.frames);
    EXPECT_EQ(2, LevelNumber);
    EXPECT_EQ(2, Progress[GAME_ROTATING][LEVEL_TUTORIAL]);
    EXPECT_NE(std::string::npos, dir.Read("settings.dat").find("\n03=2\n")) << dir.Read("settings.dat");
    // Also while the letters still drop in, and only once: a quit after the
    // press adds nothing.
    const int quitFrames[] = {0, 5};
    for (int frame : quitFrames) {
        Choose(GAME_ROTATING, LEVEL_TUTORIAL, 2);
        Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 2;
        At(frame, harness::QuitEvent());
        At(frame, harness::QuitEvent());
        Run(120);
        EXPECT_EQ(3, LevelNumber) << frame;
        EXPECT_EQ(3, Progress[GAME_ROTATING][LEVEL_TUTORIAL]) << frame;
    }
    // A replayed level earns nothing, quit or not.
    Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
    At(30, harness::QuitEvent());
    Run(120);
    EXPECT_EQ(1, LevelNumber);
    EXPECT_EQ(3, Progress[GAME_ROTATING][LEVEL_TUTORIAL]);
    // A quit in the very frame in which the letters leave stays a quit.
    At(10, Button(BUTTON_B));
    At(55, harness::QuitEvent());
    r = Run(120);
    EXPECT_EQ(56, r.frames);
    EXPECT_EQ(STATE_QUIT, GameState);
}

TEST_F(LevelCompleted, TheFileHoldsTheEarnedLevelBeforeThePressWhichAloneChangesTheGame)
{
    // A game killed while the letters wait (which it never hears about)
    // keeps the level: settings.dat has it once the first frame is shown
    // (nothing is written before it, so that the letters start at once). The
    // running game changes only with the press, as before.
    struct Case {
        const char *what;
        int levelType, level, progress;
        bool written;
    };
    const Case cases[] = {
        {"the highest open level", LEVEL_TUTORIAL, 1, 1, true},
        {"a replayed level", LEVEL_TUTORIAL, 1, 3, false},
        {"a custom level", LEVEL_CUSTOM, 1, 1, false},
        {"a random level", LEVEL_RANDOM_EASY, 1, 1, false},
    };
    for (const Case &c : cases) {
        Choose(GAME_ROTATING, c.levelType, c.level);
        Progress[GAME_ROTATING][LEVEL_TUTORIAL] = c.progress;
        dir.Remove("settings.dat");
        std::string atFirstFrame, atSecondFrame;
        int levelAtFirstFrame = 0, progressAtFirstFrame = 0;
        harness::OnFrame([&](int frame) {
            const std::string file = dir.Exists("settings.dat") ? dir.Read("settings.dat") : "(none)";
            if (frame == 1)
                atSecondFrame = file;
            if (frame != 0)
                return;
            atFirstFrame = file;
            levelAtFirstFrame = LevelNumber;
            progressAtFirstFrame = Progress[GAME_ROTATING][LEVEL_TUTORIAL];
        });
        At(30, Button(BUTTON_B));
        Run(120);
        EXPECT_EQ(c.level, levelAtFirstFrame) << c.what;
        EXPECT_EQ(c.progress, progressAtFirstFrame) << c.what;
        EXPECT_EQ("(none)", atFirstFrame) << c.what;
        if (c.written) {
            EXPECT_NE(std::string::npos, atSecondFrame.find("\n03=2\n")) << c.what << ": " << atSecondFrame;
            EXPECT_EQ(2, Progress[GAME_ROTATING][LEVEL_TUTORIAL]) << c.what;
            EXPECT_NE(std::string::npos, dir.Read("settings.dat").find("\n03=2\n")) << c.what;
        } else {
            EXPECT_EQ("(none)", atSecondFrame) << c.what;
            EXPECT_EQ(c.progress, Progress[GAME_ROTATING][LEVEL_TUTORIAL]) << c.what;
        }
    }
}

// The panel's own "New best", as the screen's first frame shows it: only a
// count below the record there was is one; a first record and a tie are not.
TEST_F(LevelCompleted, TheFirstFrameSaysNewBestOnlyForABeatenRecord)
{
    const std::string head =
        "Game Type:\nRotating\n\nLevel Type:\nTutorial\n\nLevel Number:\n1\n\nLevel Completed\n\nMoves: 4\n";
    struct Case {
        const char *what;
        const char *records;  // records.dat as the game started; null: none
        std::string panel;
        const char *file;     // records.dat after the screen
    } cases[] = {
        {"a first record", nullptr, head + "Best: 4", "rotating/tutorial/1=4\n"},
        {"a tie", "rotating/tutorial/1=4\n", head + "Best: 4", "rotating/tutorial/1=4\n"},
        {"a beaten record", "rotating/tutorial/1=6\n", head + "Best: 4\n\nNew best", "rotating/tutorial/1=4\n"},
        {"a record that stands", "rotating/tutorial/1=3\n", head + "Best: 3", "rotating/tutorial/1=3\n"},
    };
    // The frames tell the panels apart.
    ASSERT_GT(DiffCount(ComposeBackWithText(cases[1].panel), ComposeBackWithText(cases[2].panel), 250, 0, 320, 240),
              0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
        Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 1;
        if (c.records)
            dir.Write("records.dat", c.records);
        else
            dir.Remove("records.dat");
        LoadRecords();
        solvedMoves = 4;
        harness::RunResult r = Run(3, true);
        ASSERT_EQ(3u, r.captured.size());
        EXPECT_EQ(0, DiffCount(ComposeBackWithText(c.panel), r.captured[0], 250, 0, 320, 240));
        EXPECT_EQ(c.file, dir.Read("records.dat"));
    }
}

// Presses are deaf for the first half second: one at exactly 500 ms counts,
// one at 499 ms does not (the letters then come to rest and ripple on).
TEST_F(LevelCompleted, APressAt500MsIsTakenOneAt499MsIsNot)
{
    const struct {
        Uint32 at;
        bool taken;
    } cases[] = {{500, true}, {499, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at);
        Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
        Progress[GAME_ROTATING][LEVEL_TUTORIAL] = 1;
        // Frames 99 ms apart (longer than the screen's own 65 ms, so that it
        // adds no wait of its own), the first one a few ms longer: the press
        // of frame 5 comes at 5 * 99 + extra ms.
        At(5, Button(BUTTON_B));
        const Uint32 start = Ticks();
        Uint32 pressAt = 0;
        harness::OnFrame([&](int frame) {
            if (frame == 0)
                AdvanceClock(c.at - 5 * 99);
            if (frame == 5)
                pressAt = Ticks() - start;
        });
        harness::RunResult r = RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 120, false, 99);
        harness::OnFrame(nullptr);
        EXPECT_EQ(c.at, pressAt);
        EXPECT_EQ(!c.taken, r.timedOut);
        EXPECT_EQ(c.taken ? STATE_LEVEL_SELECT : STATE_QUIT, GameState);
        EXPECT_EQ(c.taken ? 2 : 1, LevelNumber);
    }
}

TEST_F(LevelCompleted, WinnerSoundOnceAndNoMusic)
{
    harness::SoundRecorder sounds;
    At(30, Button(BUTTON_B));
    Run(200);
    EXPECT_EQ((std::vector<std::string>{"PlayChannel:" + std::to_string(SOUND_WINNER)}), sounds.Texts());

    SoundOn = 0;
    sounds.Clear();
    At(30, Button(BUTTON_B));
    Run(200);
    EXPECT_TRUE(sounds.calls().empty());
    SoundOn = 1;
}

}  // namespace
