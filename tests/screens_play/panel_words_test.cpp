// Whose words the panels show: the device the game was started with, from its
// very first frame, until the player uses another; and a pad's words name the
// buttons that really act.
#include "play_fixtures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/current_level.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"
#include "assets/panel_words.h"

namespace {

using namespace playtest;

class PanelWords : public GameTest {
protected:
    void TearDown() override
    {
        PadLayoutAnswer = -1;
        GameTest::TearDown();
    }
};

// The names in a line such as "A, B, X, Y or Start".
std::vector<std::string> NamesIn(std::string line)
{
    std::vector<std::string> names;
    for (size_t at; (at = line.find(" or ")) != std::string::npos;)
        line.replace(at, 4, ", ");
    size_t from = 0;
    for (size_t at; (at = line.find(", ", from)) != std::string::npos; from = at + 2)
        names.push_back(line.substr(from, at - from));
    names.push_back(line.substr(from));
    return names;
}

// `plumbix --play CODE` and its launchers' and the page's ways of starting
// it: the level's first frames name the controls of the device the game was
// started with, and another device's input changes them.
TEST_F(PanelWords, TheFirstFramesNameTheDeviceTheGameWasStartedWith)
{
    const std::string code = LevelCodeText({GAME_SLIDING, 5, 4242});
    struct Case {
        const char *what;
        std::vector<std::string> args;
        int padLayout;   // PadLayoutAnswer
        int hints;       // the words until frame 20
        SDL_Event other; // another device's input at frame 20
        int after;       // the words from then on
    };
    const Case cases[] = {
        {"a desktop window", {"--play", code}, 0, HINTS_KEYBOARD, harness::MouseMove(300, 200), HINTS_MOUSE},
        {"the port's pad", {"--buttons", "--play", code}, 1, HINTS_PAD, harness::KeyPress(SDLK_a), HINTS_KEYBOARD},
        {"the handheld", {"--play", code, "--buttons"}, 0, HINTS_HANDHELD, harness::KeyPress(SDLK_a),
         HINTS_KEYBOARD},
        {"the page on a touch screen", {"--touch", "--play", code}, 0, HINTS_TOUCH, harness::KeyPress(SDLK_a),
         HINTS_KEYBOARD},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PadLayoutAnswer = c.padLayout;
        std::vector<int> words;
        harness::Frame before, handheldWords, ownWords;
        harness::OnFrame([&](int frame) {
            words.push_back(HintsFor(LastInputDevice()));
            if (frame != 17)
                return;
            // Faded in, nothing pressed yet: the panel as the play screen
            // draws it with each row's words.
            before = harness::CaptureBuffer();
            ownWords = ComposeBackWithText(PlayPanel(CurrentLevel(), 0, c.hints));
            handheldWords = ComposeBackWithText(PlayPanel(CurrentLevel(), 0, HINTS_HANDHELD));
        });
        harness::At(20, c.other);
        harness::RunResult r = harness::RunMain(c.args, 30);
        harness::ResetEvents();
        EXPECT_EQ(r.status, 0);
        // The row of words each frame was drawn with.
        std::vector<int> expected(20, c.hints);
        expected.resize(30, c.after);
        EXPECT_EQ(words, expected);
        EXPECT_EQ(0, DiffCount(before, ownWords, PANEL_X, 0, 320, 240)) << "the panel of frame 17";
        if (c.hints != HINTS_HANDHELD) {
            EXPECT_GT(DiffCount(before, handheldWords, PANEL_X, 0, 320, 240), 0) << "the handheld's words shown";
        }
    }
}

// On the port SDL presents the built-in pad in the standard layout: the
// selector's "To Play:" line names exactly the pad's buttons that start the
// level, each as the controls table names it.
TEST_F(PanelWords, APadsToPlayNamesEveryButtonThatPlays)
{
    WriteLevel(GAME_ROTATING, "tutorial", 1, RotatingLevel());
    Start();
    PadLayoutAnswer = 1;
    const std::string panel = LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_TUTORIAL, 1), HINTS_PAD);
    const size_t toPlay = panel.rfind("To Play:\n");
    ASSERT_NE(toPlay, std::string::npos);
    const std::vector<std::string> named = NamesIn(panel.substr(toPlay + 9));
    int pads = 0;
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &pad = CONTROLS[i];
        if (pad.kind != CONTROL_PAD)
            continue;
        pads++;
        SCOPED_TRACE(pad.name);
        Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
        harness::At(2, harness::ButtonPress(pad.code));
        harness::At(3, harness::ButtonRelease(pad.code));
        harness::RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 6);
        EXPECT_EQ(HintsFor(LastInputDevice()), HINTS_PAD);
        const bool played = GameState == STATE_GAME;
        const bool isNamed = std::find(named.begin(), named.end(), pad.name) != named.end();
        EXPECT_EQ(played, isNamed) << (played ? "plays, but the panel does not name it"
                                              : "is named, but does not play");
    }
    EXPECT_EQ(pads, 12);
}

}  // namespace
