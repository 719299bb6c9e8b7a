// The lenient reader of settings.dat, desktop.dat and color.txt: what it
// hands on, what it passes over, and what it counts as damage.
#include <gtest/gtest.h>

#include <string>

#include "platform/saved_entries.h"

namespace {

struct Case {
    const char *what;
    std::string text;
    // True when the end of the text is missing: in the row ending in B=12 the 12 might be the
    // start of a longer value, so B is neither offered nor counted.
    bool cutShort;
    const char *taken;  // "key=value;" for each entry taken, in order
    // Counts words that form no entry and entries the callback refuses: "junk A=1 =5 B" gives 3,
    // for junk, =5 and B.
    int passedOver;
};

const Case kCases[] = {
    {"one to a line", "A=1\nB=2\n", false, "A=1;B=2;", 0},
    {"any white space, blanks around the equals sign", "\xEF\xBB\xBF  A = 1\r\n\tB=2   C=3", false, "A=1;B=2;C=3;", 0},
    {"words that are no entry", "junk A=1 =5 B\n", false, "A=1;", 3},
    {"a refused entry counts, a later good one of its key is taken", "A=x A=2\n", false, "A=2;", 1},
    {"after the first taken entry of a key the rest are passed over quietly", "A=1 A=2\n", false, "A=1;", 0},
    {"an empty value is offered", "A=\n", false, "A=;", 0},
    {"a value cut short is not offered", "A=1\nB=12", true, "A=1;", 0},
    {"nothing", "", false, "", 0},
};

}  // namespace

TEST(SavedEntries, TakesWhatItCanAndCountsTheRest)
{
    for (const Case &c : kCases) {
        std::string taken;
        // The callback's answer steers the reader. False counts the entry and leaves its key open,
        // so "A=x A=2" takes A=2 and counts 1; true settles the key, so the second entry of "A=1
        // A=2" is skipped uncounted.
        const int passedOver = ReadEntries(c.text, c.cutShort, [&taken](const std::string &key, const std::string &value) {
            if (value == "x")
                return false;
            taken += key + "=" + value + ";";
            return true;
        });
        EXPECT_EQ(taken, c.taken) << c.what;
        EXPECT_EQ(passedOver, c.passedOver) << c.what;
    }
}

TEST(SavedEntries, NumbersAreWholeDecimalInts)
{
    // 2147483647 is the largest 32-bit int; one more must be refused, not wrapped.
    const struct {
        const char *text;
        bool ok;
        int value;
    } cases[] = {
        {"12", true, 12}, {"-1", true, -1},        {"+7", true, 7},    {"2147483647", true, 2147483647},
        {"", false, 0},   {"12x", false, 0},       {" 1", false, 0},   {"2147483648", false, 0},
        {"0x10", false, 0},
    };
    for (const auto &c : cases) {
        int value = 0;
        EXPECT_EQ(ParseNumber(c.text, &value), c.ok) << c.text;
        // After a refusal the test claims nothing about what value holds.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}
