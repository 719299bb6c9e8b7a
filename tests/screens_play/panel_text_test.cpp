// The text panels of the level selector, the play screen and the
// level-completed screen, and the selector's lock line, as exact strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/records.h"
#include "app/settings.h"
#include "app/state.h"
#include "harness/harness.h"
#include "screens/board_view.h"

namespace {

// Compares whole panel strings, so a moved blank line fails a test as surely as a changed word.
// The tests build a level's facts with SetLevelFacts and hand them to a panel function, while the
// lock line is read from the facts directly. The facts depend on state shared by the whole
// program: the Progress table, which tests set in place, and the records and pars that LoadRecords
// takes from the run directory. This table is indexed by level type, so its order must match the
// LEVEL_ constants.
const char *const kLevelTypeNames[LEVEL_TYPE_COUNT] = {
    "Tutorial", "Easy", "Medium", "Hard", "Custom", "Random Easy", "Random Medium", "Random Hard",
};

TEST(PanelText, GameTypeNames)
{
    EXPECT_STREQ("Rotating", GameTypeName(GAME_ROTATING));
    EXPECT_STREQ("Sliding", GameTypeName(GAME_SLIDING));
    EXPECT_STREQ("Slide & Rotate", GameTypeName(GAME_SLIDING_ROTATING));
    // Numbers that name no game type give an empty string, not a null pointer; EXPECT_STREQ tells
    // the two apart.
    EXPECT_STREQ("", GameTypeName(3));
    EXPECT_STREQ("", GameTypeName(-1));
}

TEST(PanelText, LockLine)
{
    // Progress holds the highest open level of a set, inclusive: with 3 here, levels 1 and 3 are
    // open and 4 is locked. Custom and random levels ignore it, so even 99 is open and has an
    // empty lock line.
    Progress[GAME_SLIDING][LEVEL_EASY] = 3;
    Progress[GAME_ROTATING][LEVEL_EASY] = 1;
    struct Case {
        int gameType, levelType, levelNumber;
        const char *lock;
        bool open;
    } cases[] = {
        {GAME_SLIDING, LEVEL_EASY, 3, "Unocked", true},
        {GAME_SLIDING, LEVEL_EASY, 1, "Unocked", true},
        {GAME_SLIDING, LEVEL_EASY, 4, "Locked", false},
        {GAME_ROTATING, LEVEL_EASY, 2, "Locked", false},  // another game type keeps its own progress
        {GAME_SLIDING, LEVEL_CUSTOM, 99, "", true},
        {GAME_SLIDING, LEVEL_RANDOM_EASY, 99, "", true},
        {GAME_SLIDING, LEVEL_RANDOM_HARD, 99, "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.levelType) + " level " + std::to_string(c.levelNumber));
        const LevelFacts level = SetLevelFacts(c.gameType, c.levelType, c.levelNumber);
        EXPECT_STREQ(c.lock, level.lockLine);
        EXPECT_EQ(c.open, level.open);
    }
}

TEST(PanelText, LevelSelectorEveryLevelType)
{
    // Without records or pars (another test of the same program may have
    // loaded the shipped ones): their lines stay empty.
    harness::RunDir dir;
    dir.Remove("levels/par.dat");
    // Must come after the removal and before any SetLevelFacts call, because pars loaded earlier
    // stay in memory until the next load.
    LoadRecords();
    // Equal to the level number shown below, so Medium is tested exactly at the border where a
    // level is still open.
    Progress[GAME_SLIDING_ROTATING][LEVEL_MEDIUM] = 4;
    for (int type = 0; type < LEVEL_TYPE_COUNT; type++) {
        SCOPED_TRACE(kLevelTypeNames[type]);
        bool random = type >= LEVEL_RANDOM_EASY;
        // The expected word is worked out from the live table, so values left in the other sets by
        // earlier tests do no harm. Types after LEVEL_HARD have no lock word but keep its line, so
        // the lines below stay in place.
        std::string lock = type <= LEVEL_HARD ? (Progress[GAME_SLIDING_ROTATING][type] >= 4 ? "Unocked" : "Locked") : "";
        std::string expected = std::string("Level Selector\n\nGame Type:\nSlide & Rotate\n\nLevel Type:\n") +
                               kLevelTypeNames[type] + "\n\nLevel Number:\n4\n\n" + lock + "\n\n\n\n\n" +
                               (random ? "Select new with:" : "Select with:") +
                               "\nLeft or Right\n\nTo Play:\nPress Button";
        EXPECT_EQ(expected, LevelSelectPanel(SetLevelFacts(GAME_SLIDING_ROTATING, type, 4)));
    }
    // The two formats written out in full.
    Progress[GAME_ROTATING][LEVEL_EASY] = 2;
    // Literals check the layout without the string building of the loop above. Level 3 is one past
    // the progress of 2, hence Locked.
    EXPECT_EQ("Level Selector\n\nGame Type:\nRotating\n\nLevel Type:\nEasy\n\nLevel Number:\n3\n\nLocked\n\n\n\n\n"
              "Select with:\nLeft or Right\n\nTo Play:\nPress Button",
              LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 3)));
    EXPECT_EQ("Level Selector\n\nGame Type:\nSliding\n\nLevel Type:\nRandom Easy\n\nLevel Number:\n1\n\n\n\n\n\n\n"
              "Select new with:\nLeft or Right\n\nTo Play:\nPress Button",
              LevelSelectPanel(SetLevelFacts(GAME_SLIDING, LEVEL_RANDOM_EASY, 1)));
    // LEVEL_TYPE_COUNT is one past the last valid type; the whole panel is then empty, not just
    // the type's name.
    EXPECT_EQ("", LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TYPE_COUNT, 1)));
}

TEST(PanelText, PlayScreenLabelsOfEachGameType)
{
    struct Case {
        int gameType;
        const char *name, *counter, *action;
    } cases[] = {
        {GAME_ROTATING, "Rotating", "Turns:", "To Rotate:"},
        {GAME_SLIDING, "Sliding", "Slides:", "To Slide:"},
        {GAME_SLIDING_ROTATING, "Slide & Rotate", "Slides + Turns:", "To Slide/Rotate:"},
    };
    for (const Case &c : cases) {
        for (int type = 0; type < LEVEL_TYPE_COUNT; type++) {
            SCOPED_TRACE(std::string(c.name) + " / " + kLevelTypeNames[type]);
            // Level 7 and count 12 differ, so swapped arguments would show. The five empty lines
            // after the count are the room for the record and par and for a pointer's words.
            std::string expected = std::string("Game Type:\n") + c.name + "\n\nLevel Type:\n" +
                                   kLevelTypeNames[type] + "\n\nLevel Number:\n7\n\n" + c.counter +
                                   "\n12\n\n\n\n\n\nSelect with:\nJoystick\n\n" + c.action + "\nPress Button";
            EXPECT_EQ(expected, PlayPanel(SetLevelFacts(c.gameType, type, 7), 12));
        }
    }
    // A count of zero is written as 0, not left blank.
    EXPECT_EQ("Game Type:\nRotating\n\nLevel Type:\nEasy\n\nLevel Number:\n1\n\nTurns:\n0\n\n\n\n\n\n"
              "Select with:\nJoystick\n\nTo Rotate:\nPress Button",
              PlayPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 1), 0));
}

TEST(PanelText, LevelCompletedEveryLevelType)
{
    for (int type = 0; type < LEVEL_TYPE_COUNT; type++) {
        SCOPED_TRACE(kLevelTypeNames[type]);
        std::string expected = std::string("Game Type:\nSliding\n\nLevel Type:\n") + kLevelTypeNames[type] +
                               "\n\nLevel Number:\n12\n\nLevel Completed";
        // A default SolveEarned adds no lines, so the text ends at Level Completed without a
        // newline.
        EXPECT_EQ(expected, LevelCompletedPanel(SetLevelFacts(GAME_SLIDING, type, 12), SolveEarned()));
    }
}

// While playing, the line right under the count holds the level's record
// and par where it has them, for every device; the mouse's words stay on
// the lines below it.
TEST(PanelText, PlayPanelShowsBestAndParUnderTheCount)
{
    harness::RunDir dir;
    // The two files together cover each combination: level 1 has both numbers, 2 only a par, 3
    // only a record and 4 neither.
    dir.Write("levels/par.dat", "rotating/easy/1=10\nrotating/easy/2=7\n");
    dir.Write("records.dat", "rotating/easy/1=12\nrotating/easy/3=4\n");
    LoadRecords();
    struct Case {
        int level;
        const char *line;
    } cases[] = {{1, "Best: 12 Par: 10"}, {2, "Par: 7"}, {3, "Best: 4"}, {4, ""}};
    for (int hints = 0; hints < HINTS_COUNT; hints++) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::to_string(hints) + " level " + std::to_string(c.level));
            std::string text = PlayPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, c.level), 3, hints);
            std::vector<std::string> lines;
            size_t from = 0, at;
            // Only text ended by a newline is stored, so the panel's last line is left out; the
            // lines checked below come well before it.
            while ((at = text.find('\n', from)) != std::string::npos) {
                lines.push_back(text.substr(from, at - from));
                from = at + 1;
            }
            ASSERT_GE(lines.size(), 15u);
            EXPECT_EQ("3", lines[10]);
            EXPECT_EQ(c.line, lines[11]);
            // The mouse's and a touch screen's panels hold the words a
            // pointer acts on.
            const bool pointer = hints == HINTS_MOUSE || hints == HINTS_TOUCH;
            EXPECT_EQ(pointer ? "Restart    Hint" : "", lines[13]);
        }
    }
    dir.Remove("levels/par.dat");
    dir.Remove("records.dat");
    // Loading again after the removals drops these numbers from memory, so later tests in the same
    // program do not find them on their panels.
    LoadRecords();
}

}  // namespace
