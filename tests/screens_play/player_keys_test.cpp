// Keys a player gave in desktop.dat on the real play screen: the player's
// key makes the move through pushed SDL events, the default key it replaced
// no longer does, and the panel names the player's key.
#include "play_fixtures.h"

#include <string>
#include <vector>

#include "app/current_level.h"
#include "assets/panel_words.h"
#include "platform/desktop_keys.h"

namespace {

using namespace playtest;
using harness::At;

class PlayerKeys : public GameTest {
protected:
    void TearDown() override
    {
        GameTest::TearDown();
        UseDesktopKeys(DefaultKeys());
    }
};

// The rotating level: the source at (4, 4) stands upright (5); a clockwise
// turn makes it 6.
TEST_F(PlayerKeys, ThePlayersKeysMoveTheBoardAndThePanelNamesThem)
{
    dir.Write("desktop.dat", "Fullscreen=0\nKeyCounterClockwise=Z\nKeyClockwise=K\nKeyUndo=U\nKeyRedo=Ctrl+Y\n"
                             "KeyRestart=R\nKeyHint=G\nKeyLock=C\nKeyHelp=F1\nKeyFullscreen=F11\nKeyBack=Q\n");
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    struct Step {
        SDLKey key;
        int source;  // the source tile after it
        int moves;   // the count after it
    };
    const Step steps[] = {
        {SDLK_x, 5, 0},          // X turned clockwise before: now it is another key
        {SDLK_k, 6, 1},          // the player's clockwise turn
        {SDLK_BACKSPACE, 6, 1},  // Backspace undid before
        {SDLK_u, 5, 0},          // the player's undo
        {SDLK_ESCAPE, 5, 0},     // Escape left the level before
    };
    const int first = 16, count = sizeof steps / sizeof steps[0];
    for (int i = 0; i < count; i++)
        At(first + i, Key(steps[i].key));
    At(first + count, Key(SDLK_q));  // the player's back leaves the level
    std::vector<int> sources, diffs;
    std::vector<std::string> panels;
    harness::OnFrame([&](int frame) {
        if (frame >= first && frame < first + count) {
            const int moves = steps[frame - first].moves;
            const std::string panel = PlayPanel(SetLevelFacts(GameType, LevelType, LevelNumber), moves,
                                                HintsFor(LastInputDevice()));
            sources.push_back(GameBoard->tiles[4][4]);
            panels.push_back(panel);
            diffs.push_back(DiffCount(ComposePlayFrame(panel, 4, 4, false), harness::CaptureBuffer()));
        }
    });
    const harness::RunResult r = harness::RunScreen(PlayScreen, STATE_GAME, first + count + 10);
    harness::OnFrame(nullptr);
    EXPECT_FALSE(r.timedOut) << "Q left the level";
    EXPECT_EQ(STATE_LEVEL_SELECT, GameState);
    ASSERT_EQ((size_t)count, sources.size());
    for (int i = 0; i < count; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].source, sources[i]);
        EXPECT_NE(std::string::npos, panels[i].find("To Rotate:\nSpace, Z or K")) << panels[i];
        EXPECT_EQ(0, diffs[i]);
    }
    // The frame with the player's words is not the one with the defaults'.
    const harness::Frame players = ComposePlayFrame(panels[0], 4, 4, false);
    UseDesktopKeys(DefaultKeys());
    const std::string defaults = PlayPanel(SetLevelFacts(GameType, LevelType, LevelNumber), 0, HINTS_KEYBOARD);
    EXPECT_NE(std::string::npos, defaults.find("To Rotate:\nSpace, Z or X"));
    EXPECT_GT(DiffCount(ComposePlayFrame(defaults, 4, 4, false), players), 0);
}

}  // namespace
