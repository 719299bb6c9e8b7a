// Hints in play: G, the panel's "Hint" with the mouse and START held make
// one move each (a move in the count, the rotate sound, the tile marked for
// a moment, one undo step); a lock in the way is said on the panel and
// nothing moves; a solve with hints opens the next level but keeps no record.
#include <gtest/gtest.h>

#include "app/records.h"
#include "app/settings.h"
#include "play_fixtures.h"
#include "puzzle/record_rules.h"
#include "app/current_level.h"

namespace {

using namespace playtest;
using harness::At;

class PlayHints : public GameTest {
protected:
    harness::RunResult Run(int maxFrames) { return harness::RunScreen(PlayScreen, STATE_GAME, maxFrames, false); }
    harness::Frame Expected(int moves)
    {
        return ComposePlayFrame(PlayPanel(SetLevelFacts(GameType, LevelType, LevelNumber), moves, HintsFor(LastInputDevice())), 4, 4,
                                false);
    }
    // The cells whose tiles differ from the rotating level's start.
    static std::vector<std::pair<int, int>> Turned()
    {
        std::vector<std::pair<int, int>> cells;
        for (const auto &c : RotatingLevel())
            if (GameBoard->tiles[c.first.first][c.first.second] != c.second)
                cells.push_back(c.first);
        return cells;
    }
};

Uint32 TextRgb()
{
    return (Uint32)TextColor.r << 16 | (Uint32)TextColor.g << 8 | TextColor.b;
}

// One G: one tile turned, counted and heard, its cell framed in the text's
// colour for a moment, then the plain frame again; Backspace takes it back.
TEST_F(PlayHints, GMakesOneMoveMarksItForAMomentAndIsOneUndoStep)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    At(16, Key(SDLK_g));
    At(80, Key(SDLK_BACKSPACE));
    std::vector<harness::Frame> frames(100);
    std::vector<std::vector<std::pair<int, int>>> turned(100);
    // The frames drawn by hand from the board as it then stands.
    std::vector<harness::Frame> plain(100);
    harness::OnFrame([&](int frame) {
        frames[frame] = harness::CaptureBuffer();
        turned[frame] = Turned();
        if (frame == 16 || frame == 66 || frame == 85)
            plain[frame] = Expected(frame == 85 ? 0 : 1);
    });
    harness::SoundRecorder sounds;
    harness::RunResult r = Run(90);
    harness::OnFrame(nullptr);
    EXPECT_TRUE(r.timedOut);
    ASSERT_TRUE(turned[15].empty());
    ASSERT_EQ(1u, turned[16].size());
    const int cx = turned[16][0].first, cy = turned[16][0].second;
    // The mark: the cell's edge in the text's colour, and nothing else
    // changed but the tile and the count.
    EXPECT_EQ(TextRgb(), frames[16].At(cx * CELL_PIXELS, cy * CELL_PIXELS));
    EXPECT_EQ(TextRgb(), frames[16].At(cx * CELL_PIXELS + CELL_PIXELS - 1, cy * CELL_PIXELS + CELL_PIXELS / 2));
    EXPECT_GT(DiffCount(plain[16], frames[16]), 0);
    EXPECT_EQ(0, DiffCount(plain[16], frames[16], GRID_PIXELS, 0, 320, 240));
    // Gone after 0.7 s (16 ms a frame): the plain frame with the count at 1.
    EXPECT_EQ(0, DiffCount(plain[66], frames[66]));
    // Undone: the start again, count 0.
    EXPECT_TRUE(turned[80].empty());
    EXPECT_EQ(0, DiffCount(plain[85], frames[85]));
    EXPECT_EQ(2, sounds.Count("PlayChannel", SOUND_ROTATE));  // the hint, the undo
}

// With the mouse, "Hint" beside "Restart" on the panel makes the move; a
// hold of START makes one when it has been down half a second, and its
// release undoes nothing.
TEST_F(PlayHints, TheClickedWordAndAHeldStartGiveAHint)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    int restart = 0, gap = 0, h = 0;
    TTF_SizeText(SmallFont, "Restart", &restart, &h);
    TTF_SizeText(SmallFont, "    ", &gap, &h);
    const int skip = TTF_FontLineSkip(SmallFont);
    const int lineY = (PANEL_Y * Scale + 13 * skip + skip / 2) / Scale;
    const int hintX = (PANEL_X * Scale + restart + gap + 3) / Scale;
    const int restartX = (PANEL_X * Scale + restart / 2) / Scale;
    At(14, harness::MouseMove(hintX, lineY));
    harness::ClickAt(16, hintX, lineY);
    harness::ClickAt(18, restartX, lineY);  // Restart, beside it
    At(20, Button(BUTTON_START));
    At(20 + 31, harness::ButtonRelease(BUTTON_START));  // 496 ms: a tap, an undo
    At(60, Button(BUTTON_START));
    At(60 + 40, harness::ButtonRelease(BUTTON_START));  // 640 ms: a hold
    std::vector<size_t> turned(110, 99);
    harness::OnFrame([&](int frame) { turned[frame] = Turned().size(); });
    Run(105);
    harness::OnFrame(nullptr);
    EXPECT_EQ(1u, turned[16]);  // the hint
    EXPECT_EQ(0u, turned[18]);  // restarted
    EXPECT_EQ(0u, turned[50]);  // START still down
    EXPECT_EQ(1u, turned[51]);  // the tap undid the restart
    EXPECT_EQ(1u, turned[88]);  // held, not yet half a second
    EXPECT_EQ(2u, turned[92]);  // the hold's hint: both tiles turned, solved
    EXPECT_EQ(STATE_LEVEL_DONE, GameState);
}

// On the web page's touch screen the panel shows the words a pointer acts
// on, and a tap on one (the click the page sends at the finger's place)
// does what it says: "Undo" takes the move back, "Hint" makes one. The page
// says it is a touch screen from the start (--touch: StartWithDevice) or at
// a first touch (SetTouchScreen).
TEST_F(PlayHints, OnATouchScreenATapOnUndoOrHintActs)
{
    Start();
    int undo = 0, restart = 0, gap = 0, h = 0;
    TTF_SizeText(SmallFont, "Undo", &undo, &h);
    TTF_SizeText(SmallFont, "Restart", &restart, &h);
    TTF_SizeText(SmallFont, "    ", &gap, &h);
    const int skip = TTF_FontLineSkip(SmallFont);
    const int undoX = (PANEL_X * Scale + undo / 2) / Scale;
    const int undoY = (PANEL_Y * Scale + 12 * skip + skip / 2) / Scale;
    const int hintX = (PANEL_X * Scale + restart + gap + 3) / Scale;
    const int hintY = (PANEL_Y * Scale + 13 * skip + skip / 2) / Scale;
    const struct {
        const char *how;
        bool fromTheStart;
    } cases[] = {{"--touch", true}, {"a first touch", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        Load(GAME_ROTATING, RotatingLevel());
        ForgetLastInputDevice();
        if (c.fromTheStart)
            StartWithDevice(DEVICE_TOUCH);
        else
            SetTouchScreen(true);
        harness::ClickAt(16, 4 * CELL_PIXELS + 5, 4 * CELL_PIXELS + 5);  // a tap on the source: a turn
        harness::ClickAt(17, undoX, undoY);
        harness::ClickAt(18, hintX, hintY);
        harness::ClickAt(19, undoX, undoY);  // the hint is one undo step
        std::vector<size_t> turned(30, 99);
        harness::OnFrame([&](int frame) { turned[frame] = Turned().size(); });
        harness::SoundRecorder sounds;
        Run(25);
        harness::OnFrame(nullptr);
        SetTouchScreen(false);
        EXPECT_EQ(DEVICE_TOUCH, LastInputDevice());
        EXPECT_EQ(1u, turned[16]);
        EXPECT_EQ(0u, turned[17]) << "the tap on Undo";
        EXPECT_EQ(1u, turned[18]) << "the tap on Hint";
        EXPECT_EQ(0u, turned[19]) << "the second tap on Undo";
        EXPECT_EQ(4, sounds.Count("PlayChannel", SOUND_ROTATE));
    }
}

// The source locked facing the wrong way: "a lock is in the way" shows for
// a moment beside the panel and nothing moves, no sound.
TEST_F(PlayHints, ALockInTheWayIsSaidAndNothingMoves)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    At(16, Key(SDLK_c));  // the cursor starts on the source
    At(17, Key(SDLK_g));
    std::vector<harness::Frame> frames(140);
    std::vector<size_t> turned(140, 99);
    harness::OnFrame([&](int frame) {
        frames[frame] = harness::CaptureBuffer();
        turned[frame] = Turned().size();
    });
    harness::SoundRecorder sounds;
    Run(130);
    harness::OnFrame(nullptr);
    EXPECT_EQ(0u, turned[17]);
    EXPECT_EQ(0, sounds.Count("PlayChannel", SOUND_ROTATE));
    // The words on the answer's line, right of the board; gone after 1.5 s.
    const int skip = TTF_FontLineSkip(SmallFont) / Scale;
    const int top = PANEL_Y + HINT_ANSWER_LINE * skip;
    EXPECT_GT(DiffCount(frames[16], frames[17], GRID_PIXELS, top, 320, top + skip), 10);
    EXPECT_EQ(0, DiffCount(frames[16], frames[17], 0, 0, 320, top));
    EXPECT_EQ(0, DiffCount(frames[16], frames[17 + 95]));
}

// Pressing only G solves the level; the solve opens the next level as any
// does, shows "Hints: 2", and keeps no record: records.dat stays as it was
// (a worse record of 9 moves stands) and there is no "New best".
TEST_F(PlayHints, OnlyGSolvesAndTheSolveKeepsNoRecord)
{
    WriteLevel(GAME_ROTATING, "tutorial", 2, RotatingLevel());
    dir.Write("records.dat", "rotating/tutorial/1=9\n");
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    for (int f = 16; f < 30; f++)
        At(f, Key(SDLK_g));
    Run(60);
    EXPECT_EQ(STATE_LEVEL_DONE, GameState);
    EXPECT_EQ(2, LatestSolve().moves);
    EXPECT_EQ(2, LatestSolve().hints);
    // "Level Completed", then a key after its deaf half second.
    At(20, Key(SDLK_SPACE));
    harness::RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 200);
    EXPECT_EQ(RECORD_NONE, LatestSolve().recordOutcome);
    EXPECT_EQ("rotating/tutorial/1=9\n", dir.Read("records.dat"));
    EXPECT_EQ(9, RecordFor(GAME_ROTATING, LEVEL_TUTORIAL, 1));
    EXPECT_EQ(2, LevelNumber);
    EXPECT_EQ(2, Progress[GAME_ROTATING][LEVEL_TUTORIAL]);
    EXPECT_EQ("Game Type:\nRotating\n\nLevel Type:\nTutorial\n\nLevel Number:\n1\n\nLevel Completed\n\n"
              "Moves: 2\nTime: 0:00\nHints: 2\nBest: 9",
              LevelCompletedPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1), LatestSolve()));
    // Without hints the same count is a new best.
    SolveEarned own = LatestSolve();
    own.hints = 0;
    EXPECT_EQ(std::string::npos, LevelCompletedPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1), own).find("Hints"));
}

}  // namespace
