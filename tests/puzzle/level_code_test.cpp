// Level codes, the daily puzzle and the generator's own random numbers: a
// code reads back as itself however it is typed, a typo never reads as
// another level, and a code makes the same board on every machine.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "harness/board_fixtures.h"
#include "puzzle/board.h"
#include "puzzle/code_board.h"
#include "puzzle/daily_code.h"
#include "puzzle/daily_date.h"
#include "puzzle/game_types.h"
#include "puzzle/hint.h"
#include "puzzle/level_code.h"
#include "puzzle/level_random.h"
#include "puzzle/moves_list.h"
#include "puzzle/play_request.h"
#include "puzzle/random_par.h"
#include "puzzle/rotating_solver.h"

using fixtures::SameBoard;
using fixtures::TileMap;

namespace {

// The 32 symbols leave out I, L, O and U, so a typed l or O cannot be mistaken for a symbol of its
// own. The loops below walk the array as a C string and stop at its closing zero.
const char SYMBOLS[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Codes of every game type and size, with seeds from the smallest to the largest.
std::vector<LevelCode> SomeCodes()
{
    std::vector<LevelCode> codes;
    // The seeds lie on both sides of a power of 32 (31 and 32), and the last is the largest a code
    // can hold, one below LEVEL_SEED_LIMIT.
    const uint32_t seeds[] = {0, 1, 2, 31, 32, 12345, 777777, 0x2AAAAAAA, LEVEL_SEED_LIMIT - 1};
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        const GameTypeFacts *game = GameTypeOf(g);
        // The last entry of randomSide is taken one further, so the larger side of the hard levels
        // is covered too.
        for (int side = game->randomSide[0]; side <= game->randomSide[2] + 1; side++)
            for (uint32_t seed : seeds)
                codes.push_back({g, side, seed});
    }
    return codes;
}

// Also used to show that a failed read left its output alone, so it has to compare every field and
// not just the seed.
bool Same(const LevelCode &a, const LevelCode &b)
{
    return a.gameType == b.gameType && a.side == b.side && a.seed == b.seed;
}

// The text with its one character at `at` (counting letters and digits only) replaced.
std::string WithSymbol(std::string text, int at, char symbol)
{
    for (char &c : text) {
        if (c == '-')
            continue;
        // The count is tested before it is lowered, and dashes do not lower it. With "R6-ZZZZ-ZZZ"
        // and at = 3 the count reads 3 at R, 2 at 6, 1 at the first Z and 0 at the second, which
        // is replaced. A count past the end leaves the text as it was.
        if (at-- == 0) {
            c = symbol;
            break;
        }
    }
    return text;
}

// The one text that passes the check among those that differ from `text`
// only in its last character: a code whose fields are judged on their own.
std::string WithRightCheck(const std::string &text)
{
    for (const char *s = SYMBOLS; *s; s++) {
        const std::string tried = text.substr(0, text.size() - 1) + *s;
        // A fresh string for each try, so a reason left by the symbol before cannot be taken for
        // this one's.
        std::string why;
        ReadLevelCode(tried, nullptr, &why);
        // Whether the read succeeds does not matter, only that the reason does not speak of the
        // check. This finds the right symbol only as long as ReadLevelCode reports a wrong check
        // character before a wrong game type or size; otherwise the first symbol tried would be
        // returned.
        if (why.find("check") == std::string::npos)
            return tried;
    }
    return text;
}

}  // namespace

TEST(LevelRandom, GivesTheCLibrarysNumbers)
{
    // glibc's rand() after srand(1), written down: the same on every machine.
    LevelRandom one(1);
    for (int expected : {1804289383, 846930886, 1681692777, 1714636915, 1957747793})
        EXPECT_EQ(one.Next(), expected);
    LevelRandom zero(0);
    LevelRandom alsoOne(1);
    for (int i = 0; i < 100; i++)
        ASSERT_EQ(zero.Next(), alsoOne.Next()) << "0 seeds as 1";
#ifdef __GLIBC__
    // And against the C library itself, where it is glibc (x86, armhf,
    // aarch64): small seeds, the largest, and those that are negative as
    // signed words.
    for (uint32_t seed : {0u, 1u, 2u, 7u, 77u, 1234u, 1766012345u, 0x3FFFFFFFu, 0x7FFFFFFFu, 0x80000000u,
                          0xDEADBEEFu, 0xFFFFFFFFu}) {
        srand(seed);
        LevelRandom ours(seed);
        for (int i = 0; i < 5000; i++)
            ASSERT_EQ(ours.Next(), rand()) << "seed " << seed << " number " << i;
    }
#endif
    // Seeding again starts the sequence again.
    LevelRandom reseeded(77);
    reseeded.Next();
    reseeded.Seed(1);
    EXPECT_EQ(reseeded.Next(), 1804289383);
}

TEST(LevelCode, EveryCodeReadsBackHoweverItIsTyped)
{
    for (const LevelCode &code : SomeCodes()) {
        const std::string text = LevelCodeText(code);
        SCOPED_TRACE(text);
        // Nine symbols and two dashes, grouped two, four and three, which puts the dashes at 2 and
        // 7.
        ASSERT_EQ(text.size(), 11u);
        ASSERT_EQ(text[2], '-');
        ASSERT_EQ(text[7], '-');
        std::string lower, bare, misread;
        for (char c : text) {
            lower += (char)tolower(c);
            if (c != '-')
                bare += c;
            // Puts in what a reader of a printed code may type: a small l for 1, a capital O for 0
            // and a space for a dash. Neither letter is a symbol, so the reader can turn it back
            // without doubt.
            misread += c == '1' ? 'l' : c == '0' ? 'O' : c == '-' ? ' ' : c;
        }
        for (const std::string &typed : {text, lower, bare, misread}) {
            // Starts as a code that is not in the list, so a read that returned true without
            // filling it in would fail the comparison.
            LevelCode read = {-1, 0, 0};
            std::string why;
            ASSERT_TRUE(ReadLevelCode(typed, &read, &why)) << typed << ": " << why;
            ASSERT_TRUE(Same(read, code)) << typed;
        }
    }
    // A code that names no level has no text. The four cases are a side too small, a side too
    // large, a game type one past the last, and the first seed beyond the limit.
    EXPECT_EQ(LevelCodeText({GAME_ROTATING, 4, 1}), "") << "4 is no rotating random size";
    EXPECT_EQ(LevelCodeText({GAME_SLIDING, 9, 1}), "") << "no room for the arrows";
    EXPECT_EQ(LevelCodeText({3, 5, 1}), "");
    EXPECT_EQ(LevelCodeText({GAME_SLIDING, 5, LEVEL_SEED_LIMIT}), "");
}

TEST(LevelCode, EveryMistypedOrSwappedCharacterIsCaught)
{
    int tried = 0;
    for (const LevelCode &code : SomeCodes()) {
        const std::string text = LevelCodeText(code);
        std::string bare;
        for (char c : text)
            if (c != '-')
                bare += c;
        // Goes over the nine symbols without the dashes, so the swap below also covers neighbours
        // that a dash stands between.
        for (int at = 0; at < (int)bare.size(); at++) {
            for (const char *s = SYMBOLS; *s; s++) {
                // Putting the same symbol back would give the correct code, which must be read.
                if (*s == bare[at])
                    continue;
                const std::string typo = WithSymbol(text, at, *s);
                ASSERT_FALSE(ReadLevelCode(typo, nullptr)) << text << " read as " << typo;
                tried++;
            }
            // Swapping two equal symbols changes nothing, so such pairs are left out.
            if (at + 1 < (int)bare.size() && bare[at] != bare[at + 1]) {
                std::string swapped = bare;
                std::swap(swapped[at], swapped[at + 1]);
                ASSERT_FALSE(ReadLevelCode(swapped, nullptr)) << text << " read as " << swapped;
            }
        }
    }
    // Guards against loops that ran over too little. With three game types of six sides and nine
    // seeds there are 162 codes, each with 9 places and 31 wrong symbols: 45198 typos. Swaps are
    // not counted.
    EXPECT_GT(tried, 40000);
}

TEST(LevelCode, WhatIsNoCodeSaysWhy)
{
    const std::string good = LevelCodeText({GAME_SLIDING_ROTATING, 6, 123456});
    struct Case {
        std::string text;
        const char *why;
    };
    // Each row spoils one thing in a good code. Cutting at 7 leaves six symbols, and adding one
    // makes ten. WithSymbol's place 4 is good[5], because the dash at 2 is not counted, so
    // choosing between 7 and 8 by that character makes sure the symbol changes. The last three
    // rows repair the check character, since otherwise the check would be reported and the game
    // type or size never judged.
    const Case cases[] = {
        {"", "it is empty"},
        {"--  -", "it is empty"},
        {good.substr(0, 7), "it is too short"},
        {good + "7", "it is too long"},
        {WithSymbol(good, 3, 'U'), "U is in no code"},
        {WithSymbol(good, 3, '*'), "'*' is in no code"},
        {WithSymbol(good, 3, '\xc3'), "a character that is in no code"},
        {WithSymbol(good, 4, good[5] == '7' ? '8' : '7'), "check character does not match"},
        {WithRightCheck(WithSymbol(good, 0, 'Q')), "first letter is no game type"},
        {WithRightCheck(WithSymbol(good, 1, '9')), "size 9 is no size of a Slide & Rotate level (3 to 8)"},
        {WithRightCheck(WithSymbol(WithSymbol(good, 0, 'R'), 1, '4')), "size 4 is no size of a Rotating level (5 to 10)"},
    };
    for (const Case &c : cases) {
        // No row can yield 7, 7, 7, so finding it again afterwards shows that a refused text
        // writes nothing.
        LevelCode read = {7, 7, 7};
        std::string why;
        EXPECT_FALSE(ReadLevelCode(c.text, &read, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
        EXPECT_TRUE(Same(read, {7, 7, 7})) << "nothing read from " << c.text;
    }
}

// Two characters swapped are told from one mistyped: the check says which
// swap gives the code back, and a mistyped character stays one.
TEST(LevelCode, TwoSwappedCharactersAreNamedAsSwapped)
{
    int swapsNamed = 0, tried = 0;
    for (const LevelCode &code : SomeCodes()) {
        const std::string text = LevelCodeText(code);
        for (size_t at = 0; at + 1 < text.size(); at++) {
            if (text[at] == '-' || text[at + 1] == '-' || text[at] == text[at + 1])
                continue;
            std::string swapped = text;
            std::swap(swapped[at], swapped[at + 1]);
            std::string why;
            ASSERT_FALSE(ReadLevelCode(swapped, nullptr, &why)) << swapped;
            tried++;
            EXPECT_NE(why.find("its check character does not match: two characters look swapped"), std::string::npos)
                << swapped << ": " << why;
            if (why.find("(" + text + "?)") != std::string::npos)
                swapsNamed++;
        }
    }
    EXPECT_GT(tried, 100);
    // Another swap may give another code of a level too: the code is named
    // only when one does, which is most of the time.
    EXPECT_GT(swapsNamed, tried / 2);
    std::string why;
    EXPECT_FALSE(ReadLevelCode("R6-0000-0X2", nullptr, &why));
    EXPECT_EQ("its check character does not match: a character is mistyped", why);
}

TEST(LevelCode, TheSameCodeMakesTheSameBoardOnEveryMachine)
{
    // Written down from an x86 glibc build; the armhf and web builds run
    // this same table.
    struct Case {
        const char *code;
        const char *tiles;  // TileMap of the board
    };
#include "code_boards.inc"
    for (const Case &c : kCodeBoards) {
        LevelCode code;
        ASSERT_TRUE(ReadLevelCode(c.code, &code)) << c.code;
        MadeLevel made;
        ASSERT_TRUE(MakeLevelFromCode(code, &made));
        EXPECT_EQ(TileMap(made.board), c.tiles) << c.code;
        // The code names the level it makes, solvable (its network unscrambled).
        EXPECT_EQ(LevelCodeText(code), c.code);
    }
}

TEST(LevelCode, ARandomSetsLevelAndItsCodeMakeTheSameBoard)
{
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        for (int l = LEVEL_RANDOM_EASY; l <= LEVEL_RANDOM_HARD; l++) {
            for (unsigned seed = 0; seed < 20; seed++) {
                srand(seed);
                const LevelCode code = RandomLevelCode(g, l, (uint32_t)rand() % LEVEL_SEED_LIMIT);
                MadeLevel made;
                ASSERT_TRUE(MakeLevelFromCode(code, &made));
                ASSERT_EQ(RandomLevelTypeOfSide(g, code.side), l);
                LevelCode read;
                ASSERT_TRUE(ReadLevelCode(LevelCodeText(code), &read));
                MadeLevel again;
                ASSERT_TRUE(MakeLevelFromCode(read, &again));
                ASSERT_TRUE(SameBoard(made.board, again.board)) << LevelCodeText(code);
            }
        }
    }
    MadeLevel untouched;
    EXPECT_FALSE(MakeLevelFromCode({GAME_SLIDING, 9, 1}, &untouched));
    EXPECT_TRUE(SameBoard(untouched.board, Board()));
    EXPECT_TRUE(untouched.scramble.empty());
}

TEST(DailyPuzzle, OneADayGrowingThroughTheWeek)
{
    struct Day {
        DailyDate date;
        int weekday;  // 0 Monday
    };
    // The first seven are one week from Monday to Sunday. The others test the calendar: 2024 has a
    // 29 February, while 2100 has none although 4 divides it, so 1 March 2100 is a Monday; with a
    // leap day it would be a Tuesday.
    const Day days[] = {
        {{2026, 12, 14}, 0}, {{2026, 12, 15}, 1}, {{2026, 12, 16}, 2}, {{2026, 12, 17}, 3},
        {{2026, 12, 18}, 4}, {{2026, 12, 19}, 5}, {{2026, 12, 20}, 6}, {{2000, 1, 1}, 5},
        {{2024, 2, 29}, 3},  {{2100, 3, 1}, 0},
    };
    // Indexed by weekday. Saturday already has the largest side, so Sunday repeats it. Both games
    // that slide use the second list.
    const int rotatingSides[] = {5, 6, 7, 8, 9, 10, 10};
    const int slidingSides[] = {3, 4, 5, 6, 7, 8, 8};
    for (const Day &d : days) {
        SCOPED_TRACE(DailyDateText(d.date));
        EXPECT_EQ(DayOfWeek(d.date), d.weekday);
        for (int g = 0; g < GAME_TYPE_COUNT; g++) {
            const LevelCode code = DailyLevelCode(g, d.date);
            EXPECT_EQ(code.gameType, g);
            EXPECT_EQ(code.side, g == GAME_ROTATING ? rotatingSides[d.weekday] : slidingSides[d.weekday]);
            EXPECT_TRUE(ValidLevelCode(code));
            EXPECT_TRUE(Same(code, DailyLevelCode(g, d.date))) << "the same date, the same puzzle";
        }
        // These two games have the same side on any given day, so only the seed keeps their
        // puzzles apart.
        EXPECT_NE(DailyLevelCode(GAME_SLIDING, d.date).seed, DailyLevelCode(GAME_SLIDING_ROTATING, d.date).seed);
    }
    // Both dates are Fridays with side 9, so the seed has to differ from week to week.
    EXPECT_NE(DailyLevelCode(GAME_ROTATING, {2026, 12, 18}).seed, DailyLevelCode(GAME_ROTATING, {2026, 12, 25}).seed);
    // 2026 is no leap year, so the date does not exist. A game type of -1 marks that there is no
    // puzzle, as it does for the unknown game 5 below.
    EXPECT_EQ(DailyLevelCode(GAME_ROTATING, {2026, 2, 29}).gameType, -1);
    EXPECT_EQ(DailyLevelCode(5, {2026, 12, 18}).gameType, -1);
}

TEST(DailyPuzzle, DatesAreReadOnlyInTheirOneForm)
{
    DailyDate d = {0, 0, 0};
    EXPECT_TRUE(ReadDailyDate("2024-02-29", &d));
    EXPECT_EQ(DailyDateText(d), "2024-02-29");
    // Some of these name real days and fail on form alone: a month of one digit, slashes, a
    // trailing space, no dashes. 1999-12-31 has the right form and is a real day, but lies before
    // the years that are accepted.
    for (const char *bad : {"2023-02-29", "2026-13-01", "2026-00-10", "2026-12-32", "1999-12-31", "2026-1-01",
                            "2026/12/18", "2026-12-18 ", "20261218", "", "abcd-ef-gh"})
        EXPECT_FALSE(ReadDailyDate(bad, &d)) << bad;
}

TEST(PlayRequest, CodesAndDailiesAsTheCommandLineGivesThem)
{
    const DailyDate today = {2026, 12, 18};
    const LevelCode some = {GAME_SLIDING, 5, 4242};
    struct Case {
        std::string text;
        // Used when the text names no game; -1 stands for no game played yet and gives the
        // rotating one. A game named in the text or held in a code goes before it.
        int lastGameType;
        bool good;
        bool daily;
        int gameType;
        DailyDate date;
    };
    // The daily of 2026-12-19 is refused because it is the day after today, while earlier days may
    // still be played. Rows that are refused or hold a plain code carry filler in the fields that
    // are not compared.
    const Case cases[] = {
        {LevelCodeText(some), GAME_ROTATING, true, false, GAME_SLIDING, {0, 0, 0}},
        {"daily", GAME_SLIDING_ROTATING, true, true, GAME_SLIDING_ROTATING, today},
        {"daily", -1, true, true, GAME_ROTATING, today},
        {"DAILY-Sliding", GAME_ROTATING, true, true, GAME_SLIDING, today},
        {"daily-rotating", GAME_SLIDING, true, true, GAME_ROTATING, today},
        {"daily-both", GAME_ROTATING, true, true, GAME_SLIDING_ROTATING, today},
        {"daily-2026-12-01", GAME_SLIDING, true, true, GAME_SLIDING, {2026, 12, 1}},
        {"daily-both-2025-06-30", GAME_ROTATING, true, true, GAME_SLIDING_ROTATING, {2025, 6, 30}},
        {"daily-2026-12-19", GAME_ROTATING, false, false, 0, {0, 0, 0}},
        {"daily-2026-02-30", GAME_ROTATING, false, false, 0, {0, 0, 0}},
        {"daily-spiral", GAME_ROTATING, false, false, 0, {0, 0, 0}},
        {"dailyx", GAME_ROTATING, false, false, 0, {0, 0, 0}},
        {"R6-ZZZZ-ZZZ", GAME_ROTATING, false, false, 0, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        PlayRequest r = {};
        std::string why;
        ASSERT_EQ(ReadPlayRequest(c.text, c.lastGameType, today, &r, &why), c.good) << why;
        // A refused request must give a reason, and what it left in r is not looked at.
        if (!c.good) {
            EXPECT_FALSE(why.empty());
            continue;
        }
        EXPECT_EQ(r.daily, c.daily);
        EXPECT_EQ(r.code.gameType, c.gameType);
        if (c.daily) {
            EXPECT_EQ(DailyDateText(r.date), DailyDateText(c.date));
            EXPECT_TRUE(Same(r.code, DailyLevelCode(c.gameType, c.date)));
        } else {
            EXPECT_TRUE(Same(r.code, some));
        }
    }
}

// The par of a random level: never more than the scramble undone; exact
// ("at most" dropped) only where the solver's search ran to its end.
TEST(RandomPar, NoLongerThanTheScrambleUndone)
{
    int exact = 0;
    for (const LevelCode &code : SomeCodes()) {
        SCOPED_TRACE(LevelCodeText(code));
        const RandomPar par = RandomLevelPar(code);
        ASSERT_GT(par.moves, 0);
        if (code.gameType == GAME_SLIDING) {
            ASSERT_LE(par.moves, SCRAMBLE_SLIDES);
            continue;
        }
        Board solved;
        LevelRandom random(code.seed);
        random.Next();
        solved.GenerateMaze(code.side, code.side, random);
        solved.CentrePlayArea();
        MadeLevel made;
        MakeLevelFromCode(code, &made);
        Board &b = made.board;
        if (code.gameType == GAME_SLIDING_ROTATING) {
            ASSERT_GT(par.moves, 0);
            continue;
        }
        // Turning every tile the short way to where the unscrambled network
        // has it solves a rotating level in that many turns: par is no more.
        const Board start = b;
        int turns = 0;
        for (int x = 0; x < BOARD_SIZE; x++) {
            for (int y = 0; y < BOARD_SIZE; y++) {
                Board clockwise = b, counter = b;
                int cw = 0, ccw = 0;
                while (clockwise.tiles[x][y] != solved.tiles[x][y] && cw < 4 && clockwise.RotateClockwise(x, y))
                    cw++;
                while (counter.tiles[x][y] != solved.tiles[x][y] && ccw < 4 && counter.RotateCounterClockwise(x, y))
                    ccw++;
                turns += cw < ccw ? cw : ccw;
                b.tiles[x][y] = solved.tiles[x][y];
            }
        }
        EXPECT_TRUE(b.IsSolved()) << TileMap(b);
        ASSERT_LE(par.moves, turns);
        if (!par.atMost) {
            exact++;
            // Where the network is the level's only solution, the fewest
            // turns are exactly those.
            if (SolveRotations(start, 2, 1000000).solutions == 1) {
                EXPECT_EQ(par.moves, turns);
            }
        }
    }
    // The rotating levels' search is small: it finishes.
    EXPECT_GT(exact, 0);
    EXPECT_EQ(RandomLevelPar({GAME_SLIDING, 9, 1}).moves, -1);
    EXPECT_EQ(RandomParText({19, true}), "at most 19");
    EXPECT_EQ(RandomParText({19, false}), "19");
}

TEST(ShareLine, NamesTheGameTheMovesAndThePar)
{
    const LevelCode code = {GAME_SLIDING_ROTATING, 5, 99};
    const RandomPar found = RandomLevelPar(code);
    const std::string par = RandomParText(found);
    EXPECT_EQ(ShareLine(code, nullptr, 23, found), "Plumbix, Slide & Rotate, 23 moves (par " + par + ")");
    const DailyDate day = {2026, 12, 18};
    EXPECT_EQ(ShareLine(code, &day, 1, found), "Plumbix daily 2026-12-18, Slide & Rotate, 1 move (par " + par + ")");
    EXPECT_EQ(ShareLine(code, nullptr, -1, found), "Plumbix, Slide & Rotate (par " + par + ")");
    EXPECT_EQ(ShareLine({GAME_SLIDING, 9, 1}, nullptr, 3, found), "");
    // The par given is the one shown; none without its part.
    EXPECT_EQ(ShareLine(code, nullptr, 23, {19, true}), "Plumbix, Slide & Rotate, 23 moves (par at most 19)");
    EXPECT_EQ(ShareLine(code, nullptr, 23, {-1, false}), "Plumbix, Slide & Rotate, 23 moves");
    EXPECT_EQ(ShareLine(code, &day, -1, {-1, false}), "Plumbix daily 2026-12-18, Slide & Rotate");
}

// A code's level is made from the code alone: what was made before it in
// the same process (other codes' levels, random sets' levels, pars, which
// make their level again to search it) changes neither its board nor its
// scramble, and the scramble taken back solves that board.
TEST(CodeBoard, TheSameCodeMakesTheSameLevelWhateverCameBefore)
{
    const LevelCode codes[] = {{GAME_ROTATING, 7, 2024}, {GAME_SLIDING, 5, 4242}, {GAME_SLIDING_ROTATING, 6, 777777}};
    std::vector<MadeLevel> fresh;
    for (const LevelCode &code : codes) {
        MadeLevel made;
        ASSERT_TRUE(MakeLevelFromCode(code, &made));
        fresh.push_back(made);
    }
    auto expectAsFresh = [&](const char *after) {
        for (size_t i = 0; i < fresh.size(); i++) {
            SCOPED_TRACE(testing::Message() << LevelCodeText(codes[i]) << " after " << after);
            MadeLevel again;
            ASSERT_TRUE(MakeLevelFromCode(codes[i], &again));
            EXPECT_TRUE(SameBoard(again.board, fresh[i].board)) << TileMap(again.board);
            EXPECT_EQ(again.scramble, fresh[i].scramble);
            EXPECT_TRUE(MovesSolve(again.board, UndoScramble(again.board, again.scramble)));
        }
    };
    expectAsFresh("nothing");

    // Other codes' levels, the codes' own in another order, random sets' levels.
    for (int g = 0; g < GAME_TYPE_COUNT; g++) {
        MadeLevel other;
        ASSERT_TRUE(MakeLevelFromCode(DailyLevelCode(g, {2026, 12, 18}), &other));
        ASSERT_TRUE(MakeLevelFromCode(RandomLevelCode(g, LEVEL_RANDOM_HARD, 99), &other));
    }
    MadeLevel last;
    ASSERT_TRUE(MakeLevelFromCode(codes[2], &last));
    expectAsFresh("other levels");

    // Pars, of other codes and of these.
    RandomLevelPar(DailyLevelCode(GAME_SLIDING, {2026, 12, 14}));
    for (const LevelCode &code : codes)
        RandomLevelPar(code);
    expectAsFresh("pars");

    // A par asked for in between a level made and the same made again.
    for (size_t i = 0; i < fresh.size(); i++) {
        MadeLevel made;
        ASSERT_TRUE(MakeLevelFromCode(codes[i], &made));
        const RandomPar first = RandomLevelPar(codes[(i + 1) % fresh.size()]);
        const RandomPar again = RandomLevelPar(codes[(i + 1) % fresh.size()]);
        EXPECT_EQ(first.moves, again.moves);
        EXPECT_EQ(first.atMost, again.atMost);
        EXPECT_EQ(made.scramble, fresh[i].scramble);
    }
    expectAsFresh("pars between levels");
}
