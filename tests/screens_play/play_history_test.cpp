// Play's additions on the real screen: undo, redo and restart from the keys,
// START and the panel's words, tile locks, the count of the line on the
// board, the help pages over a level in play, and what the level-completed
// screen and records.dat get from a solve.
#include "play_fixtures.h"

#include <string.h>

#include "app/records.h"
#include "display/display.h"
#include "app/current_level.h"

namespace {

using namespace playtest;
using harness::At;
using harness::RunScreen;

SDL_Event Chord(SDLKey key, int mod)
{
    SDL_Event e = harness::KeyPress(key);
    e.key.keysym.mod = (SDLMod)mod;
    return e;
}

class PlayHistory : public GameTest {
protected:
    harness::RunResult Run(int maxFrames, bool capture = false)
    {
        return RunScreen(PlayScreen, STATE_GAME, maxFrames, capture);
    }
    harness::Frame Expected(int cursorX, int cursorY, int moves)
    {
        return ComposePlayFrame(PlayPanel(SetLevelFacts(GameType, LevelType, LevelNumber), moves, HintsFor(LastInputDevice())),
                                cursorX, cursorY, false);
    }
};

// The rotating level: the source at (4, 4) stands upright (5), the dead end
// at (5, 4) points up (22); B on the source, RIGHT, A on the dead end solve it.
TEST_F(PlayHistory, UndoRedoAndRestartFollowTheLineAndLeaveTheCursor)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    struct Step {
        SDL_Event press;
        int source;  // the source tile after it
        int moves;   // the count after it
    };
    const Step steps[] = {
        {Key(SDLK_SPACE), 6, 1},                       // a turn (not the solving one: the dead end still points up)
        {Key(SDLK_SPACE), 5, 2},                       // and back again: two moves
        {Key(SDLK_BACKSPACE), 6, 1},                   // undo
        {Chord(SDLK_z, KMOD_LCTRL), 5, 0},             // undo, not Z's turn
        {Key(SDLK_BACKSPACE), 5, 0},                   // nothing before the start: no sound
        {Chord(SDLK_y, KMOD_LCTRL), 6, 1},             // redo
        {Chord(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT), 5, 2},  // redo
        {Key(SDLK_r), 5, 0},                           // restart: the board as it began, count 0
        {Button(BUTTON_START), 5, 2},                  // the handheld's undo (a tap) takes the restart back
        {Key(SDLK_SPACE), 6, 3},                       // a new move
        {Chord(SDLK_y, KMOD_LCTRL), 6, 3},             // nothing left to redo
    };
    const int first = 16, count = sizeof steps / sizeof steps[0];
    for (int i = 0; i < count; i++)
        At(first + i, steps[i].press);
    // START's undo is a tap: it comes up in the same frame.
    At(first + 8, harness::ButtonRelease(BUTTON_START));
    // Each frame against the picture composed from the board as it then is.
    std::vector<int> sources, diffs;
    harness::OnFrame([&](int frame) {
        if (frame >= first && frame < first + count) {
            sources.push_back(GameBoard->tiles[4][4]);
            diffs.push_back(DiffCount(Expected(4, 4, steps[frame - first].moves), harness::CaptureBuffer()));
        }
    });
    harness::SoundRecorder sounds;
    harness::RunResult r = Run(first + count + 1);
    harness::OnFrame(nullptr);
    EXPECT_TRUE(r.timedOut);
    ASSERT_EQ((size_t)count, sources.size());
    for (int i = 0; i < count; i++) {
        EXPECT_EQ(steps[i].source, sources[i]) << "step " << i;
        // The panel counts the line on the board; the cursor stays on the source.
        EXPECT_EQ(0, diffs[i]) << "step " << i;
    }
    // Heard for every step that changed the board: not the undo at the
    // start, not the redo with nothing to redo.
    EXPECT_EQ(count - 2, sounds.Count("PlayChannel", SOUND_ROTATE));
}

TEST_F(PlayHistory, ALockedTileDoesNotTurnAndItsMarkShows)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    At(16, Key(SDLK_c));           // locks the source under the cursor
    At(17, Key(SDLK_SPACE));       // refused: no sound, no count
    At(18, Button(BUTTON_A));
    At(19, harness::MouseClick(4 * CELL_PIXELS + 5, 4 * CELL_PIXELS + 5, SDL_BUTTON_MIDDLE));  // unlocks
    At(20, Key(SDLK_SPACE));       // turns
    std::vector<harness::Frame> frames, plain;
    std::vector<int> sources;
    harness::OnFrame([&](int frame) {
        if (frame >= 16 && frame <= 20) {
            frames.push_back(harness::CaptureBuffer());
            plain.push_back(Expected(4, 4, frame == 20 ? 1 : 0));
            sources.push_back(GameBoard->tiles[4][4]);
        }
    });
    harness::SoundRecorder sounds;
    Run(22);
    harness::OnFrame(nullptr);
    ASSERT_EQ(5u, frames.size());
    EXPECT_EQ((std::vector<int>{5, 5, 5, 5, 6}), sources);
    EXPECT_EQ(1, sounds.Count("PlayChannel", SOUND_ROTATE));
    // The locked frames differ from the plain board only in the source's cell;
    // unlocked, the mark is gone.
    for (int i = 0; i < 3; i++) {
        EXPECT_GT(DiffCount(plain[i], frames[i], 96, 96, 120, 120), 0) << i;
        EXPECT_EQ(DiffCount(plain[i], frames[i]), DiffCount(plain[i], frames[i], 96, 96, 120, 120)) << i;
    }
    EXPECT_EQ(0, DiffCount(plain[3], frames[3]));
    EXPECT_EQ(0, DiffCount(plain[4], frames[4]));
    // The padlock leaves the source's valve wheel whole: the wheel (the
    // middle of the cell, where the padlock's plate would reach) is the plain
    // board's; the padlock shows beside it.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(0, DiffCount(plain[i], frames[i], 103, 103, 114, 114)) << i;
    KeepFrame(frames[0], "locked-source");
}

// The record and the par show on the line under the count, keys and mouse
// alike; with the mouse the clickable words stay on their lines below.
TEST_F(PlayHistory, BestAndParShowUnderTheCountAndTheWordsStay)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    const int skip = TTF_FontLineSkip(SmallFont) / Scale;
    const int line11 = PANEL_Y + 11 * skip, line12 = line11 + skip;
    std::vector<harness::Frame> frames;
    for (bool records : {false, true}) {
        if (records) {
            dir.Write("records.dat", "rotating/tutorial/1=12\n");
            dir.Write("levels/par.dat", "rotating/tutorial/1=10\n");
        } else {
            dir.Remove("records.dat");
            dir.Remove("levels/par.dat");
        }
        LoadRecords();
        At(16, Key(SDLK_q));
        At(17, harness::MouseMove(300, 230));
        harness::RunResult r = Run(19, true);
        frames.push_back(r.captured[16]);
        frames.push_back(r.captured[17]);
    }
    for (int device = 0; device < 2; device++) {
        SCOPED_TRACE(device == 0 ? "keys" : "mouse");
        const harness::Frame &plain = frames[device], &marked = frames[2 + device];
        EXPECT_GT(DiffCount(plain, marked, PANEL_X, line11, 320, line12), 50) << "Best and Par";
        EXPECT_EQ(DiffCount(plain, marked), DiffCount(plain, marked, PANEL_X, line11, 320, line12)) << "nothing else";
    }
    EXPECT_GT(DiffCount(frames[2], frames[3], PANEL_X, line12, 320, line12 + 3 * skip), 100) << "the mouse's words";
    EXPECT_NE(std::string::npos, PlayPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1), 0, HINTS_MOUSE).find(
                                     "\nBest: 12 Par: 10\nUndo    Redo\nRestart    Hint\nBack\n"));
    KeepFrame(frames[3], "play-best-par-mouse");
    dir.Remove("records.dat");
    dir.Remove("levels/par.dat");
    LoadRecords();
}

// C locks the tile under the pointer while the pointer is what the player
// used last, else the cursor's tile; a key or a button in between hands it
// back to the cursor.
TEST_F(PlayHistory, CLocksThePointersTileWhenThePointerWasUsedLast)
{
    const int x = 5 * CELL_PIXELS + 5, y = 4 * CELL_PIXELS + 5;  // the dead end right of the source
    struct Case {
        const char *name;
        std::vector<SDL_Event> events;
        bool sourceLocked, pointersLocked;
    } cases[] = {
        {"keys only", {Key(SDLK_c)}, true, false},
        {"pointer, then C", {harness::MouseMove(x, y), Key(SDLK_c)}, false, true},
        {"pointer, a key, then C", {harness::MouseMove(x, y), Key(SDLK_q), Key(SDLK_c)}, true, false},
        {"pointer, a button, then C", {harness::MouseMove(x, y), Button(BUTTON_UP), Button(BUTTON_DOWN), Key(SDLK_c)},
         true, false},
        {"pointer off the grid, then C", {harness::MouseMove(300, 100), Key(SDLK_c)}, true, false},
    };
    Start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Load(GAME_ROTATING, RotatingLevel());
        int frame = 16;
        for (const SDL_Event &e : c.events)
            At(frame++, e);
        bool source = false, pointers = false;
        harness::OnFrame([&](int f) {
            if (f == frame) {
                source = GameBoard->IsLocked(4, 4);
                pointers = GameBoard->IsLocked(5, 4);
            }
        });
        Run(frame + 2);
        harness::OnFrame(nullptr);
        EXPECT_EQ(c.sourceLocked, source);
        EXPECT_EQ(c.pointersLocked, pointers);
    }
}

TEST_F(PlayHistory, LocksAreForgottenWhenTheLevelIsLeft)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    At(16, Key(SDLK_c));
    At(17, Key(SDLK_ESCAPE));
    Run(30);
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
    EXPECT_FALSE(GameBoard->IsLocked(4, 4));
}

TEST_F(PlayHistory, TheMouseUndoesRestartsAndLeavesWithThePanelsWords)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    // The words' lines: 12 Undo and Redo, 13 Restart, 14 Back.
    const int skip = TTF_FontLineSkip(SmallFont) / Scale;
    auto word = [&](int line) { return PANEL_Y + line * skip + skip / 2; };
    harness::ClickAt(16, 4 * CELL_PIXELS + 5, 4 * CELL_PIXELS + 5, SDL_BUTTON_RIGHT);  // a turn: 1
    harness::ClickAt(17, 4 * CELL_PIXELS + 5, 4 * CELL_PIXELS + 5, SDL_BUTTON_RIGHT);  // 2
    harness::ClickAt(18, 250, word(12));  // Undo: 1
    harness::ClickAt(19, 285, word(12));  // Redo: 2
    harness::ClickAt(20, 250, word(13));  // Restart: 0
    harness::ClickAt(21, 250, word(12));  // Undo: 2 again
    const int moves[] = {1, 2, 1, 2, 0, 2};
    std::vector<int> sources, diffs;
    harness::OnFrame([&](int frame) {
        if (frame >= 16 && frame <= 21) {
            sources.push_back(GameBoard->tiles[4][4]);
            const harness::Frame shown = harness::CaptureBuffer();
            diffs.push_back(DiffCount(Expected(4, 4, moves[frame - 16]), shown));
            if (frame == 21)
                KeepFrame(shown, "mouse-words");
        }
    });
    Run(23);
    harness::OnFrame(nullptr);
    EXPECT_EQ((std::vector<int>{6, 5, 6, 5, 5, 5}), sources);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 0}), diffs);
    // The keyboard's panel has no words, and a click there does nothing.
    EXPECT_EQ(std::string::npos, PlayPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 1), 0, HINTS_KEYBOARD).find("Undo"));
    harness::ClickAt(16, 250, word(15));  // under the words: nothing
    harness::ClickAt(17, 250, word(14));  // Back
    Run(30);
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
}

TEST_F(PlayHistory, HelpShowsOverThePlayAndTheLevelGoesOn)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    At(16, Key(SDLK_SPACE));      // a move: 1
    At(17, Key(SDLK_F1));         // how to play
    At(18, Key(SDLK_SPACE));      // controls (no turn)
    At(19, Key(SDLK_SPACE));      // more controls
    At(20, Key(SDLK_SPACE));      // back to the level
    At(21, Key(SDLK_BACKSPACE));  // the line is still there: undo
    At(22, Key(SDLK_h));
    At(23, Key(SDLK_ESCAPE));     // closes the help at once, not the level
    std::vector<harness::Frame> frames, levels;
    std::vector<int> sources;
    harness::OnFrame([&](int frame) {
        if (frame >= 17 && frame <= 23) {
            frames.push_back(harness::CaptureBuffer());
            levels.push_back(Expected(4, 4, frame == 20 ? 1 : 0));
            sources.push_back(GameBoard->tiles[4][4]);
        }
    });
    harness::RunResult r = Run(25);
    harness::OnFrame(nullptr);
    EXPECT_TRUE(r.timedOut) << "the level was left";
    ASSERT_EQ(7u, frames.size());
    EXPECT_EQ((std::vector<int>{6, 6, 6, 6, 5, 5, 5}), sources);
    SDL_Surface *s = NewFrameSurface();
    DrawPicture(s, ImgTitleScreen, 0, 0);
    DrawPicture(s, ImgIntro2, 0, 0);
    const harness::Frame howToPlay = harness::ReadSurface(s);
    DrawPicture(s, ImgTitleScreen, 0, 0);
    DrawPicture(s, ImgIntro3, 0, 0);
    const harness::Frame controls = harness::ReadSurface(s);
    SDL_FreeSurface(s);
    // The pages are the intro's pictures but for their number in the
    // bottom right corner.
    const int numberTop = 224;
    EXPECT_EQ(0, DiffCount(howToPlay, frames[0], 0, 0, 320, numberTop));
    EXPECT_EQ(0, DiffCount(controls, frames[1], 0, 0, 320, numberTop));
    EXPECT_GT(DiffCount(howToPlay, frames[0], 0, numberTop, 320, 240), 0) << "its number";
    EXPECT_GT(DiffCount(controls, frames[2]), 10000) << "the third page is a page of its own";
    EXPECT_EQ(0, DiffCount(levels[3], frames[3]));
    EXPECT_EQ(0, DiffCount(levels[4], frames[4]));
    EXPECT_EQ(0, DiffCount(howToPlay, frames[5], 0, 0, 320, numberTop));
    EXPECT_EQ(0, DiffCount(levels[6], frames[6]));
    KeepFrame(frames[1], "help-controls");
    KeepFrame(frames[2], "help-more-controls");
}

// A solve's value that beat a record.
SolveEarned NewBest(SolveEarned solve)
{
    solve.newBest = true;
    return solve;
}

// A level's facts with a par of its own.
LevelFacts WithPar(LevelFacts level, int par)
{
    level.par = {par, false};
    level.parText = std::to_string(par);
    return level;
}

// START turns the help pages on the handheld and a pad; the press that
// closes the last page is the help's, and so is its release: no tap, no undo.
TEST_F(PlayHistory, StartClosingTheLastHelpPageUndoesNothing)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    At(16, Key(SDLK_SPACE));  // a move: 1
    At(17, Key(SDLK_F1));
    for (int page = 0; page < 3; page++) {
        At(18 + 2 * page, harness::ButtonPress(BUTTON_START));
        At(19 + 2 * page, harness::ButtonRelease(BUTTON_START));
    }
    std::vector<int> sources;
    harness::OnFrame([&](int) { sources.push_back(GameBoard->tiles[4][4]); });
    harness::RunResult r = Run(28);
    harness::OnFrame(nullptr);
    EXPECT_TRUE(r.timedOut) << "play goes on";
    ASSERT_EQ(28u, sources.size());
    EXPECT_EQ(6, sources[27]) << "the move stands";
    // A tap of START in play still undoes.
    Load(GAME_ROTATING, RotatingLevel());
    At(16, Key(SDLK_SPACE));
    At(18, harness::ButtonPress(BUTTON_START));
    At(19, harness::ButtonRelease(BUTTON_START));
    sources.clear();
    harness::OnFrame([&](int) { sources.push_back(GameBoard->tiles[4][4]); });
    Run(22);
    harness::OnFrame(nullptr);
    ASSERT_EQ(22u, sources.size());
    EXPECT_EQ(6, sources[16]);
    EXPECT_EQ(5, sources[21]) << "undone";
}

TEST_F(PlayHistory, TheSolveGivesItsCountToTheRecordsAndTheLevelCompletedPanel)
{
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    dir.Remove("records.dat");
    LoadRecords();
    // A wrong turn on the dead end, undone; then the solution: 2 moves.
    At(16, Key(SDLK_RIGHT));
    At(17, Key(SDLK_SPACE));
    At(18, Key(SDLK_BACKSPACE));
    At(19, Key(SDLK_LEFT));
    At(20, Key(SDLK_SPACE));
    At(21, Key(SDLK_RIGHT));
    At(22, Key(SDLK_z));
    Run(40);
    EXPECT_EQ(STATE_LEVEL_DONE, GameState);
    EXPECT_EQ(2, LatestSolve().moves);
    // The record is written once "Level Completed" has sounded, not before.
    EXPECT_FALSE(dir.Exists("records.dat"));
    harness::RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 1);
    EXPECT_EQ(RECORD_FIRST, LatestSolve().recordOutcome);
    // Beside the count, the time from play's first frame to the solving one:
    // 22 frames of 16 ms.
    EXPECT_EQ("rotating/tutorial/1=2\ntime/rotating/tutorial/1=352\n", dir.Read("records.dat"));
    EXPECT_EQ("Game Type:\nRotating\n\nLevel Type:\nTutorial\n\nLevel Number:\n1\n\nLevel Completed\n\n"
              "Moves: 2\nTime: 0:00\nBest: 2\nPar: 4\n\nNew best",
              LevelCompletedPanel(WithPar(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1), 4), NewBest(LatestSolve())));
}

TEST_F(PlayHistory, TheSelectorShowsTheRecordAndThePar)
{
    WriteLevel(GAME_ROTATING, "tutorial", 1, RotatingLevel());
    dir.Write("records.dat", "rotating/tutorial/1=3\n");
    dir.Write("levels/par.dat", "rotating/tutorial/1=2\nrotating/tutorial/2=5\n");
    Start();
    EXPECT_EQ("Level Selector\n\nGame Type:\nRotating\n\nLevel Type:\nTutorial\n\nLevel Number:\n1\n\nUnocked\n\n"
              "Best: 3\nPar: 2\n\nSelect with:\nLeft or Right\n\nTo Play:\nPress Button",
              LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1)));
    // Not solved yet: the par alone.
    EXPECT_NE(std::string::npos, LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 2)).find("\n\n\nPar: 5\n\n"));
}

}  // namespace
