// The level selector: entering a set (and its two ends), stepping through the
// levels, random levels, starting or refusing a level, the controls, the
// music and the frame it draws.
#include "play_fixtures.h"
#include "platform/input.h"

#include <stdlib.h>

namespace {

using namespace playtest;
using harness::At;
using harness::RunScreen;

class LevelSelect : public GameTest {
protected:
    // Three easy rotating levels, told apart by their tiles.
    void WriteThreeEasyLevels()
    {
        WriteLevel(GAME_ROTATING, "easy", 1, Level(1));
        WriteLevel(GAME_ROTATING, "easy", 2, Level(2));
        WriteLevel(GAME_ROTATING, "easy", 3, Level(3));
    }
    static Cells Level(int n)
    {
        Cells cells = RotatingLevel();
        cells[{n, 7}] = CROSS;
        return cells;
    }
    harness::RunResult Run(int maxFrames, bool capture = false)
    {
        return RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, maxFrames, capture);
    }
};

TEST_F(LevelSelect, SetWithoutLevelsGoesToTheNoticeWithoutDrawing)
{
    Start();
    harness::SoundRecorder sounds;
    Choose(GAME_SLIDING, LEVEL_HARD, 1);
    Progress[GAME_SLIDING][LEVEL_HARD] = 1;
    harness::RunResult r = Run(10);
    EXPECT_EQ(STATE_NO_LEVELS, GameState);
    EXPECT_EQ(0, r.frames);
    EXPECT_EQ(1, Progress[GAME_SLIDING][LEVEL_HARD]);
    EXPECT_TRUE(sounds.calls().empty()) << "no music check on the way out";
}

TEST_F(LevelSelect, EndOfASetLowersTheProgressOnceAndCongratulates)
{
    WriteThreeEasyLevels();
    Start();
    harness::SoundRecorder sounds;
    // Solving level 3, the last, raised the progress to 4.
    Progress[GAME_ROTATING][LEVEL_EASY] = 4;
    Choose(GAME_ROTATING, LEVEL_EASY, 4);
    harness::RunResult r = Run(10);
    EXPECT_EQ(STATE_CONGRATULATIONS, GameState);
    EXPECT_EQ(0, r.frames);
    EXPECT_EQ(3, Progress[GAME_ROTATING][LEVEL_EASY]);
    EXPECT_EQ(4, LevelNumber);
    EXPECT_TRUE(sounds.calls().empty());
    // Only that set's entry moved.
    EXPECT_EQ(1, Progress[GAME_ROTATING][LEVEL_TUTORIAL]);
    EXPECT_EQ(1, Progress[GAME_SLIDING][LEVEL_EASY]);
}

TEST_F(LevelSelect, EndOfTheCustomSetLeavesEveryProgressAlone)
{
    WriteLevel(GAME_SLIDING, "custom", 1, SlidingLevel());
    Start();
    Choose(GAME_SLIDING, LEVEL_CUSTOM, 2);
    harness::RunResult r = Run(10);
    EXPECT_EQ(STATE_CONGRATULATIONS, GameState);
    EXPECT_EQ(0, r.frames);
    for (auto &perGame : Progress)
        for (int p : perGame)
            EXPECT_EQ(1, p);
}

TEST_F(LevelSelect, EntryLoadsTheLevelOfLevelNumber)
{
    WriteThreeEasyLevels();
    Start();
    Progress[GAME_ROTATING][LEVEL_EASY] = 3;
    Choose(GAME_ROTATING, LEVEL_EASY, 2);
    harness::RunResult r = Run(3);
    EXPECT_TRUE(r.timedOut);
    EXPECT_TRUE(BoardHolds(Level(2)));
}

TEST_F(LevelSelect, LeftAndRightStepThroughTheFilesOnly)
{
    WriteThreeEasyLevels();
    Start();
    harness::SoundRecorder sounds;
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    // Frame by frame: the event, then the level number and board after it,
    // and whether the menu sound played.
    struct Step {
        SDL_Event event;
        int level;
        bool sound;
    } steps[] = {
        {Button(BUTTON_LEFT), 1, false},  // nothing below level 1
        {Key(SDLK_LEFT), 1, false},
        {Button(BUTTON_RIGHT), 2, true},
        {Key(SDLK_RIGHT), 3, true},
        {Button(BUTTON_RIGHT), 3, false},  // no level 4: undone silently
        {Key(SDLK_RIGHT), 3, false},
        {Button(BUTTON_UP_LEFT), 3, false},  // down and the diagonals do nothing here
        {Button(BUTTON_DOWN), 3, false},
        {Key(SDLK_UP), 3, false},
        {Button(BUTTON_LEFT), 2, true},
        {Key(SDLK_LEFT), 1, true},
    };
    const int count = sizeof steps / sizeof steps[0];
    for (int i = 0; i < count; i++)
        At(i + 1, steps[i].event);
    std::vector<int> levels;
    std::vector<bool> boards, played;
    harness::OnFrame([&](int frame) {
        if (frame == 0)
            sounds.Clear();  // the music check before the first frame
        if (frame < 1)
            return;
        levels.push_back(LevelNumber);
        boards.push_back(BoardHolds(Level(LevelNumber)));
        played.push_back(sounds.Count("PlayChannel", SOUND_MENU) > 0);
        sounds.Clear();
    });
    Run(count + 1);
    ASSERT_EQ((size_t)count, levels.size());
    for (int i = 0; i < count; i++) {
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(steps[i].level, levels[i]);
        EXPECT_TRUE(boards[i]);
        EXPECT_EQ(steps[i].sound, played[i]);
    }
    EXPECT_EQ(STATE_QUIT, GameState);  // only the harness's time-out ended it
}

TEST_F(LevelSelect, PreviousLevelWhoseFileIsGoneKeepsTheBoard)
{
    WriteThreeEasyLevels();
    Start();
    Progress[GAME_ROTATING][LEVEL_EASY] = 3;
    Choose(GAME_ROTATING, LEVEL_EASY, 3);
    dir.Remove(LevelPath(GAME_ROTATING, "easy", 2));
    At(1, Button(BUTTON_LEFT));
    Run(3);
    EXPECT_EQ(2, LevelNumber);
    EXPECT_TRUE(BoardHolds(Level(3)));
}

TEST_F(LevelSelect, EveryPlayButtonStartsAnOpenLevel)
{
    WriteThreeEasyLevels();
    Start();
    const SDL_Event presses[] = {Button(BUTTON_START), Button(BUTTON_A), Button(BUTTON_B), Button(BUTTON_Y),
                                 Button(BUTTON_X),     Key(SDLK_RETURN),  Key(SDLK_SPACE)};
    for (const SDL_Event &press : presses) {
        SCOPED_TRACE(press.type == SDL_KEYDOWN ? "key " + std::to_string(press.key.keysym.sym)
                                               : "button " + std::to_string(press.jbutton.button));
        Progress[GAME_ROTATING][LEVEL_EASY] = 2;
        Choose(GAME_ROTATING, LEVEL_EASY, 2);
        harness::SoundRecorder sounds;
        At(2, press);
        harness::RunResult r = Run(10);
        EXPECT_EQ(STATE_GAME, GameState);
        EXPECT_EQ(3, r.frames) << "the frame of the press is still shown";
        EXPECT_EQ(2, LevelNumber);
        EXPECT_TRUE(BoardHolds(Level(2)));
        // The select sound, then the title music fading out.
        const std::vector<std::string> texts = sounds.Texts();
        std::vector<std::string> tail(texts.end() - std::min<size_t>(2, texts.size()), texts.end());
        EXPECT_EQ((std::vector<std::string>{"PlayChannel:" + std::to_string(SOUND_SELECT), "FadeOutMusic:-1"}),
                  tail);
    }
}

TEST_F(LevelSelect, LockedLevelOnlySoundsTheError)
{
    WriteThreeEasyLevels();
    Start();
    Progress[GAME_ROTATING][LEVEL_EASY] = 2;
    Choose(GAME_ROTATING, LEVEL_EASY, 3);
    harness::SoundRecorder sounds;
    At(1, Button(BUTTON_START));
    At(2, Key(SDLK_RETURN));
    harness::RunResult r = Run(5);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(3, LevelNumber);
    EXPECT_EQ(2, sounds.Count("PlayChannel", SOUND_ERROR));
    EXPECT_EQ(0, sounds.Count("PlayChannel", SOUND_SELECT));
    EXPECT_EQ(0, sounds.Count("FadeOutMusic", -1));
}

TEST_F(LevelSelect, CustomLevelsAreNeverLocked)
{
    WriteLevel(GAME_ROTATING, "custom", 1, RotatingLevel());
    WriteLevel(GAME_ROTATING, "custom", 2, SolvedPlus());
    Start();
    Choose(GAME_ROTATING, LEVEL_CUSTOM, 1);
    At(1, Button(BUTTON_RIGHT));
    At(2, Button(BUTTON_A));
    Run(10);
    EXPECT_EQ(STATE_GAME, GameState);
    EXPECT_EQ(2, LevelNumber);
    EXPECT_TRUE(BoardHolds(SolvedPlus()));
}

TEST_F(LevelSelect, SelectAndEscapeGoBackToTheLevelTypeMenuAndQuitQuits)
{
    WriteThreeEasyLevels();
    Start();
    struct Case {
        SDL_Event event;
        int state;
    } cases[] = {
        {Button(BUTTON_SELECT), STATE_LEVEL_TYPE_MENU},
        {Key(SDLK_ESCAPE), STATE_LEVEL_TYPE_MENU},
        {harness::QuitEvent(), STATE_QUIT},
    };
    for (const Case &c : cases) {
        Choose(GAME_ROTATING, LEVEL_EASY, 1);
        At(1, c.event);
        harness::RunResult r = Run(10);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(c.state, GameState);
        EXPECT_EQ(2, r.frames);
    }
}

TEST_F(LevelSelect, VolumeButtonsAndKeys)
{
    WriteThreeEasyLevels();
    Start();
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    Volume = 64;
    At(1, Button(BUTTON_VOL_DOWN));
    At(1, Key(SDLK_KP_MINUS));
    At(2, Button(BUTTON_VOL_UP));
    std::vector<int> volumes;
    harness::OnFrame([&](int) { volumes.push_back(Volume); });
    Run(4);
    EXPECT_EQ((std::vector<int>{64, 48, 56, 56}), volumes);
    At(1, Key(SDLK_KP_PLUS));
    Run(3);
    EXPECT_EQ(64, Volume);
    EXPECT_EQ(1, LevelNumber);
}

// A volume or skin change shows a note over the picture for a second (a
// bar, the skin's name), then the frame is the plain one again; a screen
// where nothing changed never shows one.
TEST_F(LevelSelect, VolumeAndSkinChangesShowABriefNote)
{
    WriteThreeEasyLevels();
    Start();
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    Volume = 64;
    At(16, Button(BUTTON_VOL_UP));
    At(100, Button(BUTTON_L));   // the next skin and back again: the default one
    At(100, Button(BUTTON_R));
    harness::RunResult r = Run(180, true);
    ASSERT_EQ(180u, r.captured.size());
    const harness::Frame &plain = r.captured[15];
    const int noteArea = DiffCount(plain, r.captured[16]);
    EXPECT_GT(noteArea, 1000) << "the volume's note";
    EXPECT_EQ(noteArea, DiffCount(plain, r.captured[16], 80, 4, 240, 24)) << "only over its strip";
    EXPECT_EQ(noteArea, DiffCount(plain, r.captured[70])) << "still shown within the second";
    EXPECT_EQ(0, DiffCount(plain, r.captured[90])) << "gone after it";
    // Frames 100 and 101 are the two switches' loading banners.
    EXPECT_GT(DiffCount(plain, r.captured[102], 80, 4, 240, 24), 1000) << "the skin's note";
    EXPECT_EQ(0, DiffCount(plain, r.captured[102], 0, 24, 320, 240)) << "the default skin's picture under it";
    EXPECT_GT(DiffCount(r.captured[16], r.captured[102], 80, 4, 240, 24), 100) << "a name, not a bar";
    EXPECT_EQ(0, DiffCount(plain, r.captured[179]));
    KeepFrame(r.captured[16], "note-volume");
    KeepFrame(r.captured[102], "note-skin");
}

TEST_F(LevelSelect, RandomLevelTypesMakeANewLevelOnEveryStep)
{
    Start();
    srand(7);
    harness::SoundRecorder sounds;
    Choose(GAME_SLIDING, LEVEL_RANDOM_MEDIUM, 1);
    std::vector<std::vector<int>> boards;
    harness::OnFrame([&](int) {
        boards.emplace_back(&GameBoard->tiles[0][0], &GameBoard->tiles[0][0] + BOARD_SIZE * BOARD_SIZE);
    });
    At(1, Button(BUTTON_LEFT));
    At(2, Key(SDLK_RIGHT));
    At(3, Button(BUTTON_UP));
    Run(5);
    ASSERT_EQ(5u, boards.size());
    EXPECT_NE(boards[0], boards[1]);
    EXPECT_NE(boards[1], boards[2]);
    EXPECT_EQ(boards[2], boards[3]);
    EXPECT_EQ(1, LevelNumber) << "random levels keep the number the menu set";
    EXPECT_EQ(2, sounds.Count("PlayChannel", SOUND_MENU));
    // Sizes 5 or 6 for medium sliding levels, centred.
    int width = GameBoard->maxX - GameBoard->minX + 1;
    EXPECT_TRUE(width == 5 || width == 6) << width;

    // Every entry makes a new one too, and random levels always play.
    std::vector<int> before(&GameBoard->tiles[0][0], &GameBoard->tiles[0][0] + BOARD_SIZE * BOARD_SIZE);
    harness::OnFrame(nullptr);
    At(1, Button(BUTTON_B));
    Run(5);
    EXPECT_EQ(STATE_GAME, GameState);
    std::vector<int> after(&GameBoard->tiles[0][0], &GameBoard->tiles[0][0] + BOARD_SIZE * BOARD_SIZE);
    EXPECT_NE(before, after);
}

TEST_F(LevelSelect, TitleMusicBeforeTheFirstFrameAndAfterEveryFrame)
{
    WriteThreeEasyLevels();
    Start();
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    if (Mix_PlayingMusic())
        Mix_HaltMusic();
    harness::SoundRecorder sounds;
    std::vector<int> startsSeen;
    harness::OnFrame([&](int frame) {
        startsSeen.push_back(sounds.Count("PlayMusic", MUSIC_TITLE));
        if (frame == 3)
            Mix_HaltMusic();  // the track has ended
    });
    Run(6);
    // Started before frame 0, playing through frames 1 to 3, started again
    // right after the frame on which it stopped.
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 2, 2}), startsSeen);
}

TEST_F(LevelSelect, SilentWithoutTheAudioDevice)
{
    WriteThreeEasyLevels();
    Start();
    SoundOn = 0;
    harness::SoundRecorder sounds;
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    Progress[GAME_ROTATING][LEVEL_EASY] = 2;
    At(1, Button(BUTTON_RIGHT));
    At(2, Button(BUTTON_RIGHT));  // locked level 3: error sound when there is sound
    At(3, Button(BUTTON_START));
    At(4, Button(BUTTON_LEFT));
    At(5, Button(BUTTON_START));
    Run(10);
    EXPECT_EQ(STATE_GAME, GameState);
    EXPECT_EQ(2, LevelNumber);
    EXPECT_TRUE(sounds.calls().empty());
    SoundOn = 1;
}

// The whole frame: background, preview with water, panel text and, in the
// sliding game types, the arrows with the one at (0, 0) highlighted.
TEST_F(LevelSelect, FrameShowsThePreviewThePanelAndTheArrows)
{
    WriteLevel(GAME_ROTATING, "tutorial", 1, RotatingLevel());
    WriteLevel(GAME_SLIDING, "easy", 1, SlidingLevel());
    WriteLevel(GAME_SLIDING_ROTATING, "custom", 1, SlideRotateLevel());
    Start();
    struct Case {
        int gameType, levelType;
        bool arrows;
    } cases[] = {
        {GAME_ROTATING, LEVEL_TUTORIAL, false},
        {GAME_SLIDING, LEVEL_EASY, true},
        {GAME_SLIDING_ROTATING, LEVEL_CUSTOM, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(GameDir(c.gameType));
        Choose(c.gameType, c.levelType, 1);
        harness::RunResult r = Run(16, true);
        ASSERT_EQ(16u, r.captured.size());
        std::string panel = LevelSelectPanel(SetLevelFacts(c.gameType, c.levelType, 1), HintsFor(LastInputDevice()));
        harness::Frame expected = ComposeSelectFrame(panel, c.arrows);
        EXPECT_EQ(0, DiffCount(expected, r.captured[15]));
        // The panel against the text drawn on the bare background.
        EXPECT_EQ(0, DiffCount(ComposeBackWithText(panel), r.captured[15], PANEL_X, 0, 320, 240));
        KeepFrame(r.captured[15], std::string("select-") + GameDir(c.gameType));
    }
}

// A sliding level whose play area starts in column 0, row 1: the arrow above
// its first column lies on (0, 0), the cursor cell the preview passes.
TEST_F(LevelSelect, PreviewHighlightsTheArrowOnTheTopLeftCell)
{
    WriteLevel(GAME_SLIDING, "medium", 1, {{{0, 1}, END_RIGHT}, {{1, 1}, SOURCE_STRAIGHT_SIDE}, {{2, 1}, END_LEFT}});
    Start();
    Choose(GAME_SLIDING, LEVEL_MEDIUM, 1);
    harness::RunResult r = Run(16, true);
    ASSERT_EQ(16u, r.captured.size());
    std::string panel = LevelSelectPanel(SetLevelFacts(GAME_SLIDING, LEVEL_MEDIUM, 1), HintsFor(LastInputDevice()));
    EXPECT_EQ(0, DiffCount(ComposeSelectFrame(panel, true), r.captured[15]));
    EXPECT_GT(DiffCount(ComposeSelectFrame(panel, true, 5, 5), r.captured[15], 0, 0, 24, 24), 0)
        << "the arrow on (0, 0) is the highlighted one";
    KeepFrame(r.captured[15], "select-corner-arrow");
}

// L and R switch the skin in the selector too; the next frame shows the new
// background under the same panel text.
TEST_F(LevelSelect, SkinSwitchRedrawsWithTheNewPictures)
{
    WriteFlatSkin(dir, "plain", {{"back.png", 0x203040}}, "");
    WriteThreeEasyLevels();
    Start();
    ASSERT_EQ(1, SkinCount);
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    At(16, Button(BUTTON_L));
    At(90, Key(SDLK_PAGEDOWN));
    // Each switch presents its loading banner first (frames 16 and 90), then
    // names the skin for a second; the frames compared come after that.
    std::string panel = LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 1), HintsFor(LastInputDevice()));
    std::vector<harness::Frame> frames;
    std::vector<int> skins, mismatches;
    harness::OnFrame([&](int frame) {
        skins.push_back(SkinIndex);
        if (frame == 15 || frame == 89 || frame == 163) {
            frames.push_back(harness::CaptureBuffer());
            // The page-down key brings the keyboard's words onto the panel.
            panel = LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 1), HintsFor(LastInputDevice()));
            mismatches.push_back(DiffCount(ComposeSelectFrame(panel, false), frames.back()));
        }
    });
    Run(164);
    ASSERT_EQ(3u, frames.size());
    EXPECT_EQ(-1, skins[15]);
    EXPECT_EQ(0, skins[89]);
    EXPECT_EQ(-1, skins[163]);
    EXPECT_EQ((std::vector<int>{0, 0, 0}), mismatches);
    EXPECT_GT(DiffCount(frames[0], frames[1]), 10000) << "a new background";
    EXPECT_EQ(0, DiffCount(frames[0], frames[2], 0, 0, 243, 240)) << "the default skin again";
    EXPECT_EQ(1, LevelNumber);
}

TEST_F(LevelSelect, PanelFollowsTheLockAsThePlayerSteps)
{
    WriteThreeEasyLevels();
    Start();
    Progress[GAME_ROTATING][LEVEL_EASY] = 2;
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    At(16, Button(BUTTON_RIGHT));
    At(17, Button(BUTTON_RIGHT));
    harness::RunResult r = Run(18, true);
    ASSERT_EQ(18u, r.captured.size());
    const int panelX = PANEL_X;
    EXPECT_EQ(0, DiffCount(ComposeBackWithText(LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 2), HintsFor(LastInputDevice()))), r.captured[16],
                           panelX, 0, 320, 240));
    harness::Frame locked = ComposeBackWithText(LevelSelectPanel(SetLevelFacts(GAME_ROTATING, LEVEL_EASY, 3), HintsFor(LastInputDevice())));
    EXPECT_EQ(0, DiffCount(locked, r.captured[17], panelX, 0, 320, 240));
    EXPECT_GT(DiffCount(locked, r.captured[16], panelX, 0, 320, 240), 0);
    KeepFrame(r.captured[17], "select-locked");
}

}  // namespace
