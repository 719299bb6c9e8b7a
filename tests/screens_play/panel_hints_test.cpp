// The panels' last lines name the controls of the device the player used
// last: the handheld's words for its buttons and pads, the keys at a
// keyboard, clicks with the mouse. Every line fits the panel.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "display/display.h"
#include "harness/harness.h"
#include "platform/input.h"
#include "screens/board_view.h"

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

    struct Case {
        int hints;
        const char *playTail;
        const char *selectTail;
    } cases[] = {
        {HINTS_HANDHELD, "Select with:\nJoystick\n\nTo Slide:\nPress Button",
         "Select with:\nLeft or Right\n\nTo Play:\nPress Button"},
        {HINTS_KEYBOARD, "Select with:\nArrow Keys\n\nTo Slide:\nSpace, Z or X",
         "Select with:\nLeft or Right\n\nTo Play:\nReturn"},
        {HINTS_MOUSE, "Select with:\nMouse\n\nTo Slide:\nClick", "Select with:\nArrows or Wheel\n\nTo Play:\nClick Board"},
    };
    const std::string handheldPlay = PlayPanel(GAME_SLIDING, LEVEL_EASY, 4, 9);
    const std::string handheldSelect = LevelSelectPanel(GAME_SLIDING, LEVEL_EASY, 4);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hints);
        const std::string play = PlayPanel(GAME_SLIDING, LEVEL_EASY, 4, 9, c.hints);
        const std::string select = LevelSelectPanel(GAME_SLIDING, LEVEL_EASY, 4, c.hints);
        EXPECT_EQ(c.playTail, Tail(play));
        EXPECT_EQ(c.selectTail, Tail(select));
        // Everything above the hints is the handheld's panel, line for line,
        // but for the free lines under the count: with the mouse they hold
        // the words a click acts on.
        std::string above = handheldPlay.substr(0, handheldPlay.rfind("Select"));
        if (c.hints == HINTS_MOUSE)
            above.replace(above.size() - 5, 5, "\nUndo    Redo\nRestart    Hint\nBack\n\n");
        EXPECT_EQ(above, play.substr(0, play.rfind("Select")));
        EXPECT_EQ(handheldSelect.substr(0, handheldSelect.rfind("Select")), select.substr(0, select.rfind("Select")));
    }
    // Numbers that are no hints get the handheld's words.
    EXPECT_EQ(handheldPlay, PlayPanel(GAME_SLIDING, LEVEL_EASY, 4, 9, 7));
    EXPECT_EQ(handheldSelect, LevelSelectPanel(GAME_SLIDING, LEVEL_EASY, 4, -1));
}

TEST(PanelHints, EveryLineFitsThePanel)
{
    harness::RunDir dir;
    ASSERT_TRUE(harness::StartGame());
    const int panelWidth = 320 - PANEL_X;
    for (int hints : {HINTS_HANDHELD, HINTS_KEYBOARD, HINTS_MOUSE}) {
        for (int game = 0; game < GAME_TYPE_COUNT; game++) {
            for (int level = 0; level < LEVEL_TYPE_COUNT; level++) {
                std::istringstream lines(PlayPanel(game, level, 20, 999, hints) + "\n" +
                                         LevelSelectPanel(game, level, 20, hints) + "\n" +
                                         LevelCompletedPanel(game, level, 20, 9999, 9999, 9999, true, 9999));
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
        std::istringstream lines(PlayPanel(GAME_SLIDING_ROTATING, LEVEL_CUSTOM, 20, 999, hints));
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
