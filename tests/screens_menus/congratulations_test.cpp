// The congratulations screen: the pulsing pictures, its text, and where a
// press sends the player.
#include <gtest/gtest.h>

#include <vector>

#include "display/display.h"
#include "app/game.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "harness/harness.h"
#include "menu_fixtures.h"
#include "platform/buttons.h"
#include "puzzle/board.h"
#include "screens/screens.h"

using namespace menutest;
using harness::At;
using harness::ButtonPress;
using harness::ButtonRelease;
using harness::KeyPress;

namespace {

// ScreenTest puts plain rectangles in place of the pictures, which is what lets these tests find a
// picture by its colour alone.
class Congratulations : public ScreenTest {};

// The run of pixels of one colour in row y: first column and length.
struct ColourRun {
    // -1 marks a row without the colour, since 0 is a valid column.
    int first = -1, length = 0;
};
// Counts the matching pixels of the whole row, gaps or not, so length is the width of a picture
// only where nothing covers part of it.
ColourRun RunOf(const harness::Frame &f, int y, Uint32 colour)
{
    ColourRun run;
    for (int x = 0; x < f.width; x++) {
        if (f.At(x, y) == colour) {
            if (run.first < 0)
                run.first = x;
            run.length++;
        }
    }
    return run;
}

}  // namespace

TEST_F(Congratulations, APressMovesOnToTheNextSetAtLevelOne)
{
    struct Case {
        int before, after, state;
    };
    const Case cases[] = {
        {LEVEL_TUTORIAL, LEVEL_EASY, STATE_LEVEL_SELECT},
        {LEVEL_EASY, LEVEL_MEDIUM, STATE_LEVEL_SELECT},
        {LEVEL_MEDIUM, LEVEL_HARD, STATE_LEVEL_SELECT},
        {LEVEL_HARD, LEVEL_EASY, STATE_TITLE},
        {LEVEL_CUSTOM, LEVEL_EASY, STATE_TITLE},
        // Generated sets never end; should one get here it is treated like custom.
        {LEVEL_RANDOM_EASY, LEVEL_EASY, STATE_TITLE},
        {LEVEL_RANDOM_HARD, LEVEL_EASY, STATE_TITLE},
    };
    for (const Case &c : cases) {
        GameType = GAME_SLIDING;
        LevelType = c.before;
        // Any number but 1 would do: it makes the reset to level one visible.
        LevelNumber = 9;
        // Presses are queued by frame before the screen runs. The limit of 50 frames is far beyond
        // frame 3, so a run that does not time out was ended by the press.
        At(3, ButtonPress(BUTTON_A));
        harness::RunResult r = harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 50);
        EXPECT_FALSE(r.timedOut) << "level type " << c.before;
        EXPECT_EQ(LevelType, c.after) << "level type " << c.before;
        EXPECT_EQ(GameState, c.state) << "level type " << c.before;
        EXPECT_EQ(LevelNumber, 1) << "level type " << c.before;
        EXPECT_EQ(GameType, GAME_SLIDING);
    }
}

TEST_F(Congratulations, AnyOtherButtonOrKeyContinuesButSkinAndVolumeDoNot)
{
    const SDL_Event continues[] = {
        ButtonPress(BUTTON_B),     ButtonPress(BUTTON_START), ButtonPress(BUTTON_UP), ButtonPress(BUTTON_DOWN_RIGHT),
        ButtonPress(BUTTON_X),     KeyPress(SDLK_RETURN),     KeyPress(SDLK_SPACE),   KeyPress(SDLK_a),
        KeyPress(SDLK_LEFT),
    };
    for (const SDL_Event &e : continues) {
        // Set anew for each event, because the run before has moved it on to LEVEL_EASY.
        LevelType = LEVEL_TUTORIAL;
        At(2, e);
        harness::RunResult r = harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 50);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(GameState, STATE_LEVEL_SELECT) << "event type " << (int)e.type;
        EXPECT_EQ(LevelType, LEVEL_EASY);
    }

    const SDL_Event stays[] = {
        ButtonPress(BUTTON_L),       ButtonPress(BUTTON_R),      ButtonPress(BUTTON_VOL_UP),
        ButtonPress(BUTTON_VOL_DOWN), KeyPress(SDLK_PAGEUP),      KeyPress(SDLK_PAGEDOWN),
        KeyPress(SDLK_KP_PLUS),      KeyPress(SDLK_KP_MINUS),    ButtonRelease(BUTTON_A),
    };
    // If one of these events did continue, the set would become LEVEL_HARD and the number 1, so
    // both values would give it away.
    LevelType = LEVEL_MEDIUM;
    LevelNumber = 3;
    int frame = 1;
    // The nine events fall on frames 1 to 9, one each, and the limit of 20 leaves time for the
    // last to be handled.
    for (const SDL_Event &e : stays)
        At(frame++, e);
    harness::RunResult r = harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 20);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(LevelType, LEVEL_MEDIUM);
    EXPECT_EQ(LevelNumber, 3);
}

TEST_F(Congratulations, SelectAndEscapeReturnToTheTitleLeavingTheSetAlone)
{
    const SDL_Event backs[] = {ButtonPress(BUTTON_SELECT), KeyPress(SDLK_ESCAPE)};
    for (int type = LEVEL_TUTORIAL; type <= LEVEL_CUSTOM; type++) {
        for (const SDL_Event &e : backs) {
            LevelType = type;
            // Continuing would set this to 1, so 14 surviving shows that the way back is a
            // separate path.
            LevelNumber = 14;
            At(4, e);
            harness::RunResult r = harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 50);
            EXPECT_FALSE(r.timedOut);
            EXPECT_EQ(GameState, STATE_TITLE);
            EXPECT_EQ(LevelType, type);
            EXPECT_EQ(LevelNumber, 14);
        }
    }
    // Window closed.
    At(1, harness::QuitEvent());
    harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 50);
    EXPECT_EQ(GameState, STATE_QUIT);
}

TEST_F(Congratulations, TheBoardIsClearedOnEntry)
{
    ASSERT_NE(GameBoard, nullptr);
    // Leaves a tile and a source square behind, so that the cleared values 0 and -1 can only come
    // from the screen.
    GameBoard->tiles[3][4] = 7;
    GameBoard->sourceX = 3;
    GameBoard->sourceY = 4;
    harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 2);
    EXPECT_EQ(GameBoard->tiles[3][4], 0);
    EXPECT_EQ(GameBoard->sourceX, -1);
    EXPECT_EQ(GameBoard->sourceY, -1);
}

TEST_F(Congratulations, ThreePicturesPulseOutOfPhaseAroundTheirCentres)
{
    // Zoom factors of the first frames: a from 0.75, b from 0.8, c from 0.85,
    // each stepping 0.03 and turning back at 0.7 and 0.85.
    const double a[] = {0.72, 0.69, 0.72, 0.75, 0.78, 0.81, 0.84, 0.87, 0.84, 0.81, 0.78, 0.75, 0.72, 0.69};
    // The first frame already shows one step, so a begins at 0.72. A factor turns only once it has
    // reached or passed a limit: b goes 0.71, 0.68, 0.71 at the bottom and 0.83, 0.86, 0.83 at the
    // top, while c turns on 0.70 and 0.85 themselves.
    const double b[] = {0.77, 0.74, 0.71, 0.68, 0.71, 0.74, 0.77, 0.80, 0.83, 0.86, 0.83, 0.80, 0.77, 0.74};
    const double c[] = {0.82, 0.79, 0.76, 0.73, 0.70, 0.73, 0.76, 0.79, 0.82, 0.85, 0.82, 0.79, 0.76, 0.73};
    // Enough for each picture to turn at both ends; the last top turn, of b and c, shows in the
    // tenth frame.
    const int frames = 14;
    LevelType = LEVEL_HARD;
    harness::RunResult r = harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, frames, true);
    // Has to stop the test on a mismatch, as the loop below indexes captured by frame.
    ASSERT_EQ((int)r.captured.size(), frames);
    // The width is that of the unzoomed test picture, and centreY is the row its middle keeps at
    // every zoom.
    struct Picture {
        const char *name;
        SDL_Surface **global;
        int width, centreY;
        const double *factors;
    };
    const Picture pictures[] = {
        {"congratulations", &ImgCongratulations, 100, 86, a},
        {"you have finished the", &ImgYouHaveFinishedThe, 200, 120, b},
        {"hard levels", &ImgHardLevels, 160, 154, c},
    };
    for (int i = 0; i < frames; i++) {
        const harness::Frame &f = r.captured[i];
        EXPECT_EQ(f.At(0, 0), ColourOf(&ImgBack));
        for (const Picture &p : pictures) {
            // For the hard levels in the first frame this is 160 * 0.82 = 131.2, which puts the
            // left edge near 120 - 65.6 = 54.4. Whole pixels cannot match that exactly, hence the
            // tolerance of 1.
            const double expected = p.width * p.factors[i];
            ColourRun run = RunOf(f, p.centreY, ColourOf(p.global));
            EXPECT_NEAR(run.length, expected, 1.0) << p.name << " frame " << i;
            // Centred on x = 120: the left edge is 120 less half the width.
            EXPECT_NEAR(run.first, 120 - expected / 2, 1.0) << p.name << " frame " << i;
            // Only the zoomed picture, and at its height.
            int height = 0;
            // Column 120 runs through all three pictures, and their colours keep them apart. The
            // centres are 34 rows apart and no picture grows past about 17 rows, so none hides
            // another.
            for (int y = 0; y < f.height; y++)
                height += f.At(120, y) == ColourOf(p.global);
            EXPECT_NEAR(height, 20 * p.factors[i], 1.0) << p.name << " frame " << i;
        }
        // The finished set's picture is the hard one, not another.
        EXPECT_EQ(RunOf(f, 154, ColourOf(&ImgEasyLevels)).length, 0);
    }
}

TEST_F(Congratulations, EachFinishedSetShowsItsOwnName)
{
    // Indexed by level type, so the order has to follow the values from LEVEL_TUTORIAL, as 0, to
    // LEVEL_CUSTOM.
    SDL_Surface **names[] = {&ImgTutorialLevels, &ImgEasyLevels, &ImgMediumLevels, &ImgHardLevels,
                             &ImgCustomLevels};
    for (int type = LEVEL_TUTORIAL; type <= LEVEL_CUSTOM; type++) {
        LevelType = type;
        harness::RunResult r = harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 1, true);
        ASSERT_EQ(r.captured.size(), 1u);
        // The shared centre point lies inside the picture at any zoom, so one frame is enough and
        // its factor does not matter.
        EXPECT_EQ(r.captured[0].At(120, 154), ColourOf(names[type])) << "level type " << type;
    }
}

TEST_F(Congratulations, TheTextStandsAtTheTopRight)
{
    harness::RunResult r = harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 1, true);
    const harness::Frame &f = r.captured[0];
    const Uint32 back = ColourOf(&ImgBack);
    // Counts the pixels that differ from the background; both ends of each range are included.
    auto inked = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
                n += f.At(x, y) != back;
        return n;
    };
    // Text lines start at row 1 and are skip rows apart. With a skip of 10 the first line has rows
    // 1 to 10, the empty check covers 12 to 30, and the last line has 31 to 40.
    const int skip = TTF_FontLineSkip(SmallFont);
    EXPECT_GT(inked(243, 319, 1, skip), 20) << "Levels finished!";
    EXPECT_EQ(inked(243, 319, 1 + skip + 1, 1 + 3 * skip - 1), 0) << "two empty lines";
    EXPECT_GT(inked(243, 319, 1 + 3 * skip, 4 * skip), 20) << "Congratulations !";
    // Row 60 stays above the highest picture, whose top edge is near row 79 in this frame, so only
    // text could be counted here.
    EXPECT_EQ(inked(0, 242, 0, 60), 0) << "nothing left of the text";
}

TEST_F(Congratulations, APictureThatCannotBeZoomedIsLeftOut)
{
    SDL_Surface *kept = ImgCongratulations;
    ImgCongratulations = nullptr;  // zoomSurface gives nothing for it
    harness::RunResult r = harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 3, true);
    // Put back before the assertions, because a failed ASSERT leaves the test at once. PictureSwap
    // restores the loaded picture only if it finds its own one in the global.
    ImgCongratulations = kept;
    ASSERT_EQ(r.captured.size(), 3u);
    // The background shows where the missing picture would be centred, while the next picture is
    // still drawn: one failed zoom does not stop the rest.
    EXPECT_EQ(r.captured[2].At(120, 86), ColourOf(&ImgBack));
    EXPECT_EQ(r.captured[2].At(120, 120), ColourOf(&ImgYouHaveFinishedThe));
}

TEST_F(Congratulations, APressAlreadyWaitingStillShowsTheFirstFrame)
{
    // This screen shows each frame before it reads the presses, so even a
    // press waiting on entry leaves its first frame seen, and no frame is
    // shown after the press that ends it (the menus read first, then show
    // one more frame).
    LevelType = LEVEL_EASY;
    At(0, ButtonPress(BUTTON_A));
    harness::RunResult r = harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 50, true);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(GameState, STATE_LEVEL_SELECT);
    // Exactly one frame must exist before captured[0] is read.
    ASSERT_EQ(r.frames, 1);
    EXPECT_GT(RunOf(r.captured[0], 154, ColourOf(&ImgEasyLevels)).length, 0);

    // The first press moved the set on to LEVEL_MEDIUM, so the second run needs its own start.
    LevelType = LEVEL_EASY;
    At(2, ButtonPress(BUTTON_A));
    r = harness::RunScreen(CongratulationsScreen, STATE_CONGRATULATIONS, 50, true);
    EXPECT_EQ(r.frames, 2) << "the press reaches the queue after frame 2 is shown, and ends it";
}
