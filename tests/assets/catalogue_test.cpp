// The catalogues of the game's words: a compiled .mo file read in either
// byte order, its plural rule, damage refused whole, the language chosen
// from the player's choice and the environment, and the catalogues the
// build compiles from po/ read by the game.
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/catalogue.h"
#include "assets/language.h"
#include "harness/run_dir.h"

namespace {

// Worked through: 21 ends in 1 and 21%100 is not 11, so it takes form 0. 12 ends in 2, but 12%100
// is neither below 10 nor at least 20, so it falls through to form 2.
const char *const RUSSIAN_PLURALS =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

// Appends four bytes whatever the machine's own order, since it shifts the value instead of
// copying memory. The word 28 becomes 1c 00 00 00 little-endian and 00 00 00 1c big-endian.
void PutWord(std::string *out, uint32_t value, bool bigEndian)
{
    for (int i = 0; i < 4; i++) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        out->push_back((char)((value >> shift) & 0xff));
    }
}

// A .mo file as msgfmt lays it out (without the hash table, which readers
// may pass over): header, the two tables, then the strings.
std::string MoFile(const std::vector<std::pair<std::string, std::string>> &messages, bool bigEndian = false)
{
    const uint32_t count = (uint32_t)messages.size();
    // The header is seven words of four bytes, hence 28, and a table entry is a length and an
    // offset, eight bytes. With four messages the originals' table starts at 28, the translations'
    // at 60 and the strings at 92.
    const uint32_t originals = 28, translations = originals + 8 * count;
    uint32_t strings = translations + 8 * count;
    std::string header, tables, texts;
    PutWord(&header, 0x950412de, bigEndian);
    PutWord(&header, 0, bigEndian);
    PutWord(&header, count, bigEndian);
    PutWord(&header, originals, bigEndian);
    PutWord(&header, translations, bigEndian);
    PutWord(&header, 0, bigEndian);
    PutWord(&header, 0, bigEndian);
    std::string originalTable, translationTable;
    // The first pass lays down all the originals and the second all the translations, in the same
    // message order, because entry i of one table pairs with entry i of the other.
    for (int pass = 0; pass < 2; pass++) {
        for (const auto &message : messages) {
            const std::string &text = pass == 0 ? message.first : message.second;
            // The length counts the zeros between plural forms but not the closing zero, which is
            // added after the text.
            PutWord(pass == 0 ? &originalTable : &translationTable, (uint32_t)text.size(), bigEndian);
            // The offset is from the start of the file and must be taken before the text is
            // appended, while texts.size() is still the place where it will begin.
            PutWord(pass == 0 ? &originalTable : &translationTable, strings + (uint32_t)texts.size(), bigEndian);
            texts += text;
            texts.push_back('\0');
        }
    }
    // This order must match the offsets worked out above; moving a part would make every table
    // entry point to the wrong bytes.
    return header + originalTable + translationTable + texts;
}

std::string Header(const std::string &plurals)
{
    return "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + plurals + "\n";
}

// Joins the two forms with a zero between them. The left side has to be a std::string already: a
// single C string holding both would end at that zero.
std::string Plural(const char *singular, const char *plural)
{
    return std::string(singular) + '\0' + plural;
}

// The entry with the empty original carries the catalogue's header, and so its plural rule. The
// last entry has three translated forms, one for each value the rule can give.
const std::vector<std::pair<std::string, std::string>> RUSSIAN = {
    {"", Header(RUSSIAN_PLURALS)},
    {"Moves: %d", "Ходы: %d"},
    {"Level Completed", ""},  // untranslated: msgfmt keeps none, a hand-made file might
    {Plural("%d day", "%d days"), Plural("%d день", "%d дня") + '\0' + "%d дней"},
};

class CatalogueTest : public ::testing::Test {
protected:
    // The language in use outlives a test, so it is put back to English here; otherwise the next
    // test in the same process could still get Russian words.
    void TearDown() override { UseLanguage(std::string()); }
};

TEST_F(CatalogueTest, WordsAndPluralsComeFromTheCatalogueInEitherByteOrder)
{
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        Catalogue catalogue;
        ASSERT_TRUE(ReadCatalogue(MoFile(RUSSIAN, bigEndian), &catalogue));
        EXPECT_EQ(3, catalogue.pluralForms);
        UseCatalogue("ru", catalogue);
        EXPECT_EQ("ru", LanguageInUse());
        EXPECT_STREQ("Ходы: %d", Tr("Moves: %d"));
        EXPECT_STREQ("Level Completed", Tr("Level Completed"));  // an empty translation is none
        EXPECT_STREQ("Hint", Tr("Hint"));                        // a word the catalogue lacks stays English
        // The numbers sit at the rule's edges: 11 and 111 end in 1 but leave 11 when divided by
        // 100, so they take the third form, while 21 goes back to the first.
        const struct {
            unsigned long n;
            const char *form;
        } days[] = {{1, "%d день"}, {2, "%d дня"}, {4, "%d дня"}, {5, "%d дней"}, {11, "%d дней"},
                    {12, "%d дней"}, {21, "%d день"}, {22, "%d дня"}, {111, "%d дней"}, {0, "%d дней"}};
        for (const auto &c : days)
            EXPECT_STREQ(c.form, NTr("%d day", "%d days", c.n)) << c.n;
        EXPECT_STREQ("%d weeks", NTr("%d week", "%d weeks", 5));  // a plural it lacks is English's
    }
    // The loop leaves the Russian catalogue in use. An empty name drops it, and English's own rule
    // applies: only 1 is singular, so 0 gives "%d days".
    UseLanguage("");
    EXPECT_EQ("", LanguageInUse());
    EXPECT_STREQ("Moves: %d", Tr("Moves: %d"));
    EXPECT_STREQ("%d day", NTr("%d day", "%d days", 1));
    EXPECT_STREQ("%d days", NTr("%d day", "%d days", 0));
}

TEST_F(CatalogueTest, APluralMissingAFormGivesEnglish)
{
    // Two forms where the rule gives three: n = 5 asks for the third.
    Catalogue catalogue;
    ASSERT_TRUE(ReadCatalogue(MoFile({{"", Header(RUSSIAN_PLURALS)},
                                      {Plural("%d day", "%d days"), Plural("%d день", "%d дня")}}),
                              &catalogue));
    UseCatalogue("ru", catalogue);
    // 3 asks for form 1, which is there, so the short entry still serves the numbers whose form it
    // has.
    EXPECT_STREQ("%d дня", NTr("%d day", "%d days", 3));
    EXPECT_STREQ("%d days", NTr("%d day", "%d days", 5));
}

TEST_F(CatalogueTest, DamagedCataloguesAreRefusedWhole)
{
    const std::string good = MoFile(RUSSIAN);
    // Overwrites four bytes of a copy, leaving the good file as it was for the next case. The word
    // is written little-endian because that is the order the good file was made in.
    auto withWord = [&good](size_t at, uint32_t value) {
        std::string bytes = good;
        std::string word;
        PutWord(&word, value, false);
        bytes.replace(at, 4, word);
        return bytes;
    };
    std::string noTerminator = good;
    // The last byte is the closing zero of the last translation. Changing it keeps the size and
    // every offset valid, so only a check of the terminator itself can refuse the file.
    noTerminator.back() = 'x';
    // The message count 0x10000000 times 16 bytes of table entries is 2^32, which wraps to 0 in
    // 32-bit arithmetic. The divisor n - 3 is zero only at n = 3, so trying the rule at 0 or 1
    // alone would not show the fault.
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"shorter than its header", good.substr(0, 20)},
        {"cut in its strings", good.substr(0, good.size() - 5)},
        {"wrong magic number", withWord(0, 0x12345678)},
        {"a revision it does not know", withWord(4, 2u << 16)},
        {"more messages than bytes", withWord(8, 0x10000000)},
        {"a table past the end", withWord(12, (uint32_t)good.size())},
        {"a string past the end", withWord(28 + 4, (uint32_t)good.size() - 2)},
        {"a string without its zero", noTerminator},
        {"a plural rule it cannot read", MoFile({{"", Header("nplurals=2; plural=n ? ;")}, {"a", "b"}})},
        {"a plural rule dividing by zero", MoFile({{"", Header("nplurals=2; plural=n % (n - 3);")}})},
        {"no plural expression", MoFile({{"", Header("nplurals=2;")}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Catalogue catalogue;
        // Something is put in beforehand so that the test can tell a catalogue emptied on failure
        // from one merely left alone.
        catalogue.messages["left"] = "over";
        EXPECT_FALSE(ReadCatalogue(c.bytes, &catalogue));
        EXPECT_TRUE(catalogue.messages.empty());
    }
}

TEST(PluralRule, ReadsTheRulesOfGettextsLanguages)
{
    // In the rule with "!", the negation binds before the product: n = 2 gives 1 * 2 - 0 = 2, and
    // n = 5 gives 1 * 2 - 1 = 1.
    const struct {
        const char *rule;
        int forms;
        std::vector<int> forN;  // n = 0, 1, 2, 5, 21
    } cases[] = {
        {"(n != 1)", 2, {1, 0, 1, 1, 1}},
        {"(n > 1)", 2, {0, 0, 1, 1, 1}},
        {"0", 1, {0, 0, 0, 0, 0}},
        {"n==1 ? 0 : n==2 ? 1 : 2;", 3, {2, 0, 1, 2, 2}},
        {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", 3, {2, 0, 1, 2, 0}},
        {"!(n <= 1) * 2 - (n >= 5)", 3, {0, 0, 2, 1, 1}},
        {"n", 2, {0, 1, 0, 0, 0}},  // a form beyond the count is the first
    };
    // Must stay in the same order as the results in forN, which are matched to it by index.
    const unsigned long ns[] = {0, 1, 2, 5, 21};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_TRUE(PluralRuleReadable(c.rule));
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(c.forN[i], PluralForm(c.rule, c.forms, ns[i])) << ns[i];
    }
    // The last two literals join into one string of deeply nested brackets that are never closed.
    // "1/0" is well formed but has no value, and it must be refused as well.
    for (const char *bad : {"", "n +", "(n", "n ? 1", "m", "n == 1 x", "1/0", "((((((((((((((((((((((((((((((((((((("
                                                                         "((((((((((((((((((((((((((((((n"})
        EXPECT_FALSE(PluralRuleReadable(bad)) << bad;
}

TEST(WantedLanguages, FollowTheEnvironmentAsGettextDoes)
{
    using List = std::vector<std::string>;
    // A null pointer is a variable that is not set, and an empty one counts the same. LC_ALL goes
    // before LC_MESSAGES and that before LANG; LANGUAGE's names then come ahead of the locale's,
    // with empty items between colons passed over.
    const struct {
        const char *language, *lcAll, *lcMessages, *lang;
        List wanted;
    } cases[] = {
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", {"fr_FR", "fr"}},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8@x", {"pt_BR", "pt"}},
        {nullptr, nullptr, "de_DE", "fr_FR", {"de_DE", "de"}},
        {nullptr, "es_ES", "de_DE", "fr_FR", {"es_ES", "es"}},
        {"", "", "", "ru_RU.UTF-8", {"ru_RU", "ru"}},
        {"de:fr", nullptr, nullptr, "es_ES.UTF-8", {"de", "fr", "es_ES", "es"}},
        {"pt_BR::ru", nullptr, nullptr, "en_GB.UTF-8", {"pt_BR", "pt", "ru", "en_GB", "en"}},
        // The C locale is English whatever LANGUAGE says; no locale is the C locale.
        {"fr", nullptr, nullptr, "C", {}},
        {"fr", "C.UTF-8", nullptr, "de_DE", {}},
        {"fr", nullptr, nullptr, "POSIX", {}},
        {"fr", nullptr, nullptr, nullptr, {}},
    };
    for (const auto &c : cases) {
        // Null is shown as "-", since a null pointer may not be made into a string or streamed.
        SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lcAll ? c.lcAll : "-") + " " +
                     (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
        EXPECT_EQ(c.wanted, WantedLanguages(c.language, c.lcAll, c.lcMessages, c.lang));
    }
    // Answers for exact names only, so "fr_CA" finds French just because "fr" follows it in the
    // list.
    auto have = [](const std::string &name) { return name == "fr" || name == "pt_BR"; };
    EXPECT_EQ("fr", ChooseLanguage({"fr_CA", "fr"}, have));
    EXPECT_EQ("pt_BR", ChooseLanguage({"de", "pt_BR", "fr"}, have));
    EXPECT_EQ("", ChooseLanguage({"de", "en_US", "en", "fr"}, have));  // English comes before French
    EXPECT_EQ("", ChooseLanguage({"de", "nl"}, have));
}

// The environment set for one test and put back after it.
class Environment {
public:
    Environment(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char *was = getenv(name);
            // The byte 1 marks a variable that was not set, which keeps it apart from one set to
            // nothing; the destructor unsets the first and restores the second as empty.
            saved_.push_back({name, was ? std::string(was) : std::string("\x01")});
            unsetenv(name);
        }
        // Done after all four variables are saved and cleared, so a test sees only the values it
        // names and nothing from the machine it runs on.
        for (const auto &value : values)
            setenv(value.first, value.second, 1);
    }
    ~Environment()
    {
        for (const auto &value : saved_) {
            if (value.second == "\x01")
                unsetenv(value.first.c_str());
            else
                setenv(value.first.c_str(), value.second.c_str(), 1);
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(CatalogueTest, StartLanguageTakesTheChoiceThenTheEnvironment)
{
    harness::RunDir run;
    // Clears out the run directory's catalogues first, so that only the ones written below can be
    // found.
    run.Remove("locale");
    run.Write("locale/fr/LC_MESSAGES/plumbix.mo", MoFile({{"", Header("nplurals=2; plural=(n > 1);")},
                                                          {"Moves: %d", "Coups : %d"}}));
    // The file is there but cannot be read as a catalogue, so finding a file by its name is not
    // enough to choose German.
    run.Write("locale/de/LC_MESSAGES/plumbix.mo", "not a catalogue");
    // A whole catalogue where only a name with a "/" would find it.
    run.Write("locale/fr/x/LC_MESSAGES/plumbix.mo", MoFile({{"", Header("nplurals=2; plural=(n > 1);")},
                                                            {"Moves: %d", "Coups : %d"}}));
    const struct {
        const char *what;
        std::initializer_list<std::pair<const char *, const char *>> environment;
        const char *chosen;
        const char *language;
    } cases[] = {
        {"the environment's", {{"LANG", "fr_FR.UTF-8"}}, "", "fr"},
        {"LANGUAGE's second, after one without a catalogue", {{"LANGUAGE", "nl:fr"}, {"LANG", "de_DE"}}, "", "fr"},
        {"a damaged catalogue is none", {{"LANG", "de_DE.UTF-8"}}, "", ""},
        {"the C locale", {{"LANGUAGE", "fr"}, {"LANG", "C"}}, "", ""},
        {"the choice before the environment", {{"LANG", "de_DE"}}, "fr", "fr"},
        {"a chosen territory falls back to its language", {}, "fr_BE.UTF-8", "fr"},
        {"English chosen in a French environment", {{"LANG", "fr_FR"}}, "en", ""},
        {"a choice with no catalogue is English", {{"LANG", "fr_FR"}}, "xx", ""},
        {"a name that is a path", {{"LANG", "de_DE"}}, "fr/x", ""},
        {"an environment's name that is a path", {{"LANGUAGE", "fr/x"}, {"LANG", "de_DE"}}, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be in place before StartLanguage reads the variables, and lasts to the end of
        // this turn of the loop, where the old values come back.
        Environment environment(c.environment);
        EXPECT_EQ(c.language, StartLanguage(c.chosen));
        EXPECT_EQ(c.language, LanguageInUse());
        // The word itself is checked too: a name alone would not show that the catalogue's
        // messages were put in use.
        EXPECT_STREQ(*c.language ? "Coups : %d" : "Moves: %d", Tr("Moves: %d"));
    }
}

// Every catalogue the build compiles from po/ reads whole, with its rule.
TEST_F(CatalogueTest, TheBuildsCataloguesRead)
{
    std::ifstream list(std::string(PLUMBIX_SOURCE_DIR) + "/po/LINGUAS");
    std::string language;
    int languages = 0;
    while (std::getline(list, language)) {
        if (language.empty() || language[0] == '#')
            continue;
        SCOPED_TRACE(language);
        // The first two characters of CataloguePath's result are cut off before it is joined to
        // the run directory, so a change in how that path begins must be followed here.
        std::ifstream file(std::string(PLUMBIX_RUN_DIR) + "/" + CataloguePath(language).substr(2), std::ios::binary);
        ASSERT_TRUE(file.good());
        std::stringstream bytes;
        bytes << file.rdbuf();
        Catalogue catalogue;
        EXPECT_TRUE(ReadCatalogue(bytes.str(), &catalogue));
        // Russian has three forms and every other listed language is expected to have two; adding
        // a language with another count means changing this line.
        EXPECT_EQ(language == "ru" ? 3 : 2, catalogue.pluralForms);
        languages++;
    }
    // If the list could not be opened or named no language, the loop would check nothing and the
    // test would pass without this.
    EXPECT_GE(languages, 1);
}

}  // namespace
