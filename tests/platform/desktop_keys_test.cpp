// The desktop's keys a player changes in desktop.dat: what a file's key
// entries give (good ones taken, a bad one refused alone with one line on
// stdout), the entries written back beside the fullscreen switch, and the
// keys in use as the real input path reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assets/panel_words.h"
#include "harness/harness.h"
#include "platform/buttons.h"
#include "platform/desktop_keys.h"
#include "platform/fullscreen.h"
#include "platform/input.h"
#include "screens/screen_loop.h"

namespace {

// Runs key settings from text to effect: a desktop.dat written into the run folder is taken by
// StartFullscreenIfWanted, and the outcome is read from stdout, DesktopKeysInUse, ReadInput, the
// rewritten file or the help words. The keys in use and the fullscreen state outlive a single
// start, so the fixture clears them around each test, and tests that start more than once clear
// them in between. AllEntries builds whole files, so that a case about one entry prints nothing
// about the others, and ChangedInUse boils the result down to what differs from the defaults. The
// README check at the end needs no window and stands outside the fixture.
class DesktopKeysFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The video subsystem must be up before a mode can be set or an event pushed. A failed
        // ASSERT here makes gtest skip the test body.
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        ASSERT_NE(SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE), nullptr);
        ForgetFullscreen();
        ForgetLastInputDevice();
        // Opening the window can queue events of its own. They are drained here so that the first
        // ReadInput in a test answers only to what the test pushed.
        Input stale;
        while (ReadInput(&stale)) {
        }
    }
    void TearDown() override
    {
        ForgetFullscreen();
        ForgetLastInputDevice();
        SDL_Quit();
    }
    // SDL copies the event into its queue, so the address of the by-value parameter is enough. A
    // failed ASSERT only leaves this helper; the calling test runs on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 0); }

    // Takes desktop.dat as the game does when it starts; what it printed.
    std::string Start()
    {
        // The capture takes in all of stdout during the start, so callers compare the whole text
        // and one unexpected line fails them. Stderr is not held here.
        testing::internal::CaptureStdout();
        StartFullscreenIfWanted();
        return testing::internal::GetCapturedStdout();
    }

    // Built before SetUp and destroyed after TearDown, so the folder is there for the whole test,
    // and each test gets a new one.
    harness::RunDir dir_;
};

// Every entry, each with its default key but those `changed` gives (a value
// of null leaves the entry out).
std::string AllEntries(const std::map<std::string, const char *> &changed)
{
    // Lines come out in KEY_ENTRIES order, whatever order `changed` was written in. A name in
    // `changed` that matches no entry is ignored, so a misspelt one quietly leaves the default.
    std::string text;
    for (const KeyEntry &e : KEY_ENTRIES) {
        const auto it = changed.find(e.entry);
        // Replacement text goes in untouched, bad spellings and blanks included. An empty string
        // is not null: {"KeyLock", ""} writes "KeyLock=", while {"KeyLock", nullptr} writes no
        // line.
        if (it == changed.end())
            text += std::string(e.entry) + "=" + KeyName({e.code, e.mods}) + "\n";
        else if (it->second)
            text += std::string(e.entry) + "=" + it->second + "\n";
    }
    return text;
}

// The name of every entry's key in use, "KeyUndo=U" a line, for those that
// are not their default.
std::string ChangedInUse()
{
    std::string text;
    for (int e = 0; e < KEY_ENTRY_COUNT; e++) {
        // The index ties the two tables together: keys[e] is the key of KEY_ENTRIES[e]. KeyName
        // gives the game's own spelling, so "q" in a file shows up here as "Q" and "  [0] " as
        // "[0]".
        const DesktopKey key = DesktopKeysInUse().keys[e];
        if (key != DesktopKey{KEY_ENTRIES[e].code, KEY_ENTRIES[e].mods})
            text += std::string(KEY_ENTRIES[e].entry) + "=" + KeyName(key) + "\n";
    }
    return text;
}

TEST_F(DesktopKeysFile, EachEntryIsTakenOrRefusedAloneWithOneLineNamingIt)
{
    // Both results are compared whole, so an empty `taken` means every key is on its default and
    // an empty `printed` means complete silence.
    struct Case {
        const char *what;
        const char *content;  // null: no file
        const char *taken;    // the keys in use that are not the defaults
        const char *printed;  // stdout, every line
    };
    // These files are named locals because the cases keep only their c_str() pointers; a
    // temporary's text would be gone before the loop read it.
    const std::string all = AllEntries({});
    // U and Ctrl+U count as different keys, so undo and redo can share the letter. KeyRestart is
    // the one entry left on its default.
    const std::string remapped = AllEntries({{"KeyCounterClockwise", "q"},
                                             {"KeyClockwise", "e"},
                                             {"KeyUndo", "u"},
                                             {"KeyRedo", "ctrl+u"},
                                             {"KeyHint", "Left Ctrl"},
                                             {"KeyLock", "  [0] "},
                                             {"KeyHelp", "f2"},
                                             {"KeyFullscreen", "Alt+Enter"},
                                             {"KeyBack", "BACKSPACE"}});
    // Each entry asks for the other's default. This passes only if clashes are judged by the keys
    // the entries end up with, not by the defaults.
    const std::string swapped = AllEntries({{"KeyUndo", "R"}, {"KeyRestart", "Backspace"}});
    // "U" and "u" are one key. KeyUndo comes first in the entries' order and keeps it; KeyRedo
    // falls back to Ctrl+Y.
    const std::string twice = AllEntries({{"KeyUndo", "U"}, {"KeyRedo", "u"}});
    // Three separate reasons for a refusal: an unknown name, an empty value and a chord of a kind
    // that is not allowed.
    const std::string unknown = AllEntries({{"KeyHint", "Bogus"}, {"KeyLock", ""}, {"KeyHelp", "Shift+F2"}});
    // One entry missing among others is reported, while a file with no key entries at all is read
    // in silence.
    const std::string missing = AllEntries({{"KeyLock", nullptr}, {"KeyUndo", "U"}});
    // Keys with a fixed use cannot be given to another command, nor can a chord on one: Ctrl+Up is
    // refused because of Up. The lines are expected in the entries' order, not the order written
    // here.
    const std::string needed = AllEntries({{"KeyHint", "Left"},
                                           {"KeyLock", "PgUp"},
                                           {"KeyHelp", "[-]"},
                                           {"KeyRestart", "Ctrl+Up"},
                                           {"KeyRedo", "Return"},
                                           {"KeyUndo", "left alt"}});
    // A refusal that sets off another: Bogus sends restart back to R, which undo had asked for, so
    // undo loses R and returns to Backspace. The restart line is therefore printed first, although
    // KeyUndo is the earlier entry.
    const std::string refusedBack = AllEntries({{"KeyUndo", "R"}, {"KeyRestart", "Bogus"}});
    // Ctrl+Z stays an undo chord whatever KeyUndo says, so the counter-clockwise turn is sent back
    // to Z, and that in turn takes Z from undo. X is refused for back because the clockwise turn
    // still has it.
    const std::string fromOthers = AllEntries({{"KeyUndo", "Z"}, {"KeyBack", "X"}, {"KeyCounterClockwise", "Ctrl+Z"}});
    // Fullscreen=2 is no valid setting, yet the key lines after it still count and nothing about
    // it may appear on stdout.
    const std::string damaged = "Fullscreen=2\n" + AllEntries({{"KeyUndo", "U"}});
    const std::string repeated = AllEntries({{"KeyUndo", "U"}}) + "KeyUndo=I\n";
    // KeyZoom is not one of the entries, so a file with that alone counts as having none;
    // otherwise every real entry would be reported missing.
    const Case cases[] = {
        {"no file", nullptr, "", ""},
        {"a file of an older version, without key entries", "Fullscreen=1\nTimer=1\n", "", ""},
        {"a later version's key entry only", "Fullscreen=0\nKeyZoom=F3\n", "", ""},
        {"every entry with its default", all.c_str(), "", ""},
        {"the player's own keys, named in any case, by SDL's names and as chords", remapped.c_str(),
         "KeyCounterClockwise=Q\nKeyClockwise=E\nKeyUndo=U\nKeyRedo=Ctrl+U\nKeyHint=Left Ctrl\nKeyLock=[0]\n"
         "KeyHelp=F2\nKeyFullscreen=Alt+Enter\nKeyBack=Backspace\n",
         ""},
        {"two entries swap their keys", swapped.c_str(), "KeyUndo=R\nKeyRestart=Backspace\n", ""},
        {"one key for two commands: the first keeps it", twice.c_str(), "KeyUndo=U\n",
         "desktop.dat: KeyRedo=u: that key is taken by U (undo, KeyUndo); redo stays on Ctrl+Y\n"},
        {"keys with no such name", unknown.c_str(), "",
         "desktop.dat: KeyHint=Bogus: no key has that name; the hint stays on G\n"
         "desktop.dat: KeyLock=: no key given; the lock stays on C\n"
         "desktop.dat: KeyHelp=Shift+F2: the only chords are Ctrl+, Ctrl+Shift+ and Alt+; help stays on F1\n"},
        {"an entry missing", missing.c_str(), "KeyUndo=U\n", "desktop.dat: no KeyLock entry; the lock stays on C\n"},
        {"keys the game needs elsewhere", needed.c_str(), "",
         "desktop.dat: KeyUndo=left alt: the Alt keys are the window's; undo stays on Backspace\n"
         "desktop.dat: KeyRedo=Return: that key is taken by Return (the clockwise turn); redo stays on "
         "Ctrl+Y\n"
         "desktop.dat: KeyRestart=Ctrl+Up: that key is taken by Up (moving up); restart stays on R\n"
         "desktop.dat: KeyHint=Left: that key is taken by Left (moving left); the hint stays on G\n"
         "desktop.dat: KeyLock=PgUp: that key is taken by PgUp (the next skin); the lock stays on C\n"
         "desktop.dat: KeyHelp=[-]: that key is taken by - (volume down); help stays on F1\n"},
        {"a refused key's default takes back the key another entry had", refusedBack.c_str(), "",
         "desktop.dat: KeyRestart=Bogus: no key has that name; restart stays on R\n"
         "desktop.dat: KeyUndo=R: that key is taken by R (restart, KeyRestart); undo stays on Backspace\n"},
        {"the keys of other entries and their chords", fromOthers.c_str(), "",
         "desktop.dat: KeyCounterClockwise=Ctrl+Z: that key is taken by Ctrl+Z (undo); the "
         "counter-clockwise turn stays on Z\n"
         "desktop.dat: KeyUndo=Z: that key is taken by Z (the counter-clockwise turn, KeyCounterClockwise); undo "
         "stays on Backspace\n"
         "desktop.dat: KeyBack=X: that key is taken by X (the clockwise turn, KeyClockwise); back stays on Escape\n"},
        {"a damaged line elsewhere costs the keys nothing", damaged.c_str(), "KeyUndo=U\n", ""},
        {"an entry given twice: the first is taken", repeated.c_str(), "KeyUndo=U\n",
         "desktop.dat: KeyUndo=I: a second KeyUndo entry, passed over; the first is taken\n"},
        {"blanks around the equals sign and Windows line ends",
         "KeyCounterClockwise = A\r\nKeyClockwise=W\r\nKeyUndo=Backspace\r\nKeyRedo=Ctrl+Y\r\nKeyRestart=R\r\n"
         "KeyHint=G\r\nKeyLock=C\r\nKeyHelp=F1\r\nKeyFullscreen=F11\r\nKeyBack=Escape\r\n",
         "KeyCounterClockwise=A\nKeyClockwise=W\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Keys and file of the previous case must both go first, or the "no file" case and those
        // expecting defaults would see leftovers.
        ForgetFullscreen();
        dir_.Remove("desktop.dat");
        if (c.content)
            dir_.Write("desktop.dat", c.content);
        // A complaint about a damaged line may go to stderr. It is held back and dropped, since
        // this test judges stdout alone.
        testing::internal::CaptureStderr();
        const std::string printed = Start();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.printed, printed);
        EXPECT_EQ(c.taken, ChangedInUse());
    }
}

// Once desktop.dat has key entries, the fullscreen switch writes every entry
// back with the key in use (a refused one with its default); a file without
// any stays without them.
TEST_F(DesktopKeysFile, TheKeysInUseAreWrittenBackOnlyWhereTheFileHadThem)
{
    // Only three entries are given and one of them is bad, so this start prints lines; they are
    // not checked here. With no Fullscreen line the game starts in a window, and F12 then turns
    // fullscreen on.
    dir_.Write("desktop.dat", "Timer=1\nKeyUndo=U\nKeyHint=Bogus\nKeyFullscreen=F12\n");
    Start();
    Push(harness::KeyPress(SDLK_F12));
    Push(harness::KeyRelease(SDLK_F12));
    Input in;
    EXPECT_FALSE(ReadInput(&in)) << "the player's fullscreen key is the window's";
    EXPECT_TRUE(FullscreenOn());
    // All entries are written, not just the three the file had: KeyHint=Bogus comes back as its
    // default G, and the Timer line is kept.
    EXPECT_EQ("Fullscreen=1\nTimer=1\n" + AllEntries({{"KeyUndo", "U"}, {"KeyFullscreen", "F12"}}),
              dir_.Read("desktop.dat"));
    // Read again, the file gives the same keys without a word.
    ForgetFullscreen();
    // Silence shows that the names KeyName writes are names the reader accepts, and that no entry
    // was left out.
    EXPECT_EQ("", Start());
    EXPECT_EQ("KeyUndo=U\nKeyFullscreen=F12\n", ChangedInUse());

    // Forgetting drops F12 as the window's key, so F11 switches again. The file had no key
    // entries, so only its Fullscreen line changes.
    ForgetFullscreen();
    dir_.Write("desktop.dat", "Fullscreen=1\n");
    Start();
    Push(harness::KeyPress(SDLK_F11));
    EXPECT_FALSE(ReadInput(&in));
    EXPECT_EQ("Fullscreen=0\n", dir_.Read("desktop.dat"));
}

// The keys in use through ReadInput: the player's key stands for what its
// entry's default stood for, the default no longer does, and the command's
// other keys and chords stay.
TEST_F(DesktopKeysFile, TheRealInputPathReadsThePlayersKeys)
{
    // Undo moves to a chord and redo to a plain key, so the table can check that a letter alone
    // and the same letter with Ctrl are told apart.
    dir_.Write("desktop.dat", AllEntries({{"KeyClockwise", "K"},
                                          {"KeyUndo", "Ctrl+U"},
                                          {"KeyRedo", "Y"},
                                          {"KeyBack", "Q"},
                                          {"KeyFullscreen", "Alt+F"}}));
    // An ASSERT, because with any entry refused the table below would be testing the wrong keys.
    ASSERT_EQ("", Start());
    struct Case {
        const char *what;
        SDLKey key;
        int mod;
        int kind;     // INPUT_* of the press, -1 for none at all
        int button;   // for a press
        int command;  // for another key
    };
    // Most remaps come as a pair of rows, the new key working and the old default now an ordinary
    // key. Keys that belong to a command without being its entry's default, such as Space, Ctrl+Z
    // and Alt+Enter, must go on working.
    const Case cases[] = {
        {"K turns clockwise", SDLK_k, KMOD_NONE, INPUT_PRESS, BUTTON_B, COMMAND_NONE},
        {"X no longer does", SDLK_x, KMOD_NONE, INPUT_OTHER_KEY, -1, COMMAND_NONE},
        {"Return and Space still do", SDLK_SPACE, KMOD_NONE, INPUT_PRESS, BUTTON_B, COMMAND_NONE},
        {"Ctrl+U undoes", SDLK_u, KMOD_LCTRL, INPUT_OTHER_KEY, -1, COMMAND_UNDO},
        {"U alone is another key", SDLK_u, KMOD_NONE, INPUT_OTHER_KEY, -1, COMMAND_NONE},
        {"Backspace no longer undoes", SDLK_BACKSPACE, KMOD_NONE, INPUT_OTHER_KEY, -1, COMMAND_NONE},
        {"Ctrl+Z still does", SDLK_z, KMOD_LCTRL, INPUT_OTHER_KEY, -1, COMMAND_UNDO},
        {"Y alone redoes", SDLK_y, KMOD_NONE, INPUT_OTHER_KEY, -1, COMMAND_REDO},
        {"Ctrl+Y no longer does", SDLK_y, KMOD_LCTRL, INPUT_OTHER_KEY, -1, COMMAND_NONE},
        {"Q steps back", SDLK_q, KMOD_NONE, INPUT_PRESS, BUTTON_SELECT, COMMAND_NONE},
        {"Escape no longer does", SDLK_ESCAPE, KMOD_NONE, INPUT_OTHER_KEY, -1, COMMAND_NONE},
        {"Alt+F is the window's", SDLK_f, KMOD_LALT, -1, -1, COMMAND_NONE},
        {"F11 no longer is", SDLK_F11, KMOD_NONE, INPUT_OTHER_KEY, -1, COMMAND_NONE},
        {"Alt+Enter still is", SDLK_RETURN, KMOD_LALT, -1, -1, COMMAND_NONE},
    };
    // Carried from row to row, since each window key flips the state: Alt+F turns fullscreen on
    // and Alt+Enter, two rows later, turns it off again.
    bool fullscreen = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Push(harness::KeyPress(c.key, c.mod));
        // The release is queued before anything is read, so each row also shows what becomes of
        // it.
        Push(harness::KeyRelease(c.key, c.mod));
        Input in = {};
        const bool any = ReadInput(&in);
        if (c.kind < 0) {
            EXPECT_FALSE(any) << "kind " << in.kind;
            fullscreen = !fullscreen;
            EXPECT_EQ(fullscreen, FullscreenOn());
            continue;
        }
        ASSERT_TRUE(any);
        EXPECT_EQ(c.kind, in.kind);
        EXPECT_EQ(DEVICE_KEYBOARD, in.device);
        // A button gives two inputs, its press and its release. Any other key gives one, and its
        // release must vanish, which the last check of the loop confirms.
        if (c.kind == INPUT_PRESS) {
            EXPECT_EQ(c.button, in.button);
            ASSERT_TRUE(ReadInput(&in));
            EXPECT_TRUE(Released(in, c.button));
        } else {
            EXPECT_EQ(c.command, in.command);
        }
        EXPECT_FALSE(ReadInput(&in)) << "kind " << in.kind << " button " << in.button;
    }
    // A new run starts with the defaults until it reads the file.
    ForgetFullscreen();
    // The remapping file is still on disk, but nothing has read it since the reset, so X is the
    // clockwise turn again.
    Push(harness::KeyPress(SDLK_x));
    Input in;
    ASSERT_TRUE(ReadInput(&in));
    EXPECT_TRUE(Pressed(in, BUTTON_B));
}

}  // namespace

namespace {

// The third help page as it read before the keys could change: with the
// defaults the game writes it byte for byte.
const char *const MORE_CONTROLS_WITH_DEFAULTS =
    "More Controls\n"
    "\n"
    "Level Selector: Left, Right step; Home the first,\n"
    "   End the last open level; Tab (Up on the handheld,\n"
    "   the page's Levels button) all levels of the set\n"
    "All Levels: arrows or pointer choose, Return or\n"
    "   a click goes there, Escape or a right click back\n"
    "Play with the mouse: click Undo, Redo, Restart,\n"
    "   Hint, Back; middle click or C locks the tile\n"
    "Touch screen: a tap is a click, a held finger a\n"
    "   right click; Back, Undo, Restart, Hint, Levels\n"
    "Hint: G (hold Start)   Daily puzzle: D (random sets)\n"
    "Statistics: S (title menu, All Levels); Left, Right\n"
    "   turn its pages, Escape closes it\n"
    "Skins: PgUp, PgDn (L, R)   Volume: +, - (Vol+, Vol-)\n"
    "Full screen: F11 or Alt+Enter\n"
    "Help: F1 or H; Left, Right or the mouse buttons\n"
    "   turn the pages; F1, H or Escape close them";

// The help page and the keyboard's panel words name the keys in use: the
// defaults' words as they always were, the player's keys in their place.
TEST_F(DesktopKeysFile, TheHelpPageAndThePanelWordsNameTheKeysInUse)
{
    // The run folder has no desktop.dat yet, so this start leaves the defaults in use.
    Start();
    EXPECT_EQ(MORE_CONTROLS_WITH_DEFAULTS, MoreControlsText());
    const DeviceHints &defaults = HintsText(HINTS_KEYBOARD);
    const DeviceHints &table = DEVICE_HINTS[HINTS_KEYBOARD];
    // Pointers to members let one loop compare the same field of both structs; the text is
    // compared, not the pointers.
    for (auto field : {&DeviceHints::selectStep, &DeviceHints::selectPlay, &DeviceHints::playMove,
                       &DeviceHints::playAct, &DeviceHints::overview, &DeviceHints::daily,
                       &DeviceHints::overviewChoose})
        EXPECT_STREQ(table.*field, defaults.*field);

    // Space already turns clockwise, so giving it to KeyClockwise is no clash, and the panel then
    // names Space first.
    dir_.Write("desktop.dat", AllEntries({{"KeyCounterClockwise", "Q"},
                                          {"KeyClockwise", "Space"},
                                          {"KeyHint", "left ctrl"},
                                          {"KeyLock", "L"},
                                          {"KeyHelp", "F2"},
                                          {"KeyFullscreen", "F12"},
                                          {"KeyBack", "Delete"}}));
    ForgetFullscreen();
    ASSERT_EQ("", Start());
    const DeviceHints &players = HintsText(HINTS_KEYBOARD);
    EXPECT_STREQ("Space or Q", players.playAct);
    EXPECT_STREQ("Arrows: choose   Return: go   Delete: back", players.overviewChoose);
    // No key changed above appears in these words, so they must equal the fixed table's.
    EXPECT_STREQ(table.selectPlay, players.selectPlay);
    // The expected page is the default one with phrases swapped. Each phrase carries neighbouring
    // words because "Escape" and "F1" occur more than once and find stops at the first match. H
    // stays, as a help key that no entry changes.
    std::string page = MORE_CONTROLS_WITH_DEFAULTS;
    for (const auto &change : std::vector<std::pair<std::string, std::string>>{
             {"Escape or a right click", "Delete or a right click"},
             {"middle click or C locks", "middle click or L locks"},
             {"Hint: G (hold", "Hint: Left Ctrl (hold"},
             {"pages, Escape closes", "pages, Delete closes"},
             {"Full screen: F11 or Alt+Enter", "Full screen: F12 or Alt+Enter"},
             {"Help: F1 or H;", "Help: F2 or H;"},
             {"F1, H or Escape close", "F2, H or Delete close"}}) {
        // Without this ASSERT a phrase no longer on the page would give npos, and replace would
        // throw instead of naming the phrase.
        ASSERT_NE(std::string::npos, page.find(change.first)) << change.first;
        page.replace(page.find(change.first), change.first.size(), change.second);
    }
    EXPECT_EQ(page, MoreControlsText());
}

}  // namespace

namespace {

// README's table of the key entries: each entry once, in the entries' order,
// with its default key as the game names it.
TEST(DesktopKeysNamed, ReadmesTableGivesEveryEntryWithItsDefault)
{
    // If the README cannot be opened the text stays empty, no rows are collected and the count
    // check below fails.
    std::ifstream in(std::string(PLUMBIX_SOURCE_DIR) + "/README.md");
    std::ostringstream text;
    text << in.rdbuf();
    std::istringstream lines(text.str());
    std::vector<std::string> rows;
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (!inTable) {
            // The first 27 characters are the whole heading up to its last bar. The heading line
            // itself is not kept as a row.
            inTable = line.compare(0, 27, "| entry | its default key |") == 0;
            continue;
        }
        // The rule under the heading also starts with a bar and would otherwise be counted as an
        // entry.
        if (line.compare(0, 4, "|---") == 0)
            continue;
        // The first line without a leading bar ends the table, so later tables in the README are
        // not read.
        if (line.empty() || line[0] != '|')
            break;
        rows.push_back(line);
    }
    // An ASSERT, because the loop indexes rows by entry and would run past the end of a short
    // table. An extra or repeated row fails here too.
    ASSERT_EQ((size_t)KEY_ENTRY_COUNT, rows.size());
    for (int e = 0; e < KEY_ENTRY_COUNT; e++) {
        // For undo the row must start "| `KeyUndo` | `Backspace` |"; whatever follows the third
        // bar is free text.
        const std::string starts =
            std::string("| `") + KEY_ENTRIES[e].entry + "` | `" + KeyName({KEY_ENTRIES[e].code, KEY_ENTRIES[e].mods}) + "` |";
        EXPECT_EQ(0, rows[e].compare(0, starts.size(), starts)) << rows[e] << "\ndoes not start " << starts;
    }
}

}  // namespace
