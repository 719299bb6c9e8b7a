// The kept panel renders again only the lines whose text changed, and the
// picture it gives is the background with the whole text drawn afresh, pixel
// for pixel, whatever changed: one line, its length, lines added or taken
// away, empty lines filled, lines with descenders next to changed ones.
#include "play_fixtures.h"

namespace {

using namespace playtest;

class KeptPanel : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Start();
        target = NewFrameSurface();
    }
    void TearDown() override
    {
        SDL_FreeSurface(target);
        GameTest::TearDown();
    }
    SDL_Surface *target = nullptr;
};

struct PanelStep {
    const char *what;
    std::string text;
    int rendered;  // lines rendered again for this step
};

const std::string kPlay = PlayPanel(SetLevelFacts(GAME_SLIDING_ROTATING, LEVEL_RANDOM_MEDIUM, 7), 9, HINTS_KEYBOARD);

const PanelStep kSteps[] = {
    {"first text: every line not empty", kPlay, 12},
    {"the same text", kPlay, 0},
    {"the counter one digit longer",
     PlayPanel(SetLevelFacts(GAME_SLIDING_ROTATING, LEVEL_RANDOM_MEDIUM, 7), 10, HINTS_KEYBOARD), 1},
    {"the counter back to one digit", kPlay, 1},
    {"the mouse's words in the free lines", PlayPanel(SetLevelFacts(GAME_SLIDING_ROTATING, LEVEL_RANDOM_MEDIUM, 7), 9, HINTS_MOUSE),
     5},
    {"descenders around a changed line", "Tgjpqy\nA\nTgjpqy\n\nggg", 4},
    {"the middle line alone", "Tgjpqy\nWWWWWWWWW\nTgjpqy\n\nggg", 1},
    {"an empty line filled", "Tgjpqy\nWWWWWWWWW\nTgjpqy\n|||\nggg", 1},
    {"a line taken out: those below move up", "Tgjpqy\nTgjpqy\n|||\nggg", 3},
    {"lines added at the end", "Tgjpqy\nTgjpqy\n|||\nggg\nQ\n_y_", 2},
    {"nothing left", "", 0},
    {"text again", "Back\n\nHere", 2},
};

}  // namespace

TEST_F(KeptPanel, OnlyChangedLinesAreRenderedAndThePictureIsTheWholeTextDrawnAfresh)
{
    PanelBackground panel;
    for (const PanelStep &step : kSteps) {
        SCOPED_TRACE(step.what);
        SDL_FillRect(target, nullptr, 0);
        const int before = panel.LinesRendered();
        panel.Draw(target, step.text);
        EXPECT_EQ(step.rendered, panel.LinesRendered() - before);
        EXPECT_EQ(0, DiffCount(ComposeBackWithText(step.text), harness::ReadSurface(target)));
    }
}

TEST_F(KeptPanel, ANewColourOrBackgroundRendersEveryLineAgain)
{
    PanelBackground panel;
    panel.Draw(target, kPlay);
    const int first = panel.LinesRendered();
    const SDL_Color saved = TextColor;
    TextColor.g = 40;
    panel.Draw(target, kPlay);
    EXPECT_EQ(2 * first, panel.LinesRendered());
    EXPECT_EQ(0, DiffCount(ComposeBackWithText(kPlay), harness::ReadSurface(target)));
    TextColor = saved;
    // A skin switch drops the kept picture and its lines.
    panel.Forget();
    panel.Draw(target, kPlay);
    EXPECT_EQ(3 * first, panel.LinesRendered());
    EXPECT_EQ(0, DiffCount(ComposeBackWithText(kPlay), harness::ReadSurface(target)));
}
