// The records' rules over plain lines: reading and writing them, the level
// each names, and what a solved level does to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/game_types.h"
#include "puzzle/daily_date.h"
#include "puzzle/record_rules.h"

namespace {

// One text handed to the reader and what must survive it. A case checks both halves of the
// reader's promise: the lines kept, written out again in the file's own form, and the number of
// lines given up.
struct TextCase {
    const char *name;
    const char *read;     // null: a line with a zero byte in it, then a good one
    const char *written;  // what the entries read give back
    // Lines the reader gave up on. A blank line is not counted, while a second line for a level
    // already read is, though nothing is wrong with its form.
    int passedOver;
};

// The long damaged case holds 18 lines: 16 break one rule each, and the good first and last lines
// show that reading goes on after damage. A count must be plain digits, so 007, -1, 3x and the ten
// digits of 1234567890 all cost their line, while 0 is accepted. A repeated level keeps its first
// line even when the later one is better: 9 stays and 3 is passed over. An unknown set such as
// spiral/bonus is kept, but under daily/ a date is checked against the calendar.
const TextCase kTexts[] = {
    {"empty", "", "", 0},
    {"one line", "rotating/tutorial/1=2\n", "rotating/tutorial/1=2\n", 0},
    {"last line without its end", "sliding/easy/3=17", "sliding/easy/3=17\n", 0},
    {"kept in file order", "sliding/hard/2=40\nrotating/easy/1=9\n", "sliding/hard/2=40\nrotating/easy/1=9\n", 0},
    {"windows line ends and a byte order mark", "\xEF\xBB\xBFrotating/easy/1=9\r\nrotating/easy/2=8\r\n",
     "rotating/easy/1=9\nrotating/easy/2=8\n", 0},
    {"blank lines are no damage", "\n\nrotating/easy/1=9\n\n", "rotating/easy/1=9\n", 0},
    {"a custom line names its file", "rotating/custom/2=14 file=8c1f0d2e7a4b9c30\n",
     "rotating/custom/2=14 file=8c1f0d2e7a4b9c30\n", 0},
    {"sets this version does not know are kept", "spiral/bonus/7=3\n", "spiral/bonus/7=3\n", 0},
    {"damaged lines cost only themselves",
     "rotating/easy/1=9\nrotating/easy/2=\nrotating/easy=4\n=5\nrotating//3=1\nrotating/easy/x=3\n"
     "rotating/easy/4=-1\nrotating/easy/5=3x\nrotating/easy/0=2\nrotating/easy/6=007\n"
     "rota ting/easy/7=1\nrotating/easy/8=1 \nrotating/easy/9=1 file=XYZ\n"
     "rotating/easy/10=1 file=8c1f0d2e7a4b9c3\nrotating/easy/11=1 file=8C1F0D2E7A4B9C30\n"
     "rotating/easy/12=1234567890\ngarbage\nrotating/easy/13=0\n",
     "rotating/easy/1=9\nrotating/easy/13=0\n", 16},
    {"the first line of a level wins", "rotating/easy/1=9\nrotating/easy/1=3\n", "rotating/easy/1=9\n", 1},
    {"daily lines beside the levels'", "rotating/easy/1=9\ndaily/slidingrotating/2026-12-18=23\ndaily/rotating/2024-02-29=7\n",
     "rotating/easy/1=9\ndaily/slidingrotating/2026-12-18=23\ndaily/rotating/2024-02-29=7\n", 0},
    {"a daily line names a game type and a real day",
     "daily/spiral/2026-12-18=3\ndaily/rotating/2026-02-29=3\ndaily/rotating/2026-13-01=3\n"
     "daily/rotating/26-12-18=3\ndaily/rotating/2026-12-18x=3\ndaily/rotating/2026-12-18=\ndaily/sliding/1=4\n",
     "daily/sliding/1=4\n", 6},
    {"a zero byte damages its line", nullptr, "rotating/easy/2=4\n", 1},
};

// Takes every text round twice. The first reading may drop or tidy lines (a byte order mark,
// windows line ends, a missing last line end), so its output is compared with the expected text
// and not with the input. The second reading starts from that output and must change nothing and
// pass over nothing.
TEST(RecordText, ReadsWhatItCanAndWritesBackOnlyThat)
{
    for (const TextCase &c : kTexts) {
        // No case expects -1, so a reader that never set the count would fail here.
        int passedOver = -1;
        // A null text stands for the one with a zero byte inside a line.
        static const char zero[] = "rotating/easy/1=9\0\nrotating/easy/2=4\n";
        // The length has to be given: a string built from the bare pointer would end at the zero
        // byte and hold only rotating/easy/1=9, which reads as a good line. The -1 leaves out the
        // terminator the compiler adds, but keeps the zero inside the text.
        const std::string read = c.read ? std::string(c.read) : std::string(zero, sizeof zero - 1);
        const std::vector<RecordEntry> entries = ReadRecordText(read, &passedOver);
        EXPECT_EQ(RecordText(entries), c.written) << c.name;
        EXPECT_EQ(passedOver, c.passedOver) << c.name;
        // What the game writes reads back as itself.
        int again = -1;
        EXPECT_EQ(RecordText(ReadRecordText(RecordText(entries), &again)), c.written) << c.name;
        EXPECT_EQ(again, 0) << c.name;
    }
}

// An empty name means that no record is kept. Random sets, a game type of 7 and a level number of
// 0 all give it, and OfferMoves answers an empty name with RECORD_NONE, as a case in kRules shows.
TEST(RecordText, LevelNamesOfEverySet)
{
    EXPECT_EQ(RecordLevelName(GAME_ROTATING, LEVEL_TUTORIAL, 1), "rotating/tutorial/1");
    EXPECT_EQ(RecordLevelName(GAME_SLIDING, LEVEL_HARD, 12), "sliding/hard/12");
    EXPECT_EQ(RecordLevelName(GAME_SLIDING_ROTATING, LEVEL_CUSTOM, 3), "slidingrotating/custom/3");
    EXPECT_EQ(RecordLevelName(GAME_ROTATING, LEVEL_RANDOM_EASY, 1), "");
    EXPECT_EQ(RecordLevelName(GAME_ROTATING, LEVEL_RANDOM_HARD, 1), "");
    EXPECT_EQ(RecordLevelName(7, LEVEL_EASY, 1), "");
    EXPECT_EQ(RecordLevelName(GAME_ROTATING, LEVEL_EASY, 0), "");
}

// The hash comes as 16 lower case hex digits, the only form the reader takes after file=: in
// kTexts, 15 digits or capitals cost the line.
TEST(RecordText, HashIsFnv1a64)
{
    // The published values of 64-bit FNV-1a.
    EXPECT_EQ(HashText(""), "cbf29ce484222325");
    EXPECT_EQ(HashText("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(HashText("foobar"), "85944171f73967e8");
}

// One solve offered to a set of records. The outcome and the lines are both checked, because an
// answer of RECORD_KEPT or RECORD_NONE must also leave the text as it was.
struct RuleCase {
    const char *name;
    const char *before;  // the lines as read
    // In order: the record's name, whether the record is tied to a level file, and that file's
    // hash. Only the custom cases use the last two.
    RecordedLevel level;
    // The moves of the solve; -1 says there is no count, and then nothing is recorded.
    int moves;
    int outcome;
    const char *after;  // the lines afterwards
};

// Two hashes that only need to differ. The case texts spell the same digits out, so a change here
// has to be made there as well.
const char *const kHash = "8c1f0d2e7a4b9c30";
const char *const kOtherHash = "0123456789abcdef";

// A better count replaces the line where it stands, and a new level goes to the end. A custom line
// with another hash, or with none, does not hold for the level, so it is overwritten even by a
// worse count: 5 moves give way to 7, and the outcome is RECORD_FIRST, not RECORD_BEATEN.
const RuleCase kRules[] = {
    {"a first record is added at the end", "sliding/easy/2=30\n", {"rotating/easy/1", false, ""}, 9,
     RECORD_FIRST, "sliding/easy/2=30\nrotating/easy/1=9\n"},
    {"fewer moves beat the record in its place", "rotating/easy/1=9\nsliding/easy/2=30\n",
     {"rotating/easy/1", false, ""}, 8, RECORD_BEATEN, "rotating/easy/1=8\nsliding/easy/2=30\n"},
    {"as many moves keep it", "rotating/easy/1=9\n", {"rotating/easy/1", false, ""}, 9, RECORD_KEPT,
     "rotating/easy/1=9\n"},
    {"more moves keep it", "rotating/easy/1=9\n", {"rotating/easy/1", false, ""}, 10, RECORD_KEPT,
     "rotating/easy/1=9\n"},
    {"a level that keeps no record", "rotating/easy/1=9\n", {"", false, ""}, 1, RECORD_NONE,
     "rotating/easy/1=9\n"},
    {"no count", "", {"rotating/easy/1", false, ""}, -1, RECORD_NONE, ""},
    {"a custom record of the same file stands", "rotating/custom/2=5 file=8c1f0d2e7a4b9c30\n",
     {"rotating/custom/2", true, kHash}, 7, RECORD_KEPT, "rotating/custom/2=5 file=8c1f0d2e7a4b9c30\n"},
    {"a custom record of another file is replaced, whatever its count",
     "rotating/custom/2=5 file=0123456789abcdef\n", {"rotating/custom/2", true, kHash}, 7, RECORD_FIRST,
     "rotating/custom/2=7 file=8c1f0d2e7a4b9c30\n"},
    {"a custom line naming no file holds for no file", "rotating/custom/2=5\n",
     {"rotating/custom/2", true, kHash}, 7, RECORD_FIRST, "rotating/custom/2=7 file=8c1f0d2e7a4b9c30\n"},
};

// Two copies of the game in one folder: what a save writes from the file's
// lines, this copy's and the levels this copy set since its last write.
std::vector<RecordEntry> Entries(const std::string &text)
{
    // The count of lines passed over is not asked for, so a mistyped line in a merge case would
    // just be absent from the input.
    return ReadRecordText(text);
}

struct MergeCase {
    const char *what;
    const char *inFile;
    const char *own;
    // Names of levels, not entries. In these cases they decide only between custom lines of
    // different files: this copy's 20 moves replace the file's 14 when the level is listed, and
    // its 14 yield to the file's 20 when it is not.
    std::vector<std::string> fresh;
    const char *merged;
};

// The result starts with the file's lines in their order, each with the better count put in place,
// and lines found only in this copy follow. In the daily case 2026-12-18 drops from 25 to 21 where
// it stands, and the sliding day is added last.
const MergeCase kMerges[] = {
    {"no file: this copy's records", "", "rotating/easy/1=4\n", {"rotating/easy/1"}, "rotating/easy/1=4\n"},
    {"a line another copy wrote meanwhile stays, in the file's order", "sliding/hard/3=12\nrotating/tutorial/2=4\n",
     "rotating/tutorial/1=3\n", {"rotating/tutorial/1"},
     "sliding/hard/3=12\nrotating/tutorial/2=4\nrotating/tutorial/1=3\n"},
    {"the fewer moves win: this copy's", "rotating/easy/1=9\n", "rotating/easy/1=5\n", {"rotating/easy/1"},
     "rotating/easy/1=5\n"},
    {"the fewer moves win: the other copy's, fresh or not", "rotating/easy/1=5\nrotating/easy/2=8\n",
     "rotating/easy/1=7\nrotating/easy/2=9\n", {"rotating/easy/1"}, "rotating/easy/1=5\nrotating/easy/2=8\n"},
    {"a tie is the same line", "rotating/easy/1=5\n", "rotating/easy/1=5\n", {"rotating/easy/1"},
     "rotating/easy/1=5\n"},
    {"custom, the same level file: the fewer moves", "rotating/custom/2=14 file=1111111111111111\n",
     "rotating/custom/2=20 file=1111111111111111\n", {"rotating/custom/2"},
     "rotating/custom/2=14 file=1111111111111111\n"},
    {"custom, another level file: this copy's fresh line is for the file as it is now",
     "rotating/custom/2=14 file=1111111111111111\n", "rotating/custom/2=20 file=2222222222222222\n",
     {"rotating/custom/2"}, "rotating/custom/2=20 file=2222222222222222\n"},
    {"custom, another level file: a line this copy only read gives way to the file's",
     "rotating/custom/2=20 file=2222222222222222\nrotating/easy/1=5\n",
     "rotating/custom/2=14 file=1111111111111111\nrotating/easy/1=4\n", {"rotating/easy/1"},
     "rotating/custom/2=20 file=2222222222222222\nrotating/easy/1=4\n"},
    {"... and so does a hand-written line that names no file", "rotating/custom/2=20 file=2222222222222222\n",
     "rotating/custom/2=1\n", {}, "rotating/custom/2=20 file=2222222222222222\n"},
    {"daily lines merge as the levels' do: each day the fewer moves, the other copy's days kept",
     "daily/rotating/2026-12-17=30\nrotating/easy/1=5\ndaily/rotating/2026-12-18=25\n",
     "daily/rotating/2026-12-18=21\ndaily/sliding/2026-12-18=40\n", {"daily/rotating/2026-12-18", "daily/sliding/2026-12-18"},
     "daily/rotating/2026-12-17=30\nrotating/easy/1=5\ndaily/rotating/2026-12-18=21\ndaily/sliding/2026-12-18=40\n"},
    {"a line the file lost (damaged, removed) comes back from this copy", "sliding/easy/1=3\n",
     "rotating/easy/1=4\nrotating/easy/2=6\n", {"rotating/easy/2"},
     "sliding/easy/1=3\nrotating/easy/1=4\nrotating/easy/2=6\n"},
};

// The file's entries go first and this copy's second. The order matters, since it settles the
// order of the merged lines and which side the fresh names belong to.
TEST(MergeRecords, EachLevelKeepsItsBestLineForItsLevelFile)
{
    for (const MergeCase &c : kMerges) {
        SCOPED_TRACE(c.what);
        const std::vector<RecordEntry> merged = MergeRecords(Entries(c.inFile), Entries(c.own), c.fresh);
        EXPECT_EQ(c.merged, RecordText(merged));
    }
    // A list of entries given twice for a level (not one the reader makes)
    // still gives one line a level: the first.
    const std::vector<RecordEntry> twice = {{"rotating/easy/1", 5, ""}, {"rotating/easy/1", 2, ""}};
    // Fewer moves win between the two lists, not within one: the 5 stays although the 2 after it
    // is lower.
    EXPECT_EQ("rotating/easy/1=5\n", RecordText(MergeRecords(twice, {}, {})));
}

}  // namespace

// OfferMoves edits the entries it is given, so each case reads its own from text and no case sees
// the changes of another.
TEST(RecordRules, ASolvedLevelChangesTheLinesOnlyWhenItsRecordFalls)
{
    for (const RuleCase &c : kRules) {
        std::vector<RecordEntry> entries = ReadRecordText(c.before);
        EXPECT_EQ(OfferMoves(&entries, c.level, c.moves), c.outcome) << c.name;
        EXPECT_EQ(RecordText(entries), c.after) << c.name;
    }
}

// HoldingRecord gives null when no line counts for the level, be it that the name is absent, that
// a custom line carries another hash, or that the level keeps no record.
TEST(RecordRules, TheHoldingLineOfALevel)
{
    const std::vector<RecordEntry> entries =
        ReadRecordText("rotating/easy/1=9\nrotating/custom/2=5 file=8c1f0d2e7a4b9c30\n");
    const RecordEntry *easy = HoldingRecord(entries, RecordedLevelOf(GAME_ROTATING, LEVEL_EASY, 1, ""));
    // Stops the test on null, before the next line reads through the pointer.
    ASSERT_TRUE(easy);
    EXPECT_EQ(easy->moves, 9);
    // Only a custom level's line depends on its file.
    EXPECT_TRUE(HoldingRecord(entries, RecordedLevelOf(GAME_ROTATING, LEVEL_EASY, 1, kOtherHash)));
    EXPECT_TRUE(HoldingRecord(entries, RecordedLevelOf(GAME_ROTATING, LEVEL_CUSTOM, 2, kHash)));
    EXPECT_FALSE(HoldingRecord(entries, RecordedLevelOf(GAME_ROTATING, LEVEL_CUSTOM, 2, kOtherHash)));
    EXPECT_FALSE(HoldingRecord(entries, RecordedLevelOf(GAME_ROTATING, LEVEL_CUSTOM, 2, "")));
    EXPECT_FALSE(HoldingRecord(entries, RecordedLevelOf(GAME_ROTATING, LEVEL_EASY, 2, "")));
    EXPECT_FALSE(HoldingRecord(entries, RecordedLevelOf(GAME_ROTATING, LEVEL_RANDOM_EASY, 1, "")));
}

// Runs one list through a series of offers, so their order matters: 30 is first, 31 is kept out,
// 26 beats 30. The same day in another game type has its own line, so 12 is a first record there
// and leaves the 26 alone.
TEST(RecordRules, ADailyPuzzleKeepsItsRecordByGameTypeAndDay)
{
    const DailyDate day = {2026, 12, 18};
    EXPECT_EQ(DailyRecordName(GAME_SLIDING_ROTATING, day), "daily/slidingrotating/2026-12-18");
    // 2026 is no leap year, so this day does not exist and has no name.
    EXPECT_EQ(DailyRecordName(GAME_ROTATING, DailyDate{2026, 2, 29}), "");
    EXPECT_EQ(DailyRecordName(7, day), "");
    std::vector<RecordEntry> entries = ReadRecordText("rotating/easy/1=9\n");
    EXPECT_EQ(OfferMoves(&entries, RecordedDaily(GAME_SLIDING, day), 30), RECORD_FIRST);
    EXPECT_EQ(OfferMoves(&entries, RecordedDaily(GAME_SLIDING, day), 31), RECORD_KEPT);
    EXPECT_EQ(OfferMoves(&entries, RecordedDaily(GAME_SLIDING, day), 26), RECORD_BEATEN);
    EXPECT_EQ(OfferMoves(&entries, RecordedDaily(GAME_ROTATING, day), 12), RECORD_FIRST);
    // A day that does not exist is refused without adding a line, which the text compared below
    // confirms.
    EXPECT_EQ(OfferMoves(&entries, RecordedDaily(GAME_ROTATING, DailyDate{2026, 2, 30}), 12), RECORD_NONE);
    // The existing line stays as it was; each daily line reads back the same.
    const std::string text = RecordText(entries);
    EXPECT_EQ(text, "rotating/easy/1=9\ndaily/sliding/2026-12-18=26\ndaily/rotating/2026-12-18=12\n");
    int passedOver = -1;
    EXPECT_EQ(RecordText(ReadRecordText(text, &passedOver)), text);
    EXPECT_EQ(passedOver, 0);
}
