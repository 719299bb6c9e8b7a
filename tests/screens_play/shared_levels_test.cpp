// Levels that travel: a random level's code on the selector's and the play
// screen's panels, the daily puzzle (D in a random set's selector), the
// level the command line asks for, and a solved daily's record and share line.
#include "play_fixtures.h"

#include <stdlib.h>

#include "app/game.h"
#include "app/records.h"
#include "app/shared_levels.h"
#include "platform/input.h"
#include "puzzle/code_board.h"
#include "puzzle/daily_code.h"
#include "puzzle/daily_date.h"
#include "puzzle/hint.h"
#include "puzzle/moves_list.h"
#include "puzzle/random_par.h"
#include "screens/level_progress.h"

namespace {

using namespace playtest;
using harness::At;
using harness::RunScreen;

const LevelCode kCode = {GAME_SLIDING, 5, 4242};

Board BoardOf(const LevelCode &code)
{
    MadeLevel made;
    MakeLevelFromCode(code, &made);
    return made.board;
}

bool BoardIs(const LevelCode &code)
{
    const Board expected = BoardOf(code);
    return memcmp(expected.tiles, GameBoard->tiles, sizeof expected.tiles) == 0;
}

std::string Par(const LevelCode &code)
{
    return RandomParText(RandomLevelPar(code));
}

class SharedLevels : public GameTest {
protected:
    void TearDown() override
    {
        ForgetBoardCode();
        GameTest::TearDown();
    }
};

}  // namespace

TEST(SharedLevelPanels, TheCodeGoesUnderTheNumberAndTheParIsAtMost)
{
    harness::RunDir dir;
    dir.Remove("levels/par.dat");
    LoadRecords();
    const std::string code = LevelCodeText(kCode);
    EXPECT_EQ("Level Selector\n\nGame Type:\nSliding\n\nLevel Type:\nRandom Medium\n\nLevel Number:\n1\n" + code +
                  "\n\n\n\nPar: " + Par(kCode) + "\n\nSelect new with:\nLeft or Right\n\nTo Play:\nPress Button",
              LevelSelectPanel(GAME_SLIDING, LEVEL_RANDOM_MEDIUM, 1, HINTS_HANDHELD, &kCode));
    EXPECT_EQ("Game Type:\nSliding\n\nLevel Type:\nRandom Medium\n\nLevel Number:\n1\n" + code +
                  "\nSlides:\n12\n\n\n\n\n\nSelect with:\nJoystick\n\nTo Slide:\nPress Button",
              PlayPanel(GAME_SLIDING, LEVEL_RANDOM_MEDIUM, 1, 12, HINTS_HANDHELD, &kCode));
    EXPECT_EQ("Game Type:\nSliding\n\nLevel Type:\nRandom Medium\n\nLevel Number:\n1\n" + code +
                  "\nLevel Completed\n\nMoves: 61\nPar: " + Par(kCode),
              LevelCompletedPanel(GAME_SLIDING, LEVEL_RANDOM_MEDIUM, 1, 61, -1, -1, false, 0, &kCode));
    // A daily: its day for a number, the share line cut into panel lines.
    const DailyDate day = {2026, 12, 18};
    const LevelCode daily = DailyLevelCode(GAME_SLIDING_ROTATING, day);
    const std::string dailyCode = LevelCodeText(daily);
    EXPECT_EQ("Game Type:\nSlide & Rotate\n\nLevel Type:\nDaily\n\nLevel Number:\n2026-12-18\n" + dailyCode +
                  "\nSlides + Turns:\n3\n\n\n\n\n\nSelect with:\nJoystick\n\nTo Slide/Rotate:\nPress Button",
              PlayPanel(GAME_SLIDING_ROTATING, LEVEL_RANDOM_HARD, 1, 3, HINTS_HANDHELD, &daily, &day));
    EXPECT_EQ("Game Type:\nSlide & Rotate\n\nLevel Type:\nDaily\n\nLevel Number:\n2026-12-18\n" + dailyCode +
                  "\nLevel Completed\n\nPlumbix daily\n2026-12-18\nSlide & Rotate\n64 moves\n(par " + Par(daily) +
                  ")\nBest: 60",
              LevelCompletedPanel(GAME_SLIDING_ROTATING, LEVEL_RANDOM_HARD, 1, 64, 60, -1, false, 0, &daily, &day,
                                  ShareLine(daily, &day, 64, RandomLevelPar(daily))));
    // A level from a file shows no code, whatever was given.
    EXPECT_EQ(PlayPanel(GAME_SLIDING, LEVEL_EASY, 3, 1), PlayPanel(GAME_SLIDING, LEVEL_EASY, 3, 1, HINTS_HANDHELD, &kCode));
    EXPECT_EQ(LevelSelectPanel(GAME_SLIDING, LEVEL_EASY, 3),
              LevelSelectPanel(GAME_SLIDING, LEVEL_EASY, 3, HINTS_HANDHELD, &kCode, &day));
}

TEST_F(SharedLevels, TheSelectorShowsTheCodeOfItsRandomLevelAndDOpensTodaysDaily)
{
    Start();
    srand(11);
    Choose(GAME_ROTATING, LEVEL_RANDOM_EASY, 1);
    std::vector<LevelCode> codes;
    std::vector<bool> boardsMatch;
    harness::OnFrame([&](int) {
        codes.push_back(BoardCode);
        boardsMatch.push_back(BoardIs(BoardCode));
    });
    At(1, harness::KeyPress(SDLK_RIGHT));
    At(3, harness::KeyPress(SDLK_d));
    // Past the fade-in, to compare the last frame.
    harness::RunResult r = RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 20, true);
    ASSERT_EQ(20u, codes.size());
    for (size_t i = 0; i < codes.size(); i++) {
        ASSERT_TRUE(ValidLevelCode(codes[i])) << i;
        EXPECT_TRUE(boardsMatch[i]) << "the board is its code's, frame " << i;
    }
    EXPECT_NE(codes[0].seed, codes[2].seed) << "a step makes a new level with a new code";
    const DailyDate today = Today();
    const LevelCode daily = DailyLevelCode(GAME_ROTATING, today);
    EXPECT_EQ(LevelCodeText(codes[4]), LevelCodeText(daily));
    EXPECT_EQ(LevelCodeText(codes[19]), LevelCodeText(daily));
    EXPECT_TRUE(BoardIsDaily);
    EXPECT_EQ(DailyDateText(BoardDailyDate), DailyDateText(today));
    EXPECT_EQ(GameType, GAME_ROTATING);
    // The frame shows the daily's panel.
    const std::string panel = LevelSelectPanel(GameType, LevelType, LevelNumber, HINTS_KEYBOARD, &daily, &today);
    EXPECT_NE(panel.find("Daily\n\nLevel Number:\n" + DailyDateText(today) + "\n" + LevelCodeText(daily)),
              std::string::npos)
        << panel;
    KeepFrame(r.captured.back(), "select-daily");
    EXPECT_EQ(0, DiffCount(r.captured.back(), ComposeSelectFrame(panel, false)));
}

TEST_F(SharedLevels, DInASetFromFilesDoesNothing)
{
    WriteLevel(GAME_ROTATING, "easy", 1, RotatingLevel());
    Start();
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    At(1, harness::KeyPress(SDLK_d));
    RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 3);
    EXPECT_FALSE(BoardIsDaily);
    EXPECT_EQ(BoardCode.gameType, -1);
    EXPECT_TRUE(BoardHolds(RotatingLevel()));
}

TEST_F(SharedLevels, PlayArgumentsOpenTheirLevelStraightInPlay)
{
    Start();
    struct Case {
        std::string argument;
        LevelCode code;
        bool daily;
    };
    const DailyDate today = Today();
    const Case cases[] = {
        {LevelCodeText(kCode), kCode, false},
        {"daily-both", DailyLevelCode(GAME_SLIDING_ROTATING, today), true},
        {"daily-rotating-2026-12-14", DailyLevelCode(GAME_ROTATING, {2026, 12, 14}), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.argument);
        GameState = STATE_TITLE;
        PlayRequest request;
        std::string why;
        ASSERT_TRUE(ReadPlayArgument(c.argument, &request, &why)) << why;
        OpenPlayRequest(request);
        EXPECT_EQ(GameState, STATE_GAME);
        EXPECT_EQ(GameType, c.code.gameType);
        EXPECT_EQ(LevelType, RandomLevelTypeOfSide(c.code.gameType, c.code.side));
        EXPECT_EQ(LevelCodeText(BoardCode), LevelCodeText(c.code));
        EXPECT_EQ(BoardIsDaily, c.daily);
        // The play screen shows that board and its code.
        harness::RunResult r = RunScreen(PlayScreen, STATE_GAME, 18, true);
        EXPECT_TRUE(BoardIs(c.code));
        KeepFrame(r.captured.back(), "play-" + c.argument);
        const std::string panel = PlayPanel(GameType, LevelType, 1, 0, HINTS_HANDHELD, &BoardCode,
                                            BoardIsDaily ? &BoardDailyDate : nullptr);
        EXPECT_NE(panel.find(LevelCodeText(c.code)), std::string::npos);
        EXPECT_EQ(0, DiffCount(r.captured.back(), ComposePlayFrame(panel, 0, 0, GameTypeSlides(GameType)),
                               PANEL_X, 0, 320, 240))
            << "the panel with the code";
    }
}

TEST_F(SharedLevels, ADailySolvedKeepsItsLineBesideTheOthers)
{
    dir.Write("records.dat", "rotating/easy/1=9\ndaily/sliding/2026-12-01=40\n");
    Start();
    const DailyDate day = {2026, 12, 18};
    ASSERT_TRUE(PutCodeOnBoard(DailyLevelCode(GAME_SLIDING, day), &day));
    EarnSolvedLevel(33);
    EXPECT_EQ(SolvedRecord, RECORD_FIRST);
    KeepSolvedLevel();
    TakeSolvedLevel();
    EXPECT_EQ("rotating/easy/1=9\ndaily/sliding/2026-12-01=40\ndaily/sliding/2026-12-18=33\n", dir.Read("records.dat"));
    EXPECT_EQ(DailyRecordFor(GAME_SLIDING, day), 33);
    EXPECT_EQ(LastDailyRecordGameType(), GAME_SLIDING);
    // Another copy wrote a better one meanwhile: the save keeps the fewer moves.
    dir.Write("records.dat", "daily/sliding/2026-12-18=30\nsliding/hard/2=12\n");
    ASSERT_TRUE(PutCodeOnBoard(DailyLevelCode(GAME_ROTATING, day), &day));
    EarnSolvedLevel(21);
    KeepSolvedLevel();
    EXPECT_EQ("daily/sliding/2026-12-18=30\nsliding/hard/2=12\nrotating/easy/1=9\ndaily/sliding/2026-12-01=40\n"
              "daily/rotating/2026-12-18=21\n",
              dir.Read("records.dat"));
    // A random level that is no daily keeps nothing.
    ForgetBoardCode();
    Choose(GAME_ROTATING, LEVEL_RANDOM_EASY, 1);
    PutNewRandomLevelOnBoard();
    EarnSolvedLevel(5);
    EXPECT_EQ(SolvedRecord, RECORD_NONE);
}

TEST(PlayCommandLine, ACodeThatNamesNoLevelIsNamedAndTheGameNeverStarts)
{
    harness::RunDir dir;
    struct Case {
        std::vector<std::string> args;
        const char *line;
    };
    const Case cases[] = {
        {{"--play", "R6-0000-01X"},
         "plumbix: \"R6-0000-01X\" is no level code: its check character does not match: a character is mistyped\n"},
        {{"--play=daily-spiral"},
         "plumbix: \"daily-spiral\" is no level code: a daily is daily, daily-rotating, daily-sliding or daily-both, "
         "with -YYYY-MM-DD for a past day\n"},
        {{"--play"}, "plumbix: --play needs a level code or daily\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<char *> argv = {(char *)"plumbix"};
        for (const std::string &a : c.args)
            argv.push_back((char *)a.c_str());
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int status = GameMain((int)argv.size(), argv.data());
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, EXIT_FAILURE);
        EXPECT_EQ(err, c.line);
        EXPECT_EQ(out, "") << "nothing started";
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
        EXPECT_FALSE(dir.Exists("settings.dat"));
    }
}

TEST_F(SharedLevels, DailyAloneTakesTheGameTypeOfTheNewestDaily)
{
    Start();
    struct Case {
        const char *records;
        int gameType;
    };
    const Case cases[] = {
        {"", GAME_ROTATING},
        {"sliding/easy/1=4\n", GAME_ROTATING},
        {"daily/sliding/2026-12-01=9\ndaily/slidingrotating/2026-11-30=3\n", GAME_SLIDING},
        {"daily/sliding/2026-12-01=9\ndaily/slidingrotating/2026-12-02=3\nrotating/easy/1=2\n", GAME_SLIDING_ROTATING},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.records);
        dir.Write("records.dat", c.records);
        LoadRecords();
        EXPECT_EQ(LastDailyRecordGameType(), c.gameType);
        PlayRequest request;
        std::string why;
        ASSERT_TRUE(ReadPlayArgument("daily", &request, &why)) << why;
        EXPECT_EQ(request.code.gameType, c.gameType);
        EXPECT_TRUE(request.daily);
    }
}

// A step in a random set: one number of the C library's own for the new
// level's seed (rand(), seeded at start-up), and the level of that seed's
// code on the board with its scramble. A set from files draws no number.
TEST_F(SharedLevels, ANewRandomLevelTakesItsSeedFromRandAndKeepsItsScramble)
{
    Start();
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        for (int l = LEVEL_RANDOM_EASY; l <= LEVEL_RANDOM_HARD; l++) {
            SCOPED_TRACE(testing::Message() << "game " << g << " set " << l);
            Choose(g, l, 1);
            srand(100 + g * 10 + l);
            PutNewRandomLevelOnBoard();
            const int hostNext = rand();
            srand(100 + g * 10 + l);
            const LevelCode expected = RandomLevelCode(g, l, (uint32_t)rand() % LEVEL_SEED_LIMIT);
            EXPECT_EQ(hostNext, rand()) << "one number drawn";
            EXPECT_EQ(LevelCodeText(BoardCode), LevelCodeText(expected));
            EXPECT_FALSE(BoardIsDaily);
            MadeLevel made;
            ASSERT_TRUE(MakeLevelFromCode(expected, &made));
            EXPECT_TRUE(BoardIs(expected));
            EXPECT_EQ(BoardScramble, made.scramble);
            EXPECT_TRUE(MovesSolve(*GameBoard, UndoScramble(*GameBoard, BoardScramble)));
        }
    }
    // A code put on the board brings its own scramble.
    const DailyDate day = {2026, 12, 18};
    ASSERT_TRUE(PutCodeOnBoard(DailyLevelCode(GAME_SLIDING, day), &day));
    MadeLevel daily;
    ASSERT_TRUE(MakeLevelFromCode(DailyLevelCode(GAME_SLIDING, day), &daily));
    EXPECT_EQ(BoardScramble, daily.scramble);
    // A set from files: no code, no number drawn.
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    srand(5);
    PutNewRandomLevelOnBoard();
    const int hostNext = rand();
    srand(5);
    EXPECT_EQ(hostNext, rand()) << "no seed drawn";
    EXPECT_EQ(BoardCode.gameType, -1);
}

// The par the panels and the share line show is searched once per code and
// is the model's own for that code.
TEST_F(SharedLevels, TheBoardsParIsItsCodesPar)
{
    Start();
    EXPECT_EQ(BoardPar().moves, -1) << "no code on the board";
    const LevelCode codes[] = {kCode, DailyLevelCode(GAME_ROTATING, {2026, 12, 18})};
    for (const LevelCode &code : codes) {
        SCOPED_TRACE(LevelCodeText(code));
        ASSERT_TRUE(PutCodeOnBoard(code, nullptr));
        const RandomPar par = RandomLevelPar(code);
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(BoardPar().moves, par.moves);
            EXPECT_EQ(BoardPar().atMost, par.atMost);
        }
        EXPECT_EQ(ParOfCode(codes[0]).moves, RandomLevelPar(codes[0]).moves);
        EXPECT_EQ(BoardShareLine(9), ShareLine(code, nullptr, 9, par));
    }
    ForgetBoardCode();
    EXPECT_EQ(BoardPar().moves, -1);
    EXPECT_EQ(BoardShareLine(9), "");
}
