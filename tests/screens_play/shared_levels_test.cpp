// Levels that travel: a random level's code on the selector's and the play
// screen's panels, the daily puzzle (D in a random set's selector), the
// level the command line asks for, and a solved daily's record and share line.
#include "play_fixtures.h"

#include <stdlib.h>

#include "app/game.h"
#include "app/records.h"
#include "app/current_level.h"
#include "platform/input.h"
#include "puzzle/code_board.h"
#include "puzzle/daily_code.h"
#include "puzzle/daily_date.h"
#include "puzzle/hint.h"
#include "puzzle/moves_list.h"
#include "puzzle/random_par.h"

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
    // Compares the whole tile grid in one go. The sizeof covers the grid only as long as tiles is
    // an array member; with a pointer it would compare just the first few bytes.
    return memcmp(expected.tiles, GameBoard->tiles, sizeof expected.tiles) == 0;
}

// The par is worked out from the code at run time, so the expected panels below hold no fixed par
// that a change to the par calculation would break.
std::string Par(const LevelCode &code)
{
    return RandomParText(RandomLevelPar(code));
}

class SharedLevels : public GameTest {
protected:
    void TearDown() override
    {
        ForgetCurrentLevel();
        GameTest::TearDown();
    }
};

}  // namespace

// What the completed panel is handed for a solve in `moves`.
SolveEarned Solved(int moves, int record, const std::string &shareLine = std::string())
{
    SolveEarned solve;
    solve.moves = moves;
    solve.record = record;
    solve.shareLine = shareLine;
    return solve;
}

TEST(SharedLevelPanels, TheCodeGoesUnderTheNumberAndTheParIsAtMost)
{
    harness::RunDir dir;
    dir.Remove("levels/par.dat");
    LoadRecords();
    const std::string code = LevelCodeText(kCode);
    const LevelFacts random = CodeLevelFacts(GAME_SLIDING, LEVEL_RANDOM_MEDIUM, kCode);
    EXPECT_EQ("Level Selector\n\nGame Type:\nSliding\n\nLevel Type:\nRandom Medium\n\nLevel Number:\n1\n" + code +
                  "\n\n\n\nPar: " + Par(kCode) + "\n\nSelect new with:\nLeft or Right\n\nTo Play:\nPress Button",
              LevelSelectPanel(random, HINTS_HANDHELD));
    // The par the selector and the completed panel give shows in play too.
    EXPECT_EQ("Game Type:\nSliding\n\nLevel Type:\nRandom Medium\n\nLevel Number:\n1\n" + code +
                  "\nSlides:\n12\nPar: " + Par(kCode) + "\n\n\n\n\nSelect with:\nJoystick\n\nTo Slide:\nPress Button",
              PlayPanel(random, 12, HINTS_HANDHELD));
    EXPECT_EQ("Game Type:\nSliding\n\nLevel Type:\nRandom Medium\n\nLevel Number:\n1\n" + code +
                  "\nLevel Completed\n\nMoves: 61\nPar: " + Par(kCode),
              LevelCompletedPanel(random, Solved(61, -1)));
    // A daily: its day for a number, the share line cut into panel lines.
    const DailyDate day = {2026, 12, 18};
    const LevelCode daily = DailyLevelCode(GAME_SLIDING_ROTATING, day);
    const std::string dailyCode = LevelCodeText(daily);
    const LevelFacts dailyFacts = CodeLevelFacts(GAME_SLIDING_ROTATING, LEVEL_RANDOM_HARD, daily, &day);
    const RandomPar dailyPar = RandomLevelPar(daily);
    ASSERT_TRUE(dailyPar.atMost);
    EXPECT_EQ("Game Type:\nSlide & Rotate\n\nLevel Type:\nDaily\n\nLevel Number:\n2026-12-18\n" + dailyCode +
                  "\nSlides + Turns:\n3\nPar: " + Par(daily) +
                  "\n\n\n\n\nSelect with:\nJoystick\n\nTo Slide/Rotate:\nPress Button",
              PlayPanel(dailyFacts, 3, HINTS_HANDHELD));
    EXPECT_EQ("Game Type:\nSlide & Rotate\n\nLevel Type:\nDaily\n\nLevel Number:\n2026-12-18\n" + dailyCode +
                  "\nLevel Completed\n\nPlumbix daily\n2026-12-18\nSlide & Rotate\n64 moves\n(par " + Par(daily) +
                  ")\nBest: 60",
              LevelCompletedPanel(dailyFacts, Solved(64, 60, ShareLine(daily, &day, 64, RandomLevelPar(daily)))));
    // A level from a file shows no code.
    EXPECT_EQ(std::string::npos, PlayPanel(SetLevelFacts(GAME_SLIDING, LEVEL_EASY, 3), 1).find(code));
}

// The daily's best is the same fact on every panel: the selector's, play's
// (where a par that is only a bound is written short, to fit the panel's
// width beside it) and the completed one's.
TEST(SharedLevelPanels, ADailysBestShowsInTheSelectorAndInPlay)
{
    harness::RunDir dir;
    const DailyDate day = {2026, 12, 18};
    const LevelCode daily = DailyLevelCode(GAME_SLIDING_ROTATING, day);
    dir.Write("records.dat", "daily/slidingrotating/2026-12-18=60\n");
    LoadRecords();
    const LevelFacts facts = CodeLevelFacts(GAME_SLIDING_ROTATING, LEVEL_RANDOM_HARD, daily, &day);
    EXPECT_EQ(60, facts.record);
    EXPECT_TRUE(facts.solved);
    const RandomPar par = RandomLevelPar(daily);
    ASSERT_TRUE(par.atMost);
    EXPECT_NE(std::string::npos, LevelSelectPanel(facts).find("\n\nBest: 60\nPar: " + Par(daily) + "\n"));
    EXPECT_NE(std::string::npos,
              PlayPanel(facts, 3).find("\n3\nBest: 60 Par<=" + std::to_string(par.moves) + "\n"));
}

TEST_F(SharedLevels, TheSelectorShowsTheCodeOfItsRandomLevelAndDOpensTodaysDaily)
{
    Start();
    srand(11);
    Choose(GAME_ROTATING, LEVEL_RANDOM_EASY, 1);
    std::vector<LevelCode> codes;
    std::vector<bool> boardsMatch;
    harness::OnFrame([&](int) {
        codes.push_back(CurrentLevel().code);
        boardsMatch.push_back(BoardIs(CurrentLevel().code));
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
    EXPECT_TRUE(CurrentLevel().daily);
    EXPECT_EQ(CurrentLevel().source, LEVEL_FROM_DAILY);
    EXPECT_EQ(DailyDateText(CurrentLevel().date), DailyDateText(today));
    EXPECT_EQ(GameType, GAME_ROTATING);
    // The frame shows the daily's panel.
    const std::string panel =
        LevelSelectPanel(CodeLevelFacts(GameType, LevelType, daily, &today), HINTS_KEYBOARD);
    EXPECT_NE(panel.find("Daily\n\nLevel Number:\n" + DailyDateText(today) + "\n" + LevelCodeText(daily)),
              std::string::npos)
        << panel;
    KeepFrame(r.captured.back(), "select-daily");
    EXPECT_EQ(0, DiffCount(r.captured.back(), ComposeSelectFrame(panel, false)));
}

// D opens today's puzzle and leaves the chosen set as it is, whichever
// random set the daily's size belongs to today: a step after it makes a
// level of the chosen set, and Escape goes back to the menu on that set.
TEST_F(SharedLevels, TodaysPuzzleLeavesTheChosenSetAsItWas)
{
    Start();
    const LevelCode daily = DailyLevelCode(GAME_SLIDING, Today());
    const int dailySet = RandomLevelTypeOfSide(GAME_SLIDING, daily.side);
    const int chosen = dailySet == LEVEL_RANDOM_HARD ? LEVEL_RANDOM_EASY : LEVEL_RANDOM_HARD;
    Choose(GAME_SLIDING, chosen, 1);
    std::vector<LevelFacts> shown;
    std::vector<int> levelTypes;
    harness::OnFrame([&](int) {
        shown.push_back(CurrentLevel());
        levelTypes.push_back(LevelType);
    });
    At(1, harness::KeyPress(SDLK_d));
    At(3, harness::KeyPress(SDLK_RIGHT));
    At(5, harness::KeyPress(SDLK_d));
    At(7, harness::KeyPress(SDLK_ESCAPE));
    RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 12);
    ASSERT_GE(shown.size(), 7u);
    EXPECT_TRUE(shown[1].daily);
    EXPECT_EQ(LevelCodeText(shown[1].code), LevelCodeText(daily));
    EXPECT_EQ(levelTypes[1], chosen) << "the daily leaves the chosen set";
    EXPECT_FALSE(shown[3].daily);
    EXPECT_EQ(RandomLevelTypeOfSide(GAME_SLIDING, shown[3].code.side), chosen) << "a step makes the chosen set's level";
    EXPECT_EQ(shown[3].levelTypeName, LevelTypeName(chosen));
    EXPECT_TRUE(shown[5].daily);
    EXPECT_EQ(GameState, STATE_LEVEL_TYPE_MENU);
    EXPECT_EQ(LevelType, chosen) << "back on the menu of the chosen set";
}

// The random set's selector says how to reach today's puzzle on the free
// line where a set from files names its map, for the devices that have a D.
TEST(SharedLevelPanels, TheSelectorSaysDOpensTodaysPuzzle)
{
    const LevelFacts random = CodeLevelFacts(GAME_SLIDING, LEVEL_RANDOM_MEDIUM, kCode);
    const struct {
        int hints;
        const char *line;
    } cases[] = {
        {HINTS_KEYBOARD, "D: Today's Puzzle"}, {HINTS_MOUSE, "D: Today's Puzzle"}, {HINTS_HANDHELD, ""},
        {HINTS_TOUCH, ""},                     {HINTS_PAD, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hints);
        const std::string panel = LevelSelectPanel(random, c.hints);
        EXPECT_NE(std::string::npos, panel.find("\n" + std::string(c.line) + "\nSelect new with:\n")) << panel;
    }
    EXPECT_EQ(std::string::npos, LevelSelectPanel(SetLevelFacts(GAME_SLIDING, LEVEL_EASY, 1), HINTS_KEYBOARD).find("D:"));
}

TEST_F(SharedLevels, DInASetFromFilesDoesNothing)
{
    WriteLevel(GAME_ROTATING, "easy", 1, RotatingLevel());
    Start();
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    At(1, harness::KeyPress(SDLK_d));
    RunScreen(LevelSelectScreen, STATE_LEVEL_SELECT, 3);
    EXPECT_FALSE(CurrentLevel().daily);
    EXPECT_EQ(CurrentLevel().code.gameType, -1);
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
        EXPECT_EQ(CurrentLevel().codeLine, LevelCodeText(c.code));
        EXPECT_EQ(CurrentLevel().daily, c.daily);
        EXPECT_EQ(CurrentLevel().source, c.daily ? LEVEL_FROM_DAILY : LEVEL_FROM_CODE);
        // The play screen shows that board and its code.
        harness::RunResult r = RunScreen(PlayScreen, STATE_GAME, 18, true);
        EXPECT_TRUE(BoardIs(c.code));
        KeepFrame(r.captured.back(), "play-" + c.argument);
        const std::string panel = PlayPanel(CurrentLevel(), 0, HintsFor(LastInputDevice()));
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
    ASSERT_TRUE(OpenCodeLevel(DailyLevelCode(GAME_SLIDING, day), &day));
    NoteSolved(33, 0);
    EXPECT_EQ(EarnSolve().recordOutcome, RECORD_FIRST);
    KeepSolve();
    TakeSolve();
    EXPECT_EQ("rotating/easy/1=9\ndaily/sliding/2026-12-01=40\ndaily/sliding/2026-12-18=33\n", dir.Read("records.dat"));
    EXPECT_EQ(DailyRecordFor(GAME_SLIDING, day), 33);
    EXPECT_EQ(LastDailyRecordGameType(), GAME_SLIDING);
    // Another copy wrote a better one meanwhile: the save keeps the fewer moves.
    dir.Write("records.dat", "daily/sliding/2026-12-18=30\nsliding/hard/2=12\n");
    ASSERT_TRUE(OpenCodeLevel(DailyLevelCode(GAME_ROTATING, day), &day));
    NoteSolved(21, 0);
    EarnSolve();
    KeepSolve();
    EXPECT_EQ("daily/sliding/2026-12-18=30\nsliding/hard/2=12\nrotating/easy/1=9\ndaily/sliding/2026-12-01=40\n"
              "daily/rotating/2026-12-18=21\n",
              dir.Read("records.dat"));
    // A random level that is no daily keeps nothing.
    ForgetCurrentLevel();
    Choose(GAME_ROTATING, LEVEL_RANDOM_EASY, 1);
    OpenNewRandomLevel();
    NoteSolved(5, 0);
    EXPECT_EQ(EarnSolve().recordOutcome, RECORD_NONE);
}

TEST(PlayCommandLine, ACodeThatNamesNoLevelIsNamedAndTheGameNeverStarts)
{
    harness::RunDir dir;
    struct Case {
        std::vector<std::string> args;
        const char *line;
    };
    const Case cases[] = {
        {{"--play", "R6-0000-0X2"},
         "plumbix: \"R6-0000-0X2\" is no level code: its check character does not match: a character is mistyped\n"},
        {{"--play", "R6-0000-01X"},
         "plumbix: \"R6-0000-01X\" is no level code: its check character does not match: two characters look "
         "swapped (R6-0000-0X1?)\n"},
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
    // With no daily on record, rotating is the answer, and ordinary records do not count. In the
    // last two cases the newest daily is first and then second among the dailies, so the date
    // decides and not the place in the file.
    const Case cases[] = {
        {"", GAME_ROTATING},
        {"sliding/easy/1=4\n", GAME_ROTATING},
        {"daily/sliding/2026-12-01=9\ndaily/slidingrotating/2026-11-30=3\n", GAME_SLIDING},
        {"daily/sliding/2026-12-01=9\ndaily/slidingrotating/2026-12-02=3\nrotating/easy/1=2\n", GAME_SLIDING_ROTATING},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.records);
        dir.Write("records.dat", c.records);
        // The file changes after Start, so the records must be loaded again for each case.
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
            OpenNewRandomLevel();
            const int hostNext = rand();
            srand(100 + g * 10 + l);
            const LevelCode expected = RandomLevelCode(g, l, (uint32_t)rand() % LEVEL_SEED_LIMIT);
            EXPECT_EQ(hostNext, rand()) << "one number drawn";
            EXPECT_EQ(CurrentLevel().codeLine, LevelCodeText(expected));
            EXPECT_FALSE(CurrentLevel().daily);
            MadeLevel made;
            ASSERT_TRUE(MakeLevelFromCode(expected, &made));
            EXPECT_TRUE(BoardIs(expected));
            EXPECT_EQ(CurrentKnownWay(), UndoScramble(made.board, made.scramble));
            EXPECT_TRUE(MovesSolve(*GameBoard, CurrentKnownWay()));
        }
    }
    // A code put on the board brings its own scramble.
    const DailyDate day = {2026, 12, 18};
    ASSERT_TRUE(OpenCodeLevel(DailyLevelCode(GAME_SLIDING, day), &day));
    MadeLevel daily;
    ASSERT_TRUE(MakeLevelFromCode(DailyLevelCode(GAME_SLIDING, day), &daily));
    EXPECT_EQ(CurrentKnownWay(), UndoScramble(daily.board, daily.scramble));
    // A set from files: no code, no number drawn.
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    srand(5);
    OpenNewRandomLevel();
    const int hostNext = rand();
    srand(5);
    EXPECT_EQ(hostNext, rand()) << "no seed drawn";
    EXPECT_EQ(CurrentLevel().code.gameType, -1);
}

// The par the panels and the share line show is searched once per code and
// is the model's own for that code.
TEST_F(SharedLevels, TheBoardsParIsItsCodesPar)
{
    Start();
    EXPECT_EQ(CurrentLevel().par.moves, -1) << "no code on the board";
    const LevelCode codes[] = {kCode, DailyLevelCode(GAME_ROTATING, {2026, 12, 18})};
    for (const LevelCode &code : codes) {
        SCOPED_TRACE(LevelCodeText(code));
        ASSERT_TRUE(OpenCodeLevel(code, nullptr));
        const RandomPar par = RandomLevelPar(code);
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(CurrentLevel().par.moves, par.moves);
            EXPECT_EQ(CurrentLevel().par.atMost, par.atMost);
        }
        EXPECT_EQ(CodeLevelFacts(codes[0].gameType, RandomLevelTypeOfSide(codes[0].gameType, codes[0].side), codes[0])
                      .par.moves,
                  RandomLevelPar(codes[0]).moves);
        EXPECT_EQ(CurrentShareLine(9), ShareLine(code, nullptr, 9, par));
    }
    ForgetCurrentLevel();
    EXPECT_EQ(CurrentLevel().par.moves, -1);
    EXPECT_EQ(CurrentShareLine(9), "");
}
