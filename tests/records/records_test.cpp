// "./records.dat" byte for byte: what the game reads, what it passes over,
// what it writes and when, for the sets from files, custom levels that
// change, and random levels. (The rules over plain lines are the model's:
// tests/puzzle/record_rules_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "app/records.h"
#include "harness/harness.h"
#include "puzzle/game_types.h"

namespace {

class RecordsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        run.Remove("records.dat");
        LoadRecords();
    }
    // Starts as the game does, with `text` as the file (none when null).
    void Begin(const char *text)
    {
        if (text)
            run.Write("records.dat", text);
        LoadRecords();
    }
    std::string File() const { return run.Exists("records.dat") ? run.Read("records.dat") : "<none>"; }

    harness::RunDir run;
};

struct OfferCase {
    const char *name;
    const char *before;  // null: no file
    int gameType, levelType, levelNumber, moves;
    int outcome;
    const char *after;   // the file afterwards, byte for byte
    int recordAfter;
};

const OfferCase kOffers[] = {
    {"the first record makes the file", nullptr, GAME_ROTATING, LEVEL_TUTORIAL, 1, 5, RECORD_FIRST,
     "rotating/tutorial/1=5\n", 5},
    {"a record not beaten leaves the file", "rotating/tutorial/1=4\n", GAME_ROTATING, LEVEL_TUTORIAL, 1, 5,
     RECORD_KEPT, "rotating/tutorial/1=4\n", 4},
    {"as many moves is no new record", "rotating/tutorial/1=4\n", GAME_ROTATING, LEVEL_TUTORIAL, 1, 4,
     RECORD_KEPT, "rotating/tutorial/1=4\n", 4},
    {"a record not beaten keeps damaged lines as they are", "x\nrotating/tutorial/1=4\n", GAME_ROTATING,
     LEVEL_TUTORIAL, 1, 9, RECORD_KEPT, "x\nrotating/tutorial/1=4\n", 4},
    {"a beaten record in its place, damaged lines dropped",
     "sliding/easy/2=30\n??\nrotating/tutorial/1=6\nrotating/tutorial/1=2\nsliding/easy/3=7", GAME_ROTATING,
     LEVEL_TUTORIAL, 1, 5, RECORD_BEATEN, "sliding/easy/2=30\nrotating/tutorial/1=5\nsliding/easy/3=7\n", 5},
    {"another level's line is added at the end", "sliding/easy/2=30\n", GAME_SLIDING_ROTATING, LEVEL_HARD, 4,
     61, RECORD_FIRST, "sliding/easy/2=30\nslidingrotating/hard/4=61\n", 61},
    {"random levels keep none", nullptr, GAME_ROTATING, LEVEL_RANDOM_MEDIUM, 1, 12, RECORD_NONE, "<none>", -1},
    {"random levels leave the file", "rotating/easy/1=3\n", GAME_SLIDING, LEVEL_RANDOM_HARD, 1, 2, RECORD_NONE,
     "rotating/easy/1=3\n", -1},
};

TEST_F(RecordsFile, RecordsAreWrittenOnlyWhenBeaten)
{
    for (const OfferCase &c : kOffers) {
        run.Remove("records.dat");
        Begin(c.before);
        EXPECT_EQ(OfferRecord(c.gameType, c.levelType, c.levelNumber, c.moves), c.outcome) << c.name;
        EXPECT_EQ(File(), c.after) << c.name;
        EXPECT_EQ(RecordFor(c.gameType, c.levelType, c.levelNumber), c.recordAfter) << c.name;
        // As the next start reads it.
        LoadRecords();
        EXPECT_EQ(RecordFor(c.gameType, c.levelType, c.levelNumber), c.recordAfter) << c.name << " (read again)";
    }
}

TEST_F(RecordsFile, ACustomRecordHoldsOnlyWhileItsFileIsUnchanged)
{
    run.MakeReal("levels");
    const std::string level = "levels/rotating/custom/level9.lev";
    run.Write(level, "0,0,0,\n");
    Begin(nullptr);
    const std::string first = HashText("0,0,0,\n");
    EXPECT_EQ(LevelFileHash(GAME_ROTATING, LEVEL_CUSTOM, 9), first);
    EXPECT_EQ(OfferRecord(GAME_ROTATING, LEVEL_CUSTOM, 9, 7), RECORD_FIRST);
    EXPECT_EQ(File(), "rotating/custom/9=7 file=" + first + "\n");
    EXPECT_EQ(RecordFor(GAME_ROTATING, LEVEL_CUSTOM, 9), 7);

    // The author changes the level: the old record says nothing about it.
    run.Write(level, "0,0,1,\n");
    LoadRecords();
    EXPECT_EQ(RecordFor(GAME_ROTATING, LEVEL_CUSTOM, 9), -1);
    EXPECT_EQ(OfferRecord(GAME_ROTATING, LEVEL_CUSTOM, 9, 11), RECORD_FIRST);
    EXPECT_EQ(File(), "rotating/custom/9=11 file=" + HashText("0,0,1,\n") + "\n");

    // Put back as it was, the level matches the newer record no more.
    run.Write(level, "0,0,0,\n");
    LoadRecords();
    EXPECT_EQ(RecordFor(GAME_ROTATING, LEVEL_CUSTOM, 9), -1);

    // A custom line that names no file, written by hand, holds for no file.
    run.Write("records.dat", "rotating/custom/9=1\n");
    LoadRecords();
    EXPECT_EQ(RecordFor(GAME_ROTATING, LEVEL_CUSTOM, 9), -1);
}

TEST_F(RecordsFile, AFileThatCannotBeReadIsNoRecordAndNoCrash)
{
    run.Write("records.dat/inside", "rotating/easy/1=3\n");  // a folder where the file should be
    LoadRecords();
    EXPECT_EQ(RecordFor(GAME_ROTATING, LEVEL_EASY, 1), -1);
    // Nor can it be replaced: the record holds for this run all the same.
    EXPECT_EQ(OfferRecord(GAME_ROTATING, LEVEL_EASY, 1, 3), RECORD_FIRST);
    EXPECT_EQ(RecordFor(GAME_ROTATING, LEVEL_EASY, 1), 3);
}

TEST_F(RecordsFile, ParComesFromTheLevelsFolder)
{
    run.MakeReal("levels");
    run.Write("levels/par.dat", "rotating/tutorial/1=2\nsliding/easy/2=9\n");
    LoadRecords();
    EXPECT_EQ(ParFor(GAME_ROTATING, LEVEL_TUTORIAL, 1), 2);
    EXPECT_EQ(ParFor(GAME_SLIDING, LEVEL_EASY, 2), 9);
    EXPECT_EQ(ParFor(GAME_SLIDING, LEVEL_EASY, 3), -1);
    EXPECT_EQ(ParFor(GAME_SLIDING, LEVEL_RANDOM_EASY, 1), -1);
    // The par is not a record.
    EXPECT_EQ(RecordFor(GAME_ROTATING, LEVEL_TUTORIAL, 1), -1);
}

}  // namespace

// The web page's cover counts the streak of the file as it is on the disk,
// before the game has read it: the running game's records stay as they are.
TEST_F(RecordsFile, TheStreakOfAFileIsReadWithoutTakingItIn)
{
    Begin("daily/rotating/2026-12-16=9\n");
    run.Write("records.dat", "daily/rotating/2026-12-17=9\ndaily/sliding/2026-12-18=30\nrotating/easy/1=4\n");
    const DailyStreak streak = DailyStreakOfFile("./records.dat", DailyDate{2026, 12, 18});
    EXPECT_EQ(2, streak.current);
    EXPECT_EQ(2, streak.longest);
    EXPECT_EQ(1u, SolvedDailyDays().size()) << "the running game's records are as it read them";
    EXPECT_EQ(-1, RecordFor(GAME_ROTATING, LEVEL_EASY, 1));
    const DailyStreak none = DailyStreakOfFile("./no-such-file.dat", DailyDate{2026, 12, 18});
    EXPECT_EQ(0, none.longest);
}
