// The panels in the player's language: the language the game's own start-up
// chooses (the environment, desktop.dat's Language=) draws its words on the
// play panel from the first frames, and Russian's Cyrillic lines are drawn
// whole with the shipped font.
#include "play_fixtures.h"

#include <stdlib.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "app/current_level.h"
#include "assets/catalogue.h"
#include "assets/panel_words.h"
#include "puzzle/level_code.h"

namespace {

using namespace playtest;

// The environment's language variables set for one case and put back after it.
class Environment {
public:
    explicit Environment(const std::vector<std::pair<const char *, const char *>> &values)
    {
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char *was = getenv(name);
            saved_.push_back({name, was ? std::string(was) : std::string()});
            had_.push_back(was != nullptr);
            unsetenv(name);
        }
        for (const auto &value : values)
            setenv(value.first, value.second, 1);
    }
    ~Environment()
    {
        for (size_t i = 0; i < saved_.size(); i++) {
            if (had_[i])
                setenv(saved_[i].first.c_str(), saved_[i].second.c_str(), 1);
            else
                unsetenv(saved_[i].first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
    std::vector<bool> had_;
};

class PanelLanguage : public GameTest {
protected:
    void TearDown() override
    {
        UseLanguage(std::string());
        GameTest::TearDown();
    }
};

// The code points of a UTF-8 line (well-formed: the catalogue's words are).
std::vector<Uint16> CodePoints(const std::string &line)
{
    std::vector<Uint16> points;
    for (size_t i = 0; i < line.size();) {
        const unsigned char c = (unsigned char)line[i];
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : 3;
        unsigned point = length == 1 ? c : length == 2 ? c & 0x1F : c & 0x0F;
        for (int k = 1; k < length && i + k < line.size(); k++)
            point = point << 6 | ((unsigned char)line[i + k] & 0x3F);
        points.push_back((Uint16)point);
        i += length;
    }
    return points;
}

// `plumbix --play CODE` as a player starts it: the language comes from
// `--language`, else desktop.dat's Language=, else the environment as
// gettext reads it, and the play panel's first faded-in frame is drawn in it.
TEST_F(PanelLanguage, TheStartUpsLanguageDrawsThePlayPanel)
{
    const std::string code = LevelCodeText({GAME_ROTATING, 5, 4242});
    struct Case {
        const char *what;
        std::vector<std::pair<const char *, const char *>> environment;
        const char *desktop;  // desktop.dat's text; null: no file
        const char *language;
        const char *gameType;  // the panel's first line
    };
    const Case cases[] = {
        {"LANG", {{"LANG", "fr_FR.UTF-8"}}, nullptr, "fr", "Type de jeu :"},
        {"LANGUAGE before the locale", {{"LANGUAGE", "ru:fr"}, {"LANG", "de_DE.UTF-8"}}, nullptr, "ru", "Тип игры:"},
        {"LC_ALL over LANG", {{"LC_ALL", "pt_BR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, nullptr, "pt_BR",
         "Tipo de jogo:"},
        {"the C locale", {{"LANGUAGE", "fr"}, {"LANG", "C"}}, nullptr, "", "Game Type:"},
        {"desktop.dat's choice", {{"LANG", "de_DE.UTF-8"}}, "Fullscreen=0\nLanguage=fr\n", "fr", "Type de jeu :"},
        {"desktop.dat's English", {{"LANG", "es_ES.UTF-8"}}, "Language=en\n", "", "Game Type:"},
        {"no choice, no locale", {}, "Fullscreen=0\n", "", "Game Type:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Environment environment(c.environment);
        if (c.desktop)
            dir.Write("desktop.dat", c.desktop);
        else
            dir.Remove("desktop.dat");
        std::string seen = "?";
        harness::Frame shown, composed;
        std::string panel;
        harness::OnFrame([&](int frame) {
            if (frame != 17)
                return;
            seen = LanguageInUse();
            shown = harness::CaptureBuffer();
            panel = PlayPanel(CurrentLevel(), 0, HINTS_KEYBOARD);
            composed = ComposeBackWithText(panel);
        });
        harness::RunResult r = harness::RunMain({"--play", code}, 20);
        harness::ResetEvents();
        EXPECT_EQ(0, r.status);
        EXPECT_EQ(c.language, seen);
        EXPECT_EQ(c.gameType, panel.substr(0, panel.find('\n')));
        EXPECT_EQ(0, DiffCount(shown, composed, PANEL_X, 0, 320, 240)) << "the panel of frame 17";
        UseLanguage(std::string());
    }
    dir.Remove("desktop.dat");
}

// Russian on the play panel: every character of its lines is in the shipped
// font, and each line's ink lies where the line's words are, as wide as the
// font measures them in UTF-8 (a line read as Latin-1 would be twice as wide).
TEST_F(PanelLanguage, RussianLinesAreDrawnWholeOnThePlayPanel)
{
    WriteLevel(GAME_ROTATING, "tutorial", 1, RotatingLevel());
    Start();
    Load(GAME_ROTATING, RotatingLevel());
    ASSERT_TRUE(UseLanguage("ru"));
    harness::RunResult r = harness::RunScreen(PlayScreen, STATE_GAME, 18, true);
    harness::ResetEvents();
    ASSERT_EQ(18u, r.captured.size());
    const harness::Frame &frame = r.captured[17];
    const harness::Frame ground = ComposeBackWithText("");
    const std::string panel = PlayPanel(CurrentLevel(), 0, HintsFor(LastInputDevice()));
    KeepFrame(frame, "russian-panel");
    const std::vector<std::string> lines = TextLines(panel.c_str(), (int)panel.size());
    const int skip = TTF_FontLineSkip(SmallFont) / Scale;
    int cyrillic = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string &line = lines[i];
        if (line.empty())
            continue;
        SCOPED_TRACE(line);
        bool beyondAscii = false;
        for (Uint16 point : CodePoints(line)) {
            EXPECT_TRUE(TTF_GlyphIsProvided(SmallFont, point)) << "U+" << std::hex << point;
            beyondAscii |= point >= 0x400 && point < 0x500;
        }
        cyrillic += beyondAscii;
        // The ink in the line's own rows, from the panel's left edge on.
        const int top = PANEL_Y + (int)i * skip + 2, bottom = PANEL_Y + (int)(i + 1) * skip - 1;
        int left = 320, right = -1;
        for (int y = top; y < bottom && y < 240; y++)
            for (int x = GRID_PIXELS; x < 320; x++)
                if (frame.At(x, y) != ground.At(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        int w = 0, h = 0;
        ASSERT_TRUE(SizeTextLine(SmallFont, line, &w, &h));
        ASSERT_GE(right, 0) << "no ink";
        EXPECT_GE(left, PANEL_X);
        EXPECT_LE(left, PANEL_X + 3);
        EXPECT_LE(right - PANEL_X + 1, std::min(w / Scale, 320 - PANEL_X));
        EXPECT_GE(right - PANEL_X + 1, std::min(w / Scale, 320 - PANEL_X) - 3);
    }
    EXPECT_GE(cyrillic, 8) << "the panel holds the Russian words";
}

}  // namespace
