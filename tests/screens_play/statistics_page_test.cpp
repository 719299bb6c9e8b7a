// The statistics page: what it counts from a small records.dat (a damaged
// time line costs only that line), how the title menu and the map open it
// (S, a click on the word "Statistics"), how it pages like the help pages
// and goes back, that every page fits the picture at the small font, and
// `plumbix --stats` printing the same before any window opens.
#include "play_fixtures.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "app/current_level.h"
#include "app/records.h"
#include "app/statistics.h"
#include "puzzle/record_rules.h"
#include "puzzle/statistics.h"
#include "screens/level_overview.h"
#include "screens/statistics_page.h"

namespace {

using namespace playtest;
using harness::At;

// A day `back` days before today, on the local clock.
std::string DayBefore(int back)
{
    time_t now = time(nullptr);
    struct tm local = {};
    localtime_r(&now, &local);
    local.tm_mday -= back;
    local.tm_hour = 12;
    mktime(&local);
    return DailyDateText({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

Cells Variant(int n)
{
    Cells cells = RotatingLevel();
    cells[{n, 7}] = CROSS;
    return cells;
}

class StatisticsPage : public GameTest {
protected:
    // Rotating: three tutorial levels (two with records, the third solved
    // below the progress), two easy ones, one custom; sliding: one tutorial
    // level. A daily today and yesterday; hints in three places.
    void WriteFixture()
    {
        for (int n = 1; n <= 3; n++)
            WriteLevel(GAME_ROTATING, "tutorial", n, Variant(n));
        for (int n = 1; n <= 2; n++)
            WriteLevel(GAME_ROTATING, "easy", n, Variant(n));
        WriteLevel(GAME_ROTATING, "custom", 1, Variant(5));
        WriteLevel(GAME_SLIDING, "tutorial", 1, SlidingLevel());
        dir.Write("levels/par.dat", "rotating/tutorial/1=4\nrotating/tutorial/2=3\nrotating/tutorial/3=5\nrotating/easy/1=7\n");
        const std::string hash = HashText(LevelFile(Variant(5)));
        dir.Write("records.dat", "rotating/tutorial/1=2\n"
                                 "time/rotating/tutorial/1=5300\n"
                                 "rotating/tutorial/2=4\n"
                                 "time/rotating/tutorial/2=4.5s\n"  // damaged: only this line is lost
                                 "rotating/easy/1=7\n"
                                 "time/rotating/easy/1=83412\n"
                                 "rotating/custom/1=9 file=" + hash + "\n"
                                 "time/rotating/custom/1=2000 file=0123456789abcdef\n"  // an older file's
                                 "daily/rotating/" + DayBefore(0) + "=23\n"
                                 "time/daily/rotating/" + DayBefore(0) + "=60000\n"
                                 "daily/rotating/" + DayBefore(1) + "=30\n"
                                 "hints/rotating/easy=3\n"
                                 "hints/rotating/randomeasy=2\n"
                                 "hints/rotating/daily=1\n");
        dir.Write("settings.dat", "03=4\n");
    }
    void StartWithFixture()
    {
        WriteFixture();
        Start();
        LoadSettings();
        LoadRecords();
    }
};

const std::vector<std::vector<std::string>> kRotatingRows = {
    {"Set", "Solved", "In par", "Moves", "Time", "Hints"},
    {"Tutorial", "3/3", "1", "6", "0:05", "0"},
    {"Easy", "1/2", "1", "7", "1:23", "3"},
    {"Medium", "0/0", "0", "0", "-", "0"},
    {"Hard", "0/0", "0", "0", "-", "0"},
    {"Custom", "1/1", "0", "9", "-", "0"},
    {"Random Easy", "-", "-", "-", "-", "2"},
    {"Random Medium", "-", "-", "-", "-", "0"},
    {"Random Hard", "-", "-", "-", "-", "0"},
    {"Daily", "2", "-", "53", "1:00", "1"},
};

TEST_F(StatisticsPage, CountsTheSetsRecordsTimesHintsAndTheStreak)
{
    StartWithFixture();
    const Statistics stats = GatherStatistics();
    EXPECT_EQ(kRotatingRows, StatisticsRows(stats, GAME_ROTATING));
    EXPECT_EQ((std::vector<std::string>{"Tutorial", "0/1", "0", "0", "-", "0"}), StatisticsRows(stats, GAME_SLIDING)[1]);
    EXPECT_EQ(2, stats.streak.current);
    EXPECT_EQ(2, stats.streak.longest);
    // The damaged time line cost only itself: level 2's moves still count.
    EXPECT_EQ(4, RecordFor(GAME_ROTATING, LEVEL_TUTORIAL, 2));
    EXPECT_EQ(-1, TimeRecordFor(GAME_ROTATING, LEVEL_TUTORIAL, 2));
}

// The title line of page `page` where the page draws it, on the panel's colour.
harness::Frame TitleOf(int page)
{
    SDL_Surface *s = NewFrameSurface();
    FillWithPanelColour(s);
    const std::string title = StatisticsTitle(page);
    DrawText(s, SmallFont, title.c_str(), (int)title.size(), STATISTICS_LEFT, STATISTICS_TITLE_Y, 0, TextColor);
    harness::Frame f = harness::ReadSurface(s);
    SDL_FreeSurface(s);
    return f;
}

TEST_F(StatisticsPage, OpensFromTheTitleAndTheMapPagesLikeTheHelpAndGoesBack)
{
    StartWithFixture();
    std::vector<int> states;
    std::vector<harness::Frame> frames;
    harness::OnFrame([&](int) {
        states.push_back(GameState);
        frames.push_back(harness::CaptureBuffer());
    });
    // From the title: S, Right, Right (the last page), Left, Escape; then a
    // click on the word, and a press on each page until past the last.
    Choose(GAME_ROTATING, LEVEL_EASY, 1);
    At(20, Key(SDLK_s));
    At(40, Key(SDLK_RIGHT));
    At(45, Key(SDLK_RIGHT));
    At(50, Key(SDLK_LEFT));
    At(55, Key(SDLK_ESCAPE));
    harness::ClickAt(80, TITLE_STATISTICS_WORD.x + 10, TITLE_STATISTICS_WORD.y + 6);
    At(100, Key(SDLK_SPACE));
    At(105, Key(SDLK_SPACE));
    At(110, Key(SDLK_SPACE));
    harness::RunGame(STATE_TITLE, 130);
    harness::OnFrame(nullptr);
    ASSERT_EQ(130u, states.size());
    EXPECT_EQ(STATE_TITLE, states[19]);
    EXPECT_EQ(STATE_STATISTICS, states[20]);
    // The game type chosen last comes first; Right and Left turn the pages.
    const harness::Frame rotating = TitleOf(GAME_ROTATING), sliding = TitleOf(GAME_SLIDING),
                         both = TitleOf(GAME_SLIDING_ROTATING);
    EXPECT_EQ(0, DiffCount(rotating, frames[39], 0, 0, 200, 16));
    EXPECT_EQ(0, DiffCount(sliding, frames[44], 0, 0, 200, 16));
    EXPECT_EQ(0, DiffCount(both, frames[49], 0, 0, 200, 16));
    EXPECT_EQ(0, DiffCount(sliding, frames[54], 0, 0, 200, 16));
    KeepFrame(frames[39], "statistics-rotating");
    EXPECT_EQ(STATE_TITLE, states[55]) << "Escape goes back to the title";
    EXPECT_EQ(STATE_STATISTICS, states[80]) << "the title's word takes a click";
    EXPECT_EQ(STATE_STATISTICS, states[105]);
    EXPECT_EQ(STATE_TITLE, states[110]) << "past the last page it closes";
    EXPECT_EQ(STATE_TITLE, states.back());

    // From the map of a set, and back to it.
    states.clear();
    harness::OnFrame([&](int) { states.push_back(GameState); });
    At(20, Key(SDLK_s));
    At(30, Key(SDLK_ESCAPE));
    harness::ClickAt(50, MAP_STATISTICS_WORD.x + 10, MAP_STATISTICS_WORD.y + 6);
    At(60, Key(SDLK_s));
    harness::RunGame(STATE_LEVEL_OVERVIEW, 70);
    harness::OnFrame(nullptr);
    ASSERT_EQ(70u, states.size());
    EXPECT_EQ(STATE_LEVEL_OVERVIEW, states[19]);
    EXPECT_EQ(STATE_STATISTICS, states[20]);
    EXPECT_EQ(STATE_LEVEL_OVERVIEW, states[30]);
    EXPECT_EQ(STATE_STATISTICS, states[50]) << "the map's word takes a click";
    EXPECT_EQ(STATE_LEVEL_OVERVIEW, states[60]) << "S closes it too";
}

TEST_F(StatisticsPage, EveryPageFitsThePictureAtTheSmallFont)
{
    Start();
    // The widest a page's cells grow: every set two hundred levels, long
    // times, a long streak.
    Statistics stats;
    for (GameTally &game : stats.games) {
        for (SetTally &set : game.sets) {
            set.fromFiles = true;
            set.levels = set.solved = set.withinPar = 200;
            set.moves = 999999;
            set.ms = 359999000;  // 99:59:59
            set.timed = 200;
            set.hints = 99999;
        }
        game.sets[LEVEL_RANDOM_MEDIUM].fromFiles = false;
        game.dailies = game.sets[LEVEL_EASY];
    }
    stats.streak = {9999, 9999};
    const int skip = TTF_FontLineSkip(SmallFont) / Scale;
    auto width = [](const std::string &text) {
        int w = 0, h = 0;
        EXPECT_EQ(0, TTF_SizeText(SmallFont, text.c_str(), &w, &h));
        return w / Scale;
    };
    for (int page = 0; page < STATISTICS_PAGES; page++) {
        SCOPED_TRACE(page);
        EXPECT_LE(STATISTICS_LEFT + width(StatisticsTitle(page)), 316);
        const std::vector<std::vector<std::string>> rows = StatisticsRows(stats, page);
        for (const std::vector<std::string> &row : rows) {
            // The set's name, then each number right-aligned at its column's
            // edge, a gap of four pixels at least between neighbours.
            int end = STATISTICS_LEFT + width(row[0]);
            for (int c = 1; c < STATISTICS_COLUMNS; c++) {
                const int start = STATISTICS_RIGHT_EDGES[c - 1] - width(row[c]);
                EXPECT_GE(start, end + 4) << row[0] << ": " << row[c];
                end = STATISTICS_RIGHT_EDGES[c - 1];
            }
            EXPECT_LE(end, 316);
        }
        // The legend and the streak under the table, clear of the page's
        // number in the bottom right corner.
        const int streakTop = STATISTICS_TABLE_Y + ((int)rows.size() + 2) * skip;
        EXPECT_LE(STATISTICS_LEFT + width(STATISTICS_LEGEND), 316);
        EXPECT_LE(STATISTICS_LEFT + width(DailyStreakLine(stats.streak)), 316);
        EXPECT_LE(streakTop + skip, 238 - skip);
    }
    // The words that open it fit where a click takes them, clear of the
    // map's title line.
    EXPECT_LE(width(STATISTICS_WORD) + 2, TITLE_STATISTICS_WORD.w);
    EXPECT_LE(width(STATISTICS_WORD) + 2, MAP_STATISTICS_WORD.w);
    EXPECT_LE(MAP_STATISTICS_WORD.x + MAP_STATISTICS_WORD.w, 320);
    for (int game = 0; game < GAME_TYPE_COUNT; game++)
        for (int set = 0; set < LEVEL_TYPE_COUNT; set++)
            EXPECT_LT(2 + width(std::string(GameTypeName(game)) + ": " + LevelTypeName(set) +
                                "   Best/Par, * within par"),
                      MAP_STATISTICS_WORD.x);
}

std::string PrintedStatistics(int *status)
{
    std::vector<char *> argv = {(char *)"plumbix", (char *)"--stats"};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    *status = GameMain((int)argv.size(), argv.data());
    testing::internal::GetCapturedStderr();
    return testing::internal::GetCapturedStdout();
}

TEST_F(StatisticsPage, PlumbixStatsPrintsTheSameBeforeAnyWindowOpens)
{
    WriteFixture();
    int status = -1;
    std::string out = PrintedStatistics(&status);
    EXPECT_EQ(EXIT_SUCCESS, status);
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_EVERYTHING)) << "no window opened";
    const std::string rotating =
        "Plumbix statistics\n\n"
        "Rotating\n"
        "Set            Solved  In par  Moves  Time  Hints\n"
        "Tutorial          3/3       1      6  0:05      0\n"
        "Easy              1/2       1      7  1:23      3\n"
        "Medium            0/0       0      0     -      0\n"
        "Hard              0/0       0      0     -      0\n"
        "Custom            1/1       0      9     -      0\n"
        "Random Easy         -       -      -     -      2\n"
        "Random Medium       -       -      -     -      0\n"
        "Random Hard         -       -      -     -      0\n"
        "Daily               2       -     53  1:00      1\n"
        "\nSliding\n";
    EXPECT_EQ(0u, out.find(rotating)) << out;
    EXPECT_NE(std::string::npos, out.find("\nTutorial          0/1       0      0     -      0\n")) << out;
    const std::string end = "\n\nIn par: solved within par.  Moves, Time: your bests, added up.\n"
                            "Daily streak: 2 days, longest 2 days\n";
    EXPECT_EQ(out.size() - end.size(), out.find(end)) << out;

    // Without records.dat or settings.dat: nothing solved yet, status 0.
    dir.Remove("records.dat");
    dir.Remove("settings.dat");
    out = PrintedStatistics(&status);
    EXPECT_EQ(EXIT_SUCCESS, status);
    EXPECT_NE(std::string::npos, out.find("\nTutorial          0/3       0      0     -      0\n")) << out;
    EXPECT_NE(std::string::npos, out.find("\nDaily streak: none yet\n")) << out;
    EXPECT_FALSE(dir.Exists("records.dat"));
    EXPECT_FALSE(dir.Exists("settings.dat"));
}

}  // namespace
