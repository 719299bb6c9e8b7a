// The asset tool in a language: it draws the pictures with words again from
// a compiled catalogue, writes only those that changed, and fails naming
// each word that reaches past the room its English word has.
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <vector>
#include <string>

#include "harness/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A compiled catalogue (".mo", little-endian, no hash table) of `messages`.
std::string MoFile(const std::map<std::string, std::string> &messages)
{
    const uint32_t count = (uint32_t)messages.size();
    std::string head, strings;
    auto word = [](std::string *out, uint32_t v) {
        for (int i = 0; i < 4; i++)
            out->push_back(char((v >> (8 * i)) & 0xff));
    };
    const uint32_t originals = 28, translations = originals + 8 * count, data = translations + 8 * count;
    word(&head, 0x950412de);
    word(&head, 0);
    word(&head, count);
    word(&head, originals);
    word(&head, translations);
    word(&head, 0);
    word(&head, data);
    std::string originalTable, translationTable;
    for (int pass = 0; pass < 2; pass++) {
        for (const auto &m : messages) {
            const std::string &s = pass == 0 ? m.first : m.second;
            std::string *table = pass == 0 ? &originalTable : &translationTable;
            word(table, (uint32_t)s.size());
            word(table, data + (uint32_t)strings.size());
            strings += s;
            strings.push_back('\0');
        }
    }
    return head + originalTable + translationTable + strings;
}

struct ToolRun {
    int status;
    std::string errors;
};

// The tool run for the language "xx" whose catalogue holds `messages` as
// the pictures' words (in the context "picture"), and `plain` without it.
ToolRun RunTool(const std::string &dir, const std::map<std::string, std::string> &messages,
                const std::map<std::string, std::string> &plain = {})
{
    {
        std::map<std::string, std::string> all = plain;
        for (const auto &m : messages)
            all[std::string("picture") + '\004' + m.first] = m.second;
        std::ofstream mo(dir + "/xx.mo", std::ios::binary);
        mo << MoFile(all);
    }
    const std::string cmd = std::string("'") + ARTGEN_EXE + "' --run-dir '" + dir + "/run' --language 'xx=" + dir +
                            "/xx.mo' >/dev/null 2>'" + dir + "/errors.txt'";
    const int status = system(cmd.c_str());
    std::ifstream in(dir + "/errors.txt");
    return {status, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

std::set<std::string> FilesIn(const std::string &dir)
{
    std::set<std::string> files;
    if (fs::exists(dir))
        for (const auto &e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file())
                files.insert(fs::relative(e.path(), dir).string());
    return files;
}

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Only the pictures whose words the catalogue changes get a copy, in the
// default set and in each skin that draws them itself; the English set is
// the build's, byte for byte.
TEST(LanguagePictures, OnlyThePicturesWhoseWordsChangeGetACopy)
{
    harness::TempFolder dir("plumbix-artgen-language");
    ASSERT_FALSE(dir.path().empty());
    const ToolRun run = RunTool(dir.path(), {{"Quit", "Sortir"}, {"No levels found", "Aucun niveau"}});
    ASSERT_EQ(0, run.status) << run.errors;
    EXPECT_EQ(std::string::npos, run.errors.find("does not fit")) << run.errors;
    const std::set<std::string> copies = {"quit1.png", "quit2.png", "nolevelsfound.png"};
    EXPECT_EQ(copies, FilesIn(dir.path() + "/run/locale/xx/graphics"));
    EXPECT_EQ(copies, FilesIn(dir.path() + "/run/locale/xx/skins/copper"));
    EXPECT_EQ(copies, FilesIn(dir.path() + "/run/locale/xx/skins/high-contrast"));
    EXPECT_FALSE(fs::exists(dir.path() + "/run/locale/xx/skins/garden"));  // tubes and cursor only: no words
    for (const std::string &file : copies) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ReadFile(dir.path() + "/run/locale/xx/graphics/" + file).substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
        EXPECT_NE(ReadFile(dir.path() + "/run/locale/xx/graphics/" + file),
                  ReadFile(dir.path() + "/run/graphics/" + file));
    }
    const std::string built = std::string(PLUMBIX_RUN_DIR) + "/graphics/";
    for (const std::string &file : FilesIn(dir.path() + "/run/graphics"))
        EXPECT_TRUE(ReadFile(dir.path() + "/run/graphics/" + file) == ReadFile(built + file)) << file << " differs";
}

// Each word that does not fit is named with its language, its width and its
// room, and the run fails; the words that fit are not named.
TEST(LanguagePictures, AWordWiderThanItsRoomFailsTheRunNamingIt)
{
    harness::TempFolder dir("plumbix-artgen-language");
    ASSERT_FALSE(dir.path().empty());
    const struct {
        const char *english, *planted;
        bool fits;
    } words[] = {
        {"Quit", "Quitter", true},
        {"Quit", "Quitter le jeu maintenant", false},                  // a title item
        {"Tutorial", "Didacticiel pour tout apprendre", false},        // a menu item, below its smallest size
        {"How to play", "Comment jouer à ce jeu de tuyaux d'eau", false},  // a help page's heading
        {"Redo", "Rétablir", false},                                   // the controls page's cramped row
        {"Congratulations!", "Toutes nos félicitations les plus chaleureuses !", false},  // a heading past its bound
        {"Level Completed", "Niveau terminé avec succès", false},      // the title's letters, past their narrowest
    };
    for (const auto &w : words) {
        SCOPED_TRACE(w.planted);
        const ToolRun run = RunTool(dir.path(), {{w.english, w.planted}});
        const std::string named = std::string("artgen: does not fit: xx: \"") + w.planted + "\" (for \"" + w.english + "\") is ";
        if (w.fits) {
            EXPECT_EQ(0, run.status) << run.errors;
            EXPECT_EQ(std::string::npos, run.errors.find("does not fit")) << run.errors;
        } else {
            EXPECT_NE(0, run.status);
            const size_t at = run.errors.find(named);
            ASSERT_NE(std::string::npos, at) << run.errors;
            // once, however many pictures and skins carry the word
            EXPECT_EQ(std::string::npos, run.errors.find(named, at + 1)) << run.errors;
            EXPECT_NE(std::string::npos, run.errors.find("pixels wide, its room", at)) << run.errors;
        }
    }
}

// "Level Completed" in a language is drawn as its own letters, each distinct
// letter once, with letters.dat placing them on the English letters' room,
// in the default set and in each skin that draws letters itself.
TEST(LanguagePictures, TheTitleIsDrawnAsTheLanguagesLettersAndPlaced)
{
    harness::TempFolder dir("plumbix-artgen-letters");
    ASSERT_FALSE(dir.path().empty());
    const ToolRun run = RunTool(dir.path(), {{"Level Completed", "Bravo Bob"}});
    ASSERT_EQ(0, run.status) << run.errors;
    // B r a v o, B o b: six pictures, eight places.
    const std::set<std::string> files = {"letters.dat",  "letter01.png", "letter02.png", "letter03.png",
                                         "letter04.png", "letter05.png", "letter06.png"};
    for (const char *set : {"graphics", "skins/copper", "skins/high-contrast"}) {
        SCOPED_TRACE(set);
        const std::string folder = dir.path() + "/run/locale/xx/" + set + "/";
        ASSERT_EQ(files, FilesIn(folder));
        std::istringstream lines(ReadFile(folder + "letters.dat"));
        std::string line, word;
        std::vector<std::string> pictures, heights;
        std::vector<int> xs;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream parts(line);
            std::string picture, height;
            int x = 0;
            ASSERT_TRUE(bool(parts >> picture >> x >> height)) << line;
            pictures.push_back(picture);
            xs.push_back(x);
            heights.push_back(height);
        }
        const std::vector<std::string> order = {"letter01.png", "letter02.png", "letter03.png", "letter04.png",
                                                "letter05.png", "letter01.png", "letter05.png", "letter06.png"};
        EXPECT_EQ(order, pictures);
        // B tall, r a v o short, b tall
        EXPECT_EQ(std::vector<std::string>({"tall", "short", "short", "short", "short", "tall", "short", "tall"}),
                  heights);
        // side by side, each after the one before as wide as it is, a word
        // space of 9 after "Bravo", centred on the English letters' 4..239
        ASSERT_EQ(8u, xs.size());
        auto width = [&](size_t i) {
            const std::string png = ReadFile(folder + pictures[i]);  // the IHDR's width, big-endian
            return (unsigned char)png[18] << 8 | (unsigned char)png[19];
        };
        for (size_t i = 1; i < xs.size(); i++)
            EXPECT_EQ(xs[i - 1] + width(i - 1) + (i == 5 ? 9 : 0), xs[i]) << i;
        EXPECT_NEAR(xs.front() - 4, 239 - (xs.back() + width(7)), 1);
    }
    EXPECT_FALSE(fs::exists(dir.path() + "/run/locale/xx/skins/garden"));
    // A skin's letters are in its colours.
    EXPECT_NE(ReadFile(dir.path() + "/run/locale/xx/graphics/letter01.png"),
              ReadFile(dir.path() + "/run/locale/xx/skins/copper/letter01.png"));
}

// A catalogue the game could not read fails the run with its name.
// The game's own words ("Quit" on no picture's room) are not the pictures':
// a translation without the context "picture" is drawn nowhere.
TEST(LanguagePictures, OnlyThePicturesContextIsDrawn)
{
    harness::TempFolder temp("plumbix-artgen-context");
    const ToolRun run = RunTool(temp.path(), {}, {{"Quit", "A word far too wide for any menu item of the title"}});
    EXPECT_EQ(0, run.status) << run.errors;
    EXPECT_TRUE(FilesIn(temp.path() + "/run/locale/xx/graphics").empty());
}

TEST(LanguagePictures, ACatalogueThatIsNoneFailsTheRun)
{
    harness::TempFolder dir("plumbix-artgen-language");
    ASSERT_FALSE(dir.path().empty());
    {
        std::ofstream mo(dir.path() + "/broken.mo", std::ios::binary);
        mo << "not a catalogue at all, but long enough";
    }
    const std::string cmd = std::string("'") + ARTGEN_EXE + "' --run-dir '" + dir.path() + "/run' --language 'xx=" +
                            dir.path() + "/broken.mo' >/dev/null 2>'" + dir.path() + "/errors.txt'";
    EXPECT_NE(0, system(cmd.c_str()));
    EXPECT_NE(std::string::npos, ReadFile(dir.path() + "/errors.txt").find("broken.mo is no catalogue"));
}

}  // namespace
