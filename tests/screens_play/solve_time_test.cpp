// A solve's time: from the level's first frame in play to the solving move,
// on the test clock, without the time the help pages showed over the level
// nor the time the window was hidden (SDL_APPACTIVE lost); kept as the
// level's best time beside its record, shown on the level-completed panel,
// and running on the play panel when desktop.dat asks for the timer. A
// solve with hints keeps no time, and its hints are counted (written with
// the next record).
#include "play_fixtures.h"

#include <string.h>
#include <time.h>

#include <algorithm>
#include <sstream>

#include "app/current_level.h"
#include "app/records.h"
#include "platform/clock.h"
#include "platform/fullscreen.h"
#include "puzzle/daily_code.h"
#include "puzzle/random_par.h"

namespace {

using namespace playtest;
using harness::At;

// The window hidden or minimised (shown: false), and shown again.
SDL_Event WindowShown(bool shown)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = shown ? 1 : 0;
    e.active.state = SDL_APPACTIVE;
    return e;
}

// The rotating level's solution from the keys: B on the source, RIGHT, A.
void SolveAt(int frame)
{
    At(frame - 2, Key(SDLK_SPACE));
    At(frame - 1, Key(SDLK_RIGHT));
    At(frame, Key(SDLK_z));
}

// The play panel's lines.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

class SolveTime : public GameTest {
protected:
    void StartOnLevel()
    {
        Start();
        Load(GAME_ROTATING, RotatingLevel());
        dir.Remove("records.dat");
        LoadRecords();
    }
    harness::RunResult Play(int maxFrames, bool capture = false)
    {
        return harness::RunScreen(PlayScreen, STATE_GAME, maxFrames, capture);
    }
};

TEST_F(SolveTime, RunsFromTheFirstFrameToTheSolveWithoutTheHelpPagesOrAHiddenWindow)
{
    StartOnLevel();
    // The help pages over the level from frame 20 to 30; the window hidden
    // from 40 to 65; the help pages again from 70 to 80, the window hidden
    // from 75 to 90 (what both hold counts once). Solved in frame 200.
    At(20, Key(SDLK_F1));
    At(30, Key(SDLK_ESCAPE));
    At(40, WindowShown(false));
    At(65, WindowShown(true));
    At(70, Key(SDLK_h));
    At(75, WindowShown(false));
    At(80, Key(SDLK_ESCAPE));
    At(90, WindowShown(true));
    SolveAt(200);
    Play(260);
    ASSERT_EQ(STATE_LEVEL_DONE, GameState);
    ASSERT_EQ(2, LatestSolve().moves);
    // 16 ms a frame: 200 frames, 10 + 25 + 20 of them not counted.
    EXPECT_EQ((200 - 55) * 16, LatestSolve().ms);

    // The completed screen's first frame says it under the count, and the
    // record and the best time are written side by side.
    harness::RunResult r = harness::RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 2, true);
    ASSERT_EQ(2u, r.captured.size());
    const std::string panel = LevelCompletedPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1), LatestSolve());
    EXPECT_NE(std::string::npos, panel.find("\nMoves: 2\nTime: 0:02\nBest: 2"));
    EXPECT_EQ(0, DiffCount(ComposeBackWithText(panel), r.captured[0], 250, 0, 320, 240));
    KeepFrame(r.captured[0], "completed-with-time");
    EXPECT_EQ("rotating/tutorial/1=2\ntime/rotating/tutorial/1=2320\n", dir.Read("records.dat"));
    EXPECT_EQ(2320, TimeRecordFor(GAME_ROTATING, LEVEL_TUTORIAL, 1));

    // A slower solve keeps the best time; a faster one beats it.
    for (int solvedAt : {300, 100}) {
        SCOPED_TRACE(solvedAt);
        Load(GAME_ROTATING, RotatingLevel());
        SolveAt(solvedAt);
        Play(solvedAt + 5);
        ASSERT_EQ(STATE_LEVEL_DONE, GameState);
        EXPECT_EQ(solvedAt * 16, LatestSolve().ms);
        harness::RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 2);
        EXPECT_EQ(solvedAt == 300 ? RECORD_KEPT : RECORD_BEATEN, LatestSolve().timeOutcome);
    }
    EXPECT_EQ("rotating/tutorial/1=2\ntime/rotating/tutorial/1=1600\n", dir.Read("records.dat"));
}

TEST_F(SolveTime, ASolveWithHintsKeepsNoTimeAndItsHintsAreCounted)
{
    StartOnLevel();
    for (int f = 16; f < 30; f++)
        At(f, Key(SDLK_g));
    Play(60);
    ASSERT_EQ(STATE_LEVEL_DONE, GameState);
    EXPECT_EQ(2, LatestSolve().hints);
    harness::RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 2);
    EXPECT_EQ(RECORD_NONE, LatestSolve().timeOutcome);
    EXPECT_EQ(-1, TimeRecordFor(GAME_ROTATING, LEVEL_TUTORIAL, 1));
    EXPECT_EQ(2, HintsTaken(GAME_ROTATING, LEVEL_TUTORIAL, false));
    // A level left unsolved after a hint: that hint counts too.
    Load(GAME_ROTATING, RotatingLevel());
    At(16, Key(SDLK_g));
    At(20, Key(SDLK_ESCAPE));
    Play(40);
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
    EXPECT_EQ(3, HintsTaken(GAME_ROTATING, LEVEL_TUTORIAL, false));
    // The hints alone write nothing; they go with the next record.
    EXPECT_FALSE(dir.Exists("records.dat"));
    Load(GAME_ROTATING, RotatingLevel());
    SolveAt(50);
    Play(60);
    harness::RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 2);
    EXPECT_EQ("hints/rotating/tutorial=3\nrotating/tutorial/1=2\ntime/rotating/tutorial/1=800\n",
              dir.Read("records.dat"));
}

// Each device's play panel holds the running time on the free line before
// its control hints, the line a hint's answer takes for a moment, and every
// other line as it was.
TEST_F(SolveTime, TheRunningTimeTakesTheFreeLineOfEveryDevice)
{
    Start();
    const LevelFacts level = SetLevelFacts(GAME_SLIDING_ROTATING, LEVEL_EASY, 3);
    for (int hints = 0; hints < HINTS_COUNT; hints++) {
        SCOPED_TRACE(hints);
        std::vector<std::string> without = Lines(PlayPanel(level, 12, hints));
        const std::vector<std::string> with = Lines(PlayPanel(level, 12, hints, "1:02:03"));
        ASSERT_EQ(without.size(), with.size());
        EXPECT_EQ("", without[HINT_ANSWER_LINE]);
        EXPECT_EQ("Time: 1:02:03", with[HINT_ANSWER_LINE]);
        without[HINT_ANSWER_LINE] = with[HINT_ANSWER_LINE];
        EXPECT_EQ(without, with);
        int w = 0, h = 0;
        ASSERT_EQ(0, TTF_SizeText(SmallFont, with[HINT_ANSWER_LINE].c_str(), &w, &h));
        EXPECT_LE(w, 320 - PANEL_X);
    }
}

// desktop.dat's timer as the game starts: the running time on the play
// panel. (Frames.ARunningTimerComposesAFrameOnlyAsItsSecondsChange counts
// the frames it costs.)
TEST_F(SolveTime, TheTimerShowsOnThePlayPanelWhenDesktopDatAsksForIt)
{
    for (bool timer : {false, true}) {
        SCOPED_TRACE(timer ? "with the timer" : "without");
        if (timer)
            dir.Write("desktop.dat", "Fullscreen=0\nTimer=1\n");
        Start();
        EXPECT_EQ(timer, TimerWanted());
        Load(GAME_ROTATING, RotatingLevel());
        harness::RunResult r = Play(200, true);
        const LevelFacts facts = SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1);
        const int hints = HintsFor(LastInputDevice());
        EXPECT_EQ(0, DiffCount(ComposePlayFrame(PlayPanel(facts, 0, hints, timer ? "0:01" : ""), 4, 4, false),
                               r.captured[100]));
        EXPECT_EQ(0, DiffCount(ComposePlayFrame(PlayPanel(facts, 0, hints, timer ? "0:03" : ""), 4, 4, false),
                               r.captured[199]));
        if (timer)
            KeepFrame(r.captured[199], "play-timer");
        harness::StopGame();
        started = false;
    }
}

TEST_F(SolveTime, AHintsAnswerTakesTheTimersLineForAMoment)
{
    dir.Write("desktop.dat", "Timer=1\n");
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    At(16, Key(SDLK_c));  // the source locked facing the wrong way
    At(17, Key(SDLK_g));
    std::vector<harness::Frame> frames(140);
    harness::OnFrame([&](int frame) { frames[frame] = harness::CaptureBuffer(); });
    Play(130);
    harness::OnFrame(nullptr);
    const LevelFacts facts = SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1);
    const int hints = HintsFor(LastInputDevice());
    const int skip = TTF_FontLineSkip(SmallFont) / Scale;
    const int top = PANEL_Y + HINT_ANSWER_LINE * skip;
    // While the answer shows, the line holds its words and not the time:
    // the panel without the time, the answer ending at the picture's edge.
    const std::string panel = PlayPanel(facts, 0, hints);
    int w = 0, h = 0;
    ASSERT_EQ(0, TTF_SizeText(SmallFont, HINT_LOCKED_TEXT, &w, &h));
    SDL_Surface *s = NewFrameSurface();
    DrawPicture(s, ImgBack, 0, 0);
    DrawText(s, SmallFont, panel.c_str(), (int)panel.size(), PANEL_X, PANEL_Y, 0, TextColor);
    DrawText(s, SmallFont, HINT_LOCKED_TEXT, (int)strlen(HINT_LOCKED_TEXT), std::max(GRID_PIXELS, 320 - w),
             top, 0, TextColor);
    const harness::Frame words = harness::ReadSurface(s);
    SDL_FreeSurface(s);
    EXPECT_EQ(0, DiffCount(words, frames[70], GRID_PIXELS, top, 320, top + skip));
    // Once it has gone, the time is back.
    EXPECT_EQ(0, DiffCount(ComposeBackWithText(PlayPanel(facts, 0, hints, "0:02")), frames[17 + 110], 250, top, 320,
                           top + skip));
    KeepFrame(frames[70], "play-timer-answer");
}

// Yesterday's date on the local clock.
DailyDate Yesterday()
{
    time_t now = time(nullptr);
    struct tm local = {};
    localtime_r(&now, &local);
    local.tm_mday -= 1;
    local.tm_hour = 12;
    mktime(&local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// A daily solved today after one solved yesterday: its panel gives the time
// in the share line's words and the streak, every line within the panel.
TEST_F(SolveTime, ADailysPanelGivesItsTimeInWordsAndTheStreak)
{
    dir.Write("records.dat", "daily/sliding/" + DailyDateText(Yesterday()) + "=40\n");
    Start();
    const DailyDate today = Today();
    ASSERT_TRUE(OpenCodeLevel(DailyLevelCode(GAME_ROTATING, today), &today));
    NoteSolved(23, 0, 83412);
    const SolveEarned &solve = EarnSolve();
    EXPECT_EQ(RECORD_FIRST, solve.recordOutcome);
    EXPECT_EQ(RECORD_FIRST, solve.timeOutcome);
    EXPECT_EQ(2, solve.streak.current);
    EXPECT_EQ(2, solve.streak.longest);
    EXPECT_EQ(83412, DailyTimeRecordFor(GAME_ROTATING, today));
    EXPECT_NE(std::string::npos, solve.shareLine.find(", 23 moves (par "));
    const std::string ending = "), 1 minute 23 seconds";
    ASSERT_GT(solve.shareLine.size(), ending.size());
    EXPECT_EQ(ending, solve.shareLine.substr(solve.shareLine.size() - ending.size()));
    const std::string panel = LevelCompletedPanel(CurrentLevel(), solve);
    EXPECT_NE(std::string::npos, panel.find("\n23 moves\n(par "));
    EXPECT_NE(std::string::npos, panel.find(")\n1 minute\n23 seconds\nBest: 23\nStreak: 2 days\nLongest: 2 days"))
        << panel;

    // The longest a daily's panel grows: an hour's time in two lines, a new
    // best, a streak of three figures. The longest streak gives way first,
    // and every line fits the panel.
    SolveEarned longest = solve;
    longest.ms = 3723000;
    longest.newBest = true;
    longest.record = 999;
    longest.streak = {365, 999};
    longest.shareLine = CurrentShareLine(999, longest.ms);
    const std::vector<std::string> lines = Lines(LevelCompletedPanel(CurrentLevel(), longest));
    EXPECT_LE(lines.size(), 21u);
    EXPECT_EQ("New best", lines.back());
    EXPECT_EQ("Streak: 365 days", lines[lines.size() - 2]);
    for (const std::string &line : lines) {
        int w = 0, h = 0;
        ASSERT_EQ(0, TTF_SizeText(SmallFont, line.c_str(), &w, &h));
        EXPECT_LE(w, 320 - PANEL_X) << line;
    }
    ForgetCurrentLevel();
}

}  // namespace
