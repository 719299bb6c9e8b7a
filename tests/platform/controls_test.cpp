// The controls table against what reads it and what names it: every row
// reached through the real input path with its own modifiers, the help page's
// lines and README's tables naming each control as the table does.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"
#include "screens/screen_loop.h"

namespace {

// What a row stands for: a handheld button, or a command.
struct Meaning {
    int button;
    int command;
    bool operator<(const Meaning &o) const { return button != o.button ? button < o.button : command < o.command; }
};
Meaning Button(int button) { return {button, COMMAND_NONE}; }
Meaning Command(int command) { return {-1, command}; }
Meaning MeaningOf(const Control &control) { return {control.button, control.command}; }

bool Means(const Control &control, const std::vector<Meaning> &meanings)
{
    for (const Meaning &m : meanings) {
        if (control.button == m.button && control.command == m.command)
            return true;
    }
    return false;
}

// The key rows' names for `meanings`, meaning by meaning in the table's
// order, each name once.
std::vector<std::string> KeyNames(const std::vector<Meaning> &meanings)
{
    std::vector<std::string> names;
    for (const Meaning &m : meanings) {
        for (int i = 0; i < CONTROL_COUNT; i++) {
            const Control &c = CONTROLS[i];
            if (c.kind == CONTROL_KEY && Means(c, {m}) && std::find(names.begin(), names.end(), c.name) == names.end())
                names.push_back(c.name);
        }
    }
    return names;
}

// "F1", "F1 or H", "F1, H or Escape".
std::string OrList(const std::vector<std::string> &names)
{
    std::string list;
    for (size_t i = 0; i < names.size(); i++)
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return list;
}

// The modifiers a key's row wants, as SDL reports them held.
int HeldFor(int mods)
{
    switch (mods) {
    case MODS_CTRL:
    case MODS_CTRL_NO_SHIFT: return KMOD_LCTRL;
    case MODS_CTRL_SHIFT: return KMOD_LCTRL | KMOD_LSHIFT;
    case MODS_ALT: return KMOD_LALT;
    default: return KMOD_NONE;
    }
}

class ControlsThroughInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0);
        ASSERT_NE(SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE), nullptr);
        PadLayoutAnswer = 0;
        ForgetLastInputDevice();
        Drain();
    }
    void TearDown() override
    {
        SetTouchScreen(false);
        ForgetLastInputDevice();
        PadLayoutAnswer = -1;
        SDL_Quit();
    }
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 0); }
    static void Drain()
    {
        Input in;
        while (ReadInput(&in)) {
        }
    }
    // The first input of `down` (a press), then its release is read away.
    static Input PressOf(SDL_Event down, SDL_Event up)
    {
        Push(down);
        Input in = {};
        EXPECT_TRUE(ReadInput(&in));
        Push(up);
        Drain();
        return in;
    }
};

// Every key row is reached with its own modifiers held: none is hidden by
// an earlier row of its key (Ctrl+Z is undo, Z alone still the A button).
TEST_F(ControlsThroughInput, EveryKeyRowIsWhatItsKeyAndModifiersGive)
{
    int rows = 0;
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &c = CONTROLS[i];
        // The window's own keys switch fullscreen (Fullscreen.* tests them).
        if (c.kind != CONTROL_KEY || c.command == COMMAND_FULLSCREEN)
            continue;
        rows++;
        SCOPED_TRACE(c.name);
        const int held = HeldFor(c.mods);
        const Input in = PressOf(harness::KeyPress((SDLKey)c.code, held), harness::KeyRelease((SDLKey)c.code, held));
        EXPECT_EQ(in.device, DEVICE_KEYBOARD);
        if (c.command != COMMAND_NONE) {
            EXPECT_EQ(in.kind, INPUT_OTHER_KEY);
            EXPECT_EQ(in.command, c.command);
        } else {
            EXPECT_EQ(in.kind, INPUT_PRESS);
            EXPECT_EQ(in.button, c.button);
        }
    }
    EXPECT_GT(rows, 20);
}

// On a touch screen each of the page's buttons sends its key: it stands for
// what the table says and is the finger's, so the panels keep naming taps.
// A keyboard's key is still the keyboard's there.
TEST_F(ControlsThroughInput, ThePagesButtonsAreTheFingersAndStandForTheirRows)
{
    SetTouchScreen(true);
    int rows = 0;
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &c = CONTROLS[i];
        if (c.kind != CONTROL_PAGE)
            continue;
        rows++;
        SCOPED_TRACE(c.name);
        const Input in = PressOf(harness::KeyPress((SDLKey)c.code), harness::KeyRelease((SDLKey)c.code));
        EXPECT_EQ(in.device, DEVICE_TOUCH);
        EXPECT_EQ(LastInputDevice(), DEVICE_TOUCH);
        EXPECT_EQ(in.button, c.button);
        EXPECT_EQ(in.command, c.command);
    }
    EXPECT_EQ(rows, 5);
    const Input key = PressOf(harness::KeyPress(SDLK_RETURN), harness::KeyRelease(SDLK_RETURN));
    EXPECT_EQ(key.device, DEVICE_KEYBOARD);
}

// A standard-layout pad's buttons arrive as the handheld buttons of their rows.
TEST_F(ControlsThroughInput, EveryPadRowArrivesAsItsHandheldButton)
{
    PadLayoutAnswer = 1;
    int rows = 0;
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &c = CONTROLS[i];
        if (c.kind != CONTROL_PAD)
            continue;
        rows++;
        SCOPED_TRACE(c.name);
        const Input in = PressOf(harness::ButtonPress(c.code), harness::ButtonRelease(c.code));
        EXPECT_EQ(in.kind, INPUT_PRESS);
        EXPECT_EQ(in.button, c.button);
        EXPECT_EQ(in.device, DEVICE_BUTTONS);
    }
    EXPECT_EQ(rows, 12);
}

// The help page's third page names each control's keys as the table does,
// every one of them, in the line of its command; the controls the page
// leaves to the controls picture are the only ones it does not name.
TEST(ControlsNamed, TheHelpPageNamesEachCommandsKeysAsTheTableDoes)
{
    const std::string page = MoreControlsText();
    // Each "{}" is one slot: the keys of its meanings, "A, B or C".
    struct Phrase {
        std::string text;
        std::vector<std::vector<Meaning>> slots;
    };
    const Phrase phrases[] = {
        {"Level Selector: {}, {} step;", {{Button(BUTTON_LEFT)}, {Button(BUTTON_RIGHT)}}},
        {"; {} the first,", {{Command(COMMAND_FIRST)}}},
        {"   {} the last open level;", {{Command(COMMAND_LAST)}}},
        {"; {} (Up on the handheld,", {{Command(COMMAND_OVERVIEW)}}},
        {"goes there, {} or a right click back", {{Button(BUTTON_SELECT)}}},
        {"middle click or {} locks the tile", {{Command(COMMAND_LOCK)}}},
        {"Hint: {} (hold Start)", {{Command(COMMAND_HINT)}}},
        {"Daily puzzle: {} (random sets)", {{Command(COMMAND_DAILY)}}},
        {"Statistics: {} (title menu, All Levels); {}, {}\n   turn its pages, {} closes it",
         {{Command(COMMAND_STATISTICS)}, {Button(BUTTON_LEFT)}, {Button(BUTTON_RIGHT)}, {Button(BUTTON_SELECT)}}},
        {"Skins: {}, {} (L, R)", {{Button(BUTTON_L)}, {Button(BUTTON_R)}}},
        {"Volume: {}, {} (Vol+, Vol-)", {{Button(BUTTON_VOL_UP)}, {Button(BUTTON_VOL_DOWN)}}},
        {"Full screen: {}\n", {{Command(COMMAND_FULLSCREEN)}}},
        {"Help: {}; {}, {} or the mouse", {{Command(COMMAND_HELP)}, {Button(BUTTON_LEFT)}, {Button(BUTTON_RIGHT)}}},
        {"turn the pages; {} close them", {{Command(COMMAND_HELP), Button(BUTTON_SELECT)}}},
    };
    std::set<Meaning> named;
    for (const Phrase &p : phrases) {
        std::string text = p.text;
        for (const std::vector<Meaning> &slot : p.slots) {
            const std::vector<std::string> names = KeyNames(slot);
            EXPECT_FALSE(names.empty()) << p.text << ": the table has no key for it";
            text.replace(text.find("{}"), 2, OrList(names));
            named.insert(slot.begin(), slot.end());
        }
        EXPECT_NE(page.find(text), std::string::npos) << "the help page does not say \"" << text << "\"";
    }
    // The page's own buttons, on the touch screen's line, in the table's order.
    std::string buttons;
    for (int i = 0; i < CONTROL_COUNT; i++) {
        if (CONTROLS[i].kind == CONTROL_PAGE)
            buttons += (buttons.empty() ? "" : ", ") + std::string(CONTROLS[i].name);
    }
    EXPECT_NE(page.find("right click; " + buttons + "\n"), std::string::npos) << buttons;
    // Every key row is on the page, or on the controls picture before it
    // (moving, turning, undo, redo, restart).
    const std::set<Meaning> onThePicture = {Button(BUTTON_UP),    Button(BUTTON_DOWN),    Button(BUTTON_A),
                                            Button(BUTTON_B),     Command(COMMAND_UNDO),  Command(COMMAND_REDO),
                                            Command(COMMAND_RESTART)};
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &c = CONTROLS[i];
        if (c.kind == CONTROL_KEY) {
            EXPECT_TRUE(named.count(MeaningOf(c)) || onThePicture.count(MeaningOf(c)))
                << c.name << " is on no help page";
        }
    }
}

// ---- README -----------------------------------------------------------------

std::string Readme()
{
    std::ifstream in(std::string(PLUMBIX_SOURCE_DIR) + "/README.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trim(const std::string &s)
{
    const size_t from = s.find_first_not_of(' ');
    const size_t to = s.find_last_not_of(' ');
    return from == std::string::npos ? std::string() : s.substr(from, to - from + 1);
}

// The rows of the Markdown table whose header starts with `header` (it may
// stand indented in a list), each cut into its cells.
std::vector<std::vector<std::string>> MarkdownTable(const std::string &text, const std::string &header)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        line = Trim(line);
        if (!inTable) {
            inTable = line.compare(0, header.size(), header) == 0;
            continue;
        }
        if (line.compare(0, 4, "|---") == 0)
            continue;
        if (line.empty() || line[0] != '|')
            break;
        std::vector<std::string> cells;
        std::istringstream parts(line.substr(1));
        std::string cell;
        while (std::getline(parts, cell, '|'))
            cells.push_back(Trim(cell));
        rows.push_back(cells);
    }
    return rows;
}

// Where `name` stands in `cell` as a word of its own (between spaces,
// commas, semicolons, slashes, colons or brackets); npos when it does not.
size_t WordAt(const std::string &cell, const std::string &name, size_t from = 0)
{
    const std::string edges = " ,;/:()";
    for (size_t at = cell.find(name, from); at != std::string::npos; at = cell.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || edges.find(cell[at - 1]) != std::string::npos) &&
            (end == cell.size() || edges.find(cell[end]) != std::string::npos))
            return at;
    }
    return std::string::npos;
}

// The rows of `kind` named in `cell`, in the order the cell names them.
std::vector<const Control *> RowsNamedIn(const std::string &cell, int kind)
{
    std::vector<std::pair<size_t, const Control *>> found;
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &c = CONTROLS[i];
        if (c.kind != kind)
            continue;
        for (size_t at = WordAt(cell, c.name); at != std::string::npos; at = WordAt(cell, c.name, at + 1))
            found.push_back({at, &c});
    }
    std::sort(found.begin(), found.end());
    std::vector<const Control *> rows;
    for (const auto &f : found)
        rows.push_back(f.second);
    return rows;
}

// README's Controls table: each action's keyboard column names exactly the
// keys the table gives for what the action takes, as the table names them,
// and every key of the table is in it.
TEST(ControlsNamed, ReadmesControlsTableNamesEveryKeyAsTheTableDoes)
{
    const auto rows = MarkdownTable(Readme(), "| action | keyboard |");
    // Each action of README's table (by its first words) and what its
    // keyboard column names.
    const struct {
        const char *action;
        std::vector<Meaning> keys;
    } actions[] = {
        {"move the cursor", {Button(BUTTON_UP), Button(BUTTON_DOWN), Button(BUTTON_LEFT), Button(BUTTON_RIGHT)}},
        {"choose in a menu", {Button(BUTTON_A), Button(BUTTON_B)}},
        {"turn the tile counter-clockwise", {Button(BUTTON_A)}},
        {"turn the tile clockwise", {Button(BUTTON_B)}},
        {"step back", {Button(BUTTON_SELECT)}},
        {"undo the last move", {Command(COMMAND_UNDO)}},
        {"hint:", {Command(COMMAND_HINT)}},
        {"redo the move", {Command(COMMAND_REDO)}},
        {"restart the level", {Command(COMMAND_RESTART)}},
        {"leave the level", {Button(BUTTON_SELECT)}},
        {"lock or unlock a tile", {Command(COMMAND_LOCK)}},
        {"the help pages",
         {Command(COMMAND_HELP), Button(BUTTON_LEFT), Button(BUTTON_RIGHT), Button(BUTTON_SELECT)}},
        {"first level / highest open level", {Command(COMMAND_FIRST), Command(COMMAND_LAST)}},
        {"today's daily puzzle", {Command(COMMAND_DAILY)}},
        {"the map of the whole set", {Command(COMMAND_OVERVIEW)}},
        {"the statistics page",
         {Command(COMMAND_STATISTICS), Button(BUTTON_LEFT), Button(BUTTON_RIGHT), Button(BUTTON_SELECT)}},
        {"next / previous skin", {Button(BUTTON_L), Button(BUTTON_R)}},
        {"volume up / down", {Button(BUTTON_VOL_UP), Button(BUTTON_VOL_DOWN)}},
        {"fullscreen on / off", {Command(COMMAND_FULLSCREEN)}},
        {"skip the intro", {}},
    };
    ASSERT_EQ(rows.size(), sizeof actions / sizeof actions[0]) << "README's Controls table has other rows";
    std::set<Meaning> documented;
    for (size_t i = 0; i < rows.size(); i++) {
        ASSERT_GE(rows[i].size(), 2u);
        const std::string &action = rows[i][0], &keyboard = rows[i][1];
        SCOPED_TRACE(action);
        EXPECT_EQ(action.compare(0, strlen(actions[i].action), actions[i].action), 0) << "in its place";
        for (const std::string &name : KeyNames(actions[i].keys))
            EXPECT_NE(WordAt(keyboard, name), std::string::npos) << "README does not name " << name;
        for (const Control *named : RowsNamedIn(keyboard, CONTROL_KEY))
            EXPECT_TRUE(Means(*named, actions[i].keys)) << named->name << " is named, but stands for another thing";
        documented.insert(actions[i].keys.begin(), actions[i].keys.end());
    }
    for (int i = 0; i < CONTROL_COUNT; i++) {
        if (CONTROLS[i].kind == CONTROL_KEY) {
            EXPECT_TRUE(documented.count(MeaningOf(CONTROLS[i]))) << CONTROLS[i].name << " is not in README";
        }
    }
}

// The handheld's name for each of its buttons, as README's pad table gives
// them; the directions are its joystick.
std::string HandheldName(int button)
{
    switch (button) {
    case BUTTON_A: return "A";
    case BUTTON_B: return "B";
    case BUTTON_X: return "X";
    case BUTTON_Y: return "Y";
    case BUTTON_START: return "Start";
    case BUTTON_SELECT: return "Select";
    case BUTTON_L: return "L";
    case BUTTON_R: return "R";
    case BUTTON_VOL_UP: return "Vol+";
    case BUTTON_VOL_DOWN: return "Vol-";
    default: return "joystick";
    }
}

// README's two tables of buttons that stand for others: a pad's buttons as
// the handheld's, and the page's buttons as keys. Each row of the controls
// table is in one, named as the table names it, beside what it stands for.
TEST(ControlsNamed, ReadmesPadAndPageTablesAreTheTablesRows)
{
    const std::string readme = Readme();
    std::set<const Control *> seen;
    const auto pads = MarkdownTable(readme, "| Xbox-style pad | counts as the handheld's |");
    ASSERT_FALSE(pads.empty());
    for (const auto &row : pads) {
        SCOPED_TRACE(row[0]);
        ASSERT_GE(row.size(), 2u);
        const std::vector<const Control *> named = RowsNamedIn(row[0], CONTROL_PAD);
        EXPECT_FALSE(named.empty()) << "names no pad button of the table";
        // "LB / RB | L / R" pairs them in order; "d-pad: Up, ... | joystick" gives all one.
        std::vector<std::pair<size_t, std::string>> found;
        for (const char *name : {"A", "B", "X", "Y", "Start", "Select", "L", "R", "joystick"}) {
            for (size_t at = WordAt(row[1], name); at != std::string::npos; at = WordAt(row[1], name, at + 1))
                found.push_back({at, name});
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> handheld;
        for (const auto &f : found)
            handheld.push_back(f.second);
        ASSERT_TRUE(handheld.size() == 1 || handheld.size() == named.size()) << row[1];
        for (size_t i = 0; i < named.size(); i++) {
            EXPECT_EQ(HandheldName(named[i]->button), handheld[handheld.size() == 1 ? 0 : i]) << named[i]->name;
            EXPECT_TRUE(seen.insert(named[i]).second) << named[i]->name << " is in two rows";
        }
    }
    const auto page = MarkdownTable(readme, "| button beside the picture | stands for |");
    ASSERT_FALSE(page.empty());
    for (const auto &row : page) {
        SCOPED_TRACE(row[0]);
        ASSERT_GE(row.size(), 2u);
        const Control *button = nullptr;
        for (int i = 0; i < CONTROL_COUNT; i++) {
            if (CONTROLS[i].kind == CONTROL_PAGE && row[0] == CONTROLS[i].name)
                button = &CONTROLS[i];
        }
        ASSERT_NE(button, nullptr) << "no page button of the table";
        const Control *key = FindControl(CONTROL_KEY, button->code, KMOD_NONE);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(row[1], key->name);
        EXPECT_TRUE(seen.insert(button).second) << "in two rows";
    }
    for (int i = 0; i < CONTROL_COUNT; i++) {
        if (CONTROLS[i].kind != CONTROL_KEY) {
            EXPECT_TRUE(seen.count(&CONTROLS[i])) << CONTROLS[i].name << " is not in README's tables";
        }
    }
}

}  // namespace
