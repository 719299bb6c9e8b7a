// Two copies of the game running in one folder (a second window, a page open
// in two tabs) share "./records.dat": a save joins this copy's records with
// the file as it is just before writing, so that neither erases the other's.
// (The merge's rule over plain lines is the model's:
// tests/puzzle/record_rules_test.cpp.)
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/records.h"
#include "harness/harness.h"
#include "puzzle/game_types.h"

namespace {

const char *const H1 = "1111111111111111";

class RecordCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        run.Remove("records.dat");
        run.MakeReal("levels");
        run.Write("levels/rotating/custom/level2.lev", "0,0,0,\n");
    }
    std::string File() const { return run.Exists("records.dat") ? run.Read("records.dat") : "<none>"; }

    harness::RunDir run;
};

// The save as the game makes it, the file changed by another copy between
// this copy's start and its save.
TEST_F(RecordCopies, ASaveKeepsTheRecordsAnotherCopySavedMeanwhile)
{
    const std::string custom = "rotating/custom/2=";
    const std::string hash = " file=" + HashText("0,0,0,\n");
    struct Case {
        const char *what;
        const char *atStart;    // what this copy read as it started
        std::string meanwhile;  // what the other copy left; empty: the file removed
        int levelType, levelNumber, moves;
        int outcome;
        std::string expected;
        int recordAfter;  // what the running game holds for the level afterwards
    } cases[] = {
        {"another level's line written meanwhile stays", "rotating/easy/1=9\n",
         "rotating/easy/1=9\nrotating/tutorial/2=4\n", LEVEL_TUTORIAL, 1, 3, RECORD_FIRST,
         "rotating/easy/1=9\nrotating/tutorial/2=4\nrotating/tutorial/1=3\n", 3},
        {"the other copy's fewer moves for the same level stay", "", "rotating/tutorial/1=2\n", LEVEL_TUTORIAL, 1, 3,
         RECORD_FIRST, "rotating/tutorial/1=2\n", 2},
        {"this copy's fewer moves replace the other copy's", "rotating/tutorial/1=9\n", "rotating/tutorial/1=6\n",
         LEVEL_TUTORIAL, 1, 5, RECORD_BEATEN, "rotating/tutorial/1=5\n", 5},
        {"a damaged line costs only itself", "rotating/easy/1=9\n",
         "rotating/easy/1=9\nrotating/easy/2=x\nrotating/easy/3=7\n", LEVEL_TUTORIAL, 1, 3, RECORD_FIRST,
         "rotating/easy/1=9\nrotating/easy/3=7\nrotating/tutorial/1=3\n", 3},
        {"this copy's lines the file lost come back", "rotating/easy/1=9\n", "", LEVEL_TUTORIAL, 1, 3, RECORD_FIRST,
         "rotating/easy/1=9\nrotating/tutorial/1=3\n", 3},
        {"a custom level, the same level file: the fewer moves", "", custom + "14" + hash + "\n", LEVEL_CUSTOM, 2,
         20, RECORD_FIRST, custom + "14" + hash + "\n", 14},
        {"a custom level the other copy played in an older version: this copy's line", "",
         custom + "3 file=" + H1 + "\n", LEVEL_CUSTOM, 2, 20, RECORD_FIRST, custom + "20" + hash + "\n", 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        run.Write("records.dat", c.atStart);
        LoadRecords();
        if (c.meanwhile.empty())
            run.Remove("records.dat");
        else
            run.Write("records.dat", c.meanwhile);
        EXPECT_EQ(c.outcome, OfferRecord(GAME_ROTATING, c.levelType, c.levelNumber, c.moves));
        EXPECT_EQ(c.expected, File());
        EXPECT_EQ(c.recordAfter, RecordFor(GAME_ROTATING, c.levelType, c.levelNumber));
    }
}

TEST_F(RecordCopies, ACustomLineOfAnotherLevelFileIsKeptByASaveForAnotherLevel)
{
    // This copy read a record of custom level 2 as it was; the author then
    // changed the level and the other copy saved a record of the new one.
    run.Write("records.dat", "rotating/custom/2=14 file=" + std::string(H1) + "\n");
    LoadRecords();
    const std::string theirs = "rotating/custom/2=20 file=" + HashText("0,0,0,\n") + "\n";
    run.Write("records.dat", theirs);
    EXPECT_EQ(RECORD_FIRST, OfferRecord(GAME_ROTATING, LEVEL_EASY, 1, 6));
    EXPECT_EQ(theirs + "rotating/easy/1=6\n", File());
    EXPECT_EQ(20, RecordFor(GAME_ROTATING, LEVEL_CUSTOM, 2));
}

// This copy saved a record of custom level 2 itself; the author then changed
// the level, and the other copy saved a record of the new one. This copy's
// next save, of another level, keeps the other copy's line: the line this
// copy saved is no longer fresh once it is in the file.
TEST_F(RecordCopies, ACustomLineThisCopySavedGivesWayToAnotherCopysLineForTheNewFile)
{
    LoadRecords();
    EXPECT_EQ(RECORD_FIRST, OfferRecord(GAME_ROTATING, LEVEL_CUSTOM, 2, 14));
    EXPECT_EQ("rotating/custom/2=14 file=" + HashText("0,0,0,\n") + "\n", File());
    run.Write("levels/rotating/custom/level2.lev", "0,0,1,\n");
    const std::string theirs = "rotating/custom/2=30 file=" + HashText("0,0,1,\n") + "\n";
    run.Write("records.dat", theirs);
    EXPECT_EQ(RECORD_FIRST, OfferRecord(GAME_ROTATING, LEVEL_EASY, 1, 6));
    EXPECT_EQ(theirs + "rotating/easy/1=6\n", File());
    EXPECT_EQ(30, RecordFor(GAME_ROTATING, LEVEL_CUSTOM, 2));
}

// Runs `play` in a second process started now, from the same file: it waits
// for the word to go, saves and ends. Returns its pid; `go` is the word's pipe.
pid_t OtherCopy(int *go, void (*play)())
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t other = fork();
    if (other == 0) {
        close(fds[1]);
        char c;
        if (read(fds[0], &c, 1) != 1)
            _exit(2);
        play();
        _exit(0);
    }
    close(fds[0]);
    *go = fds[1];
    return other;
}

void Finish(pid_t other, int go)
{
    ASSERT_EQ(1, write(go, "g", 1));
    close(go);
    int status = 0;
    ASSERT_EQ(other, waitpid(other, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(RecordCopies, TwoCopiesSavingInTurnKeepEachOthersRecords)
{
    run.Write("records.dat", "rotating/easy/1=9\n");
    LoadRecords();
    // Copy B, started with this one (A) from the same file, solves rotating
    // tutorial 2, the rotating easy level 1 in 5 and custom level 2 in 14.
    int go = -1;
    const pid_t other = OtherCopy(&go, [] {
        if (OfferRecord(GAME_ROTATING, LEVEL_TUTORIAL, 2, 4) != RECORD_FIRST ||
            OfferRecord(GAME_ROTATING, LEVEL_EASY, 1, 5) != RECORD_BEATEN ||
            OfferRecord(GAME_ROTATING, LEVEL_CUSTOM, 2, 14) != RECORD_FIRST)
            _exit(3);
    });
    ASSERT_GT(other, 0);
    Finish(other, go);
    const std::string hash = " file=" + HashText("0,0,0,\n");
    ASSERT_EQ("rotating/easy/1=5\nrotating/tutorial/2=4\nrotating/custom/2=14" + hash + "\n", File());

    // A, which never saw B's records, solves tutorial 1, then easy level 1 in
    // 7 (a new best as far as A knows) and custom level 2 in 20.
    EXPECT_EQ(RECORD_FIRST, OfferRecord(GAME_ROTATING, LEVEL_TUTORIAL, 1, 3));
    EXPECT_EQ("rotating/easy/1=5\nrotating/tutorial/2=4\nrotating/custom/2=14" + hash +
                  "\nrotating/tutorial/1=3\n",
              File());
    EXPECT_EQ(RECORD_KEPT, OfferRecord(GAME_ROTATING, LEVEL_EASY, 1, 7)) << "A now holds B's 5";
    EXPECT_EQ(RECORD_KEPT, OfferRecord(GAME_ROTATING, LEVEL_CUSTOM, 2, 20));
    EXPECT_EQ(4, RecordFor(GAME_ROTATING, LEVEL_TUTORIAL, 2));

    // B again, started after A's save, beats A's tutorial 1; A, with its old
    // view, then solves easy level 2: both stay.
    LoadRecords();
    const pid_t third = OtherCopy(&go, [] {
        if (OfferRecord(GAME_ROTATING, LEVEL_TUTORIAL, 1, 2) != RECORD_BEATEN)
            _exit(3);
    });
    ASSERT_GT(third, 0);
    Finish(third, go);
    EXPECT_EQ(RECORD_FIRST, OfferRecord(GAME_ROTATING, LEVEL_EASY, 2, 11));
    EXPECT_EQ("rotating/easy/1=5\nrotating/tutorial/2=4\nrotating/custom/2=14" + hash +
                  "\nrotating/tutorial/1=2\nrotating/easy/2=11\n",
              File());
}

}  // namespace

// Hints taken are counted in the running game; alone they write nothing
// (a solve with hints leaves records.dat as it was). The next record's save
// adds this copy's hints to the count the file holds then (another copy's
// included), never twice. A best time merges as a record does.
TEST_F(RecordCopies, HintsAddUpAcrossCopiesAndBestTimesMergeAsRecords)
{
    run.Write("records.dat", "hints/rotating/easy=4\n");
    LoadRecords();
    TakeHints(GAME_ROTATING, LEVEL_EASY, false, 2);
    TakeHints(GAME_ROTATING, LEVEL_RANDOM_HARD, false, 1);
    TakeHints(GAME_ROTATING, LEVEL_EASY, true, 3);
    EXPECT_EQ(6, HintsTaken(GAME_ROTATING, LEVEL_EASY, false));
    EXPECT_TRUE(SaveRecords());
    EXPECT_EQ("hints/rotating/easy=4\n", File()) << "hints alone write nothing";
    // Meanwhile another copy saved its own hints and a time; this copy's
    // record then goes in with its hints.
    run.Write("records.dat", "hints/rotating/easy=5\ntime/rotating/tutorial/1=4000\n");
    const RecordedLevel level = RecordedLevelOf(GAME_ROTATING, LEVEL_TUTORIAL, 1, "");
    EXPECT_EQ(RECORD_FIRST, TakeRecordOf(level, 3));
    EXPECT_TRUE(SaveRecords());
    const std::string saved = "hints/rotating/easy=7\ntime/rotating/tutorial/1=4000\nhints/rotating/randomhard=1\n"
                              "hints/rotating/daily=3\nrotating/tutorial/1=3\n";
    EXPECT_EQ(saved, File());
    EXPECT_EQ(7, HintsTaken(GAME_ROTATING, LEVEL_EASY, false));
    // Saved once: the next save adds them no more.
    EXPECT_EQ(RECORD_BEATEN, TakeRecordOf(level, 2));
    EXPECT_TRUE(SaveRecords());
    EXPECT_EQ(7, HintsTaken(GAME_ROTATING, LEVEL_EASY, false));
    EXPECT_EQ("hints/rotating/easy=7\ntime/rotating/tutorial/1=4000\nhints/rotating/randomhard=1\n"
              "hints/rotating/daily=3\nrotating/tutorial/1=2\n",
              File());
    // The other copy's time is the running game's now: a slower one keeps
    // it, a faster one beats it; and a time the other copy saved faster
    // still, meanwhile, holds over it in the save.
    EXPECT_EQ(RECORD_KEPT, TakeTimeRecordOf(level, 9000));
    EXPECT_EQ(RECORD_BEATEN, TakeTimeRecordOf(level, 3500));
    run.Write("records.dat", "time/rotating/tutorial/1=3000\nhints/rotating/easy=7\nrotating/tutorial/1=2\n");
    EXPECT_TRUE(SaveRecords());
    EXPECT_EQ(3000, TimeRecordFor(GAME_ROTATING, LEVEL_TUTORIAL, 1));
    EXPECT_EQ("time/rotating/tutorial/1=3000\nhints/rotating/easy=7\nrotating/tutorial/1=2\n"
              "hints/rotating/randomhard=1\nhints/rotating/daily=3\n",
              File());
}
