// The panels' last lines name the controls of the device the player used
// last: the handheld's words for its buttons and pads, the keys at a
// keyboard, clicks with the mouse. Every line fits the panel.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "display/display.h"
#include "harness/harness.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"
#include "screens/board_view.h"
#include "puzzle/daily_code.h"
#include "puzzle/random_par.h"

namespace {

// The lines after "Select with:" / "Select new with:".
std::string Tail(const std::string &panel)
{
    size_t at = panel.rfind("Select");
    return at == std::string::npos ? std::string() : panel.substr(at);
}

TEST(PanelHints, EachDeviceNamesItsOwnControlsOnlyInTheLastLines)
{
    EXPECT_EQ(HINTS_HANDHELD, HintsFor(DEVICE_BUTTONS));
    EXPECT_EQ(HINTS_KEYBOARD, HintsFor(DEVICE_KEYBOARD));
    EXPECT_EQ(HINTS_MOUSE, HintsFor(DEVICE_MOUSE));
    EXPECT_EQ(HINTS_TOUCH, HintsFor(DEVICE_TOUCH));
    // The buttons are a desktop pad's when SDL presents joystick 0 in the
    // standard layout, else the handheld's own.
    PadLayoutAnswer = 1;
    EXPECT_EQ(HINTS_PAD, HintsFor(DEVICE_BUTTONS));
    EXPECT_EQ(HINTS_KEYBOARD, HintsFor(DEVICE_KEYBOARD));
    PadLayoutAnswer = 0;
    EXPECT_EQ(HINTS_HANDHELD, HintsFor(DEVICE_BUTTONS));
    PadLayoutAnswer = -1;

    // One row per device, every word spelled out: the play panel's and the
    // selector's last lines, the selector's line that names the way to the
    // map of the set, whether the panels show the words a pointer acts on
    // (play's Undo, Redo, Restart, Hint, Back) and the map's own last line.
    struct Case {
        int hints;
        const char *playTail;
        const char *selectTail;
        const char *overview;
        bool pointer;
        const char *map;
    } cases[] = {
        {HINTS_HANDHELD, "Select with:\nJoystick\n\nTo Slide:\nPress Button",
         "Select with:\nLeft or Right\n\nTo Play:\nPress Button", "", false,
         "Joystick: choose   Button: go   Select: back"},
        {HINTS_KEYBOARD, "Select with:\nArrow Keys\n\nTo Slide:\nSpace, Z or X",
         "Select with:\nLeft or Right\n\nTo Play:\nReturn", "Tab: All Levels", false,
         "Arrows: choose   Return: go   Escape: back"},
        {HINTS_MOUSE, "Select with:\nMouse\n\nTo Slide:\nClick", "Select with:\nArrows or Wheel\n\nTo Play:\nClick Board",
         "All Levels", true, "Click: go   Wheel: rows   Right click: back"},
        {HINTS_TOUCH, "Select with:\nTap\n\nTo Slide:\nTap or Hold", "Select with:\nTap Arrows\n\nTo Play:\nTap Board",
         "Levels Button", true, "Tap: go   Back button: back"},
        {HINTS_PAD, "Select with:\nD-pad\n\nTo Slide:\nA, B, X or Y", "Select with:\nD-pad\n\nTo Play:\nA, B, X, Y or Start",
         "Up: All Levels", false, "D-pad: choose   A: go   Back: back"},
    };
    const std::string handheldPlay = PlayPanel(SetLevelFacts(GAME_SLIDING, LEVEL_EASY, 4), 9);
    const std::string handheldSelect = LevelSelectPanel(SetLevelFacts(GAME_SLIDING, LEVEL_EASY, 4));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hints);
        const std::string play = PlayPanel(SetLevelFacts(GAME_SLIDING, LEVEL_EASY, 4), 9, c.hints);
        const std::string select = LevelSelectPanel(SetLevelFacts(GAME_SLIDING, LEVEL_EASY, 4), c.hints);
        EXPECT_EQ(c.playTail, Tail(play));
        EXPECT_EQ(c.selectTail, Tail(select));
        // Everything above the hints is the handheld's panel, line for line,
        // but for the free lines under the count: with a pointer they hold
        // the words a click acts on; and the selector's free line above its
        // hints names the way to the map.
        std::string above = handheldPlay.substr(0, handheldPlay.rfind("Select"));
        if (c.pointer)
            above.replace(above.size() - 5, 5, "\nUndo    Redo\nRestart    Hint\nBack\n\n");
        EXPECT_EQ(above, play.substr(0, play.rfind("Select")));
        std::string selectAbove = handheldSelect.substr(0, handheldSelect.rfind("Select"));
        selectAbove.insert(selectAbove.size() - 1, c.overview);
        EXPECT_EQ(selectAbove, select.substr(0, select.rfind("Select")));
        EXPECT_EQ(c.pointer, HintsText(c.hints).pointer);
        EXPECT_STREQ(c.map, HintsText(c.hints).overviewChoose);
    }
    // Numbers that are no hints get the handheld's words.
    EXPECT_EQ(handheldPlay, PlayPanel(SetLevelFacts(GAME_SLIDING, LEVEL_EASY, 4), 9, 7));
    EXPECT_EQ(handheldSelect, LevelSelectPanel(SetLevelFacts(GAME_SLIDING, LEVEL_EASY, 4), -1));
}

TEST(PanelHints, EveryLineFitsThePanel)
{
    harness::RunDir dir;
    // Three-figure records and pars: the play panel's line under the count
    // holds both.
    std::string counts;
    for (const char *game : {"rotating", "sliding", "slidingrotating"})
        for (const char *set : {"tutorial", "easy", "medium", "hard"})
            counts += std::string(game) + "/" + set + "/20=999\n";
    dir.Write("records.dat", counts);
    dir.Write("levels/par.dat", counts);
    ASSERT_TRUE(harness::StartGame());
    ASSERT_NE(std::string::npos, PlayPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 20), 1).find("\nBest: 999 Par: 999\n"));
    const int panelWidth = 320 - PANEL_X;
    SolveEarned solve;
    solve.moves = solve.hints = solve.record = 9999;
    solve.newBest = true;
    for (int hints = 0; hints < HINTS_COUNT; hints++) {
        for (int game = 0; game < GAME_TYPE_COUNT; game++) {
            // The daily with a record of three digits and a par that is
            // only a bound: its play panel writes the par short.
            const DailyDate day = {2026, 12, 27};
            LevelFacts daily = CodeLevelFacts(game, LEVEL_RANDOM_HARD, DailyLevelCode(game, day), &day);
            daily.record = 999;
            daily.par = {999, true};
            daily.parText = RandomParText(daily.par);
            std::istringstream dailyLines(PlayPanel(daily, 999, hints) + "\n" + LevelSelectPanel(daily, hints));
            std::string dailyLine;
            while (std::getline(dailyLines, dailyLine)) {
                int w = 0, h = 0;
                ASSERT_EQ(0, TTF_SizeText(SmallFont, dailyLine.c_str(), &w, &h));
                EXPECT_LE(w, panelWidth) << '"' << dailyLine << "\" with hints " << hints;
            }
            for (int level = 0; level < LEVEL_TYPE_COUNT; level++) {
                std::istringstream lines(PlayPanel(SetLevelFacts(game, level, 20), 999, hints) + "\n" +
                                         LevelSelectPanel(SetLevelFacts(game, level, 20), hints) + "\n" +
                                         LevelCompletedPanel(SetLevelFacts(game, level, 20), solve));
                std::string line;
                while (std::getline(lines, line)) {
                    int w = 0, h = 0;
                    ASSERT_EQ(0, TTF_SizeText(SmallFont, line.c_str(), &w, &h));
                    EXPECT_LE(w, panelWidth) << '"' << line << "\" with hints " << hints;
                }
            }
        }
    }
    // A hint's answer: between the board and the picture's edge, on a line
    // that every device's panel leaves empty.
    for (const char *answer : {HINT_LOCKED_TEXT, NO_HINT_TEXT}) {
        int w = 0, h = 0;
        ASSERT_EQ(0, TTF_SizeText(SmallFont, answer, &w, &h));
        EXPECT_LE(w, 320 - GRID_PIXELS) << answer;
    }
    for (int hints : {HINTS_HANDHELD, HINTS_KEYBOARD, HINTS_MOUSE}) {
        std::istringstream lines(PlayPanel(SetLevelFacts(GAME_SLIDING_ROTATING, LEVEL_CUSTOM, 20), 999, hints));
        std::string line;
        for (int i = 0; i <= HINT_ANSWER_LINE; i++)
            ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ("", line) << "with hints " << hints;
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ("Select with:", line);
    }
    harness::StopGame();
}

}  // namespace
