// The level-completed screen and the carousel menus in French, against the
// pictures the asset tool wrote into the build's locale/fr/: the title's
// letters (letters.dat and its pictures) drop in, bob and fall at their
// places with the English letters' timeline, a skin with letters of its own
// takes its own French set, and a letter set that does not load gives the
// English letters and one line; the game-type menu's words are the French
// pictures, the rest of its frame the English one's.
#include "play_fixtures.h"

#include <math.h>
#include <stdio.h>

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "app/current_level.h"
#include "assets/catalogue.h"
#include "harness/captured_stream.h"
#include "screens/board_drawing.h"

namespace {

using namespace playtest;
using harness::At;
using harness::RunScreen;

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string BUILT_FRENCH = std::string(PLUMBIX_RUN_DIR) + "/locale/fr/";

using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface *)>;

// A picture file as the screens show it, read here on its own: with its
// alpha (the letters) or keyed on magenta (the menus' words).
Picture Shown(const std::string &path, bool keyed)
{
    SDL_Surface *loaded = IMG_Load(path.c_str());
    if (!loaded)
        return Picture(nullptr, SDL_FreeSurface);
    if (Scale > 1) {
        SDL_Surface *enlarged = ScaleSurface(loaded, Scale);
        SDL_FreeSurface(loaded);
        loaded = enlarged;
    }
    SDL_Surface *shown = keyed ? SDL_DisplayFormat(loaded) : SDL_DisplayFormatAlpha(loaded);
    SDL_FreeSurface(loaded);
    if (keyed)
        SDL_SetColorKey(shown, SDL_SRCCOLORKEY, SDL_MapRGB(shown->format, 255, 0, 255));
    return Picture(shown, SDL_FreeSurface);
}

// One letter as letters.dat places it.
struct Spot {
    SDL_Surface *picture;
    int x;
    bool tall;
};

// A letter set as the tool wrote it into `folder`: its pictures (kept in
// `pictures`) and places, read line by line here.
std::vector<Spot> ReadSet(const std::string &folder, std::vector<Picture> *pictures)
{
    std::vector<Spot> spots;
    std::istringstream lines(ReadFile(folder + "letters.dat"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        char file[64], height[16];
        int x;
        EXPECT_EQ(3, sscanf(line.c_str(), "%63s %d %15s", file, &x, height)) << line;
        pictures->push_back(Shown(folder + file, false));
        EXPECT_NE(nullptr, pictures->back()) << folder + file;
        spots.push_back({pictures->back().get(), x, std::string(height) == "tall"});
    }
    return spots;
}

// The English letters of "Level Completed".
std::vector<Spot> EnglishSet()
{
    return {{ImgL1, 4, true},   {ImgE, 22, false},  {ImgV, 38, false},  {ImgE, 54, false}, {ImgL2, 70, true},
            {ImgC, 88, true},   {ImgO, 109, false}, {ImgM, 127, false}, {ImgP, 151, false}, {ImgL2, 169, true},
            {ImgE, 178, false}, {ImgT, 194, true},  {ImgE, 205, false}, {ImgD, 221, true}};
}

// The letters' animation told simply: the wave counter steps fourteen times
// a frame (once more for each letter past the fourteenth), the n-th letter
// bobbing on the n-th step.
struct LetterModel {
    explicit LetterModel(const std::vector<Spot> &letters) : letters(letters) {}
    std::vector<Spot> letters;
    int phase = 0;
    int position = -20;
    bool acknowledged = false;

    std::vector<int> Rows()
    {
        std::vector<int> rows;
        for (size_t i = 0; i < std::max<size_t>(14, letters.size()); i++) {
            phase = phase + 1 > (i == 0 ? 5026 : 2513) ? 1 : phase + 1;
            if (i >= letters.size())
                continue;
            double p = phase;
            int row = position;
            if (position == 100 && !acknowledged)
                row = (int)((10 * p * sin(p)) * (1 / (2 * p)) + 100);
            rows.push_back(row + (letters[i].tall ? 0 : 10));
        }
        return rows;
    }
    void Move()
    {
        if (position != 100 || acknowledged)
            position += 5;
    }
};

// The level-completed frame with `letters` at `rows` and the panel's
// `text`, drawn here.
harness::Frame Compose(const std::vector<Spot> &letters, const std::vector<int> &rows, const std::string &text = "")
{
    SDL_Surface *s = NewFrameSurface();
    DrawPicture(s, ImgBack, 0, 0);
    DrawText(s, SmallFont, text.c_str(), (int)text.size(), PANEL_X, PANEL_Y, 0, TextColor);
    DrawTiles(s, *GameBoard);
    GameBoard->Flow();
    DrawWater(s, *GameBoard);
    for (size_t i = 0; i < letters.size(); i++)
        DrawPicture(s, letters[i].picture, letters[i].x, rows[i]);
    harness::Frame frame = harness::ReadSurface(s);
    SDL_FreeSurface(s);
    return frame;
}

class FrenchLetters : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteLevel(GAME_ROTATING, "tutorial", 1, SolvedPlus());
        Start();
        ASSERT_TRUE(LoadLevelFile(GAME_ROTATING, LEVEL_TUTORIAL, 1, GameBoard));
    }
    void TearDown() override
    {
        UseLanguage(std::string());
        SkinName[0] = 0;
        SkinIndex = -1;
        LoadImages();
        GameTest::TearDown();
    }
    void Speak(const std::string &language, const char *skin = "")
    {
        ASSERT_TRUE(language.empty() || UseLanguage(language));
        snprintf(SkinName, sizeof SkinName, "%s", skin);
        ASSERT_TRUE(LoadImages());
    }
    // Runs the screen pressing at frame `press` and compares every frame
    // with `letters` composed at the model's rows; the frames that differ.
    std::vector<int> RunAgainst(const std::vector<Spot> &letters, int press, const std::string &keep = "")
    {
        Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
        At(press, Button(BUTTON_B));
        LetterModel model(letters);
        std::vector<int> mismatches;
        // the panel of the level as it was solved: the press opens the next
        std::string panel;
        harness::OnFrame([&](int frame) {
            if (frame == 0)
                panel = LevelCompletedPanel(CurrentLevel(), LatestSolve());
            if (frame == press)
                model.acknowledged = true;
            const harness::Frame shown = harness::CaptureBuffer();
            const harness::Frame composed = Compose(letters, model.Rows(), panel);
            if (DiffCount(composed, shown) != 0)
                mismatches.push_back(frame);
            if (frame == 30 && !keep.empty())
                KeepFrame(shown, keep);
            model.Move();
        });
        NoteSolved(-1, 0);
        harness::RunResult r = RunScreen(LevelCompletedScreen, STATE_LEVEL_DONE, 200, false, 0);
        harness::OnFrame(nullptr);
        frames = r.frames;
        return mismatches;
    }
    int frames = 0;
};

// In French (and in Russian, whose title has as many letters as the
// English one) the title is the tool's letters of the language, each at the
// x and row its letters.dat gives it, dropping, bobbing and falling as the
// English letters do; the English letters are nowhere on the frame.
TEST_F(FrenchLetters, TheTitleIsTheToolsLettersAtTheirPlaces)
{
    const struct {
        const char *language;
        size_t letters;
    } cases[] = {{"fr", 12}, {"ru", 14}};  // "Niveau réussi", "Уровень пройден"
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        std::vector<Picture> pictures;
        const std::string folder = std::string(PLUMBIX_RUN_DIR) + "/locale/" + c.language + "/graphics/";
        const std::vector<Spot> letters = ReadSet(folder, &pictures);
        ASSERT_EQ(c.letters, letters.size());
        Speak(c.language);
        ASSERT_EQ(letters.size(), LanguageLetters().size());

        std::vector<int> mismatches = RunAgainst(letters, 40, std::string(c.language) + "-completed");
        EXPECT_EQ(40 + 32, frames);
        EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " frames differ, the first " << mismatches.front();

        // The same run held against the English letters differs in every
        // frame the letters are on the picture: all but the last four, which
        // draw them below its bottom edge (rows 240 to 255).
        mismatches = RunAgainst(EnglishSet(), 40);
        ASSERT_EQ(40 + 32 - 4, (int)mismatches.size());
        for (int f = 0; f < (int)mismatches.size(); f++)
            EXPECT_EQ(f, mismatches[f]);
    }
}

// English, and French without a letter set, draw the English letters
// silently; a letter set that does not load draws them too, after one line
// naming the file at fault.
TEST_F(FrenchLetters, EnglishLettersWhereTheLanguageHasNoSetThatLoads)
{
    const std::string places = "locale/fr/graphics/letters.dat";
    const std::string good = ReadFile(BUILT_FRENCH + "graphics/letters.dat");
    const struct {
        const char *what, *language, *file, *text;  // file null: none written
        const char *line;                           // what the game prints
    } cases[] = {
        {"English", "", nullptr, nullptr, ""},
        {"no letter set", "fr", "letters.dat", nullptr, ""},
        {"a line it cannot read", "fr", "letters.dat", "letter01.png ten tall\n",
         "Failed to load letters ./locale/fr/graphics/letters.dat: the English ones are used\n"},
        {"neither tall nor short", "fr", "letters.dat", "letter01.png 10 high\n",
         "Failed to load letters ./locale/fr/graphics/letters.dat: the English ones are used\n"},
        {"no letter in it", "fr", "letters.dat", "# nothing but a note\n\n",
         "Failed to load letters ./locale/fr/graphics/letters.dat: the English ones are used\n"},
        {"a picture it lacks", "fr", "letters.dat", "letter01.png 10 tall\nletter99.png 30 short\n",
         "Failed to load letters ./locale/fr/graphics/letter99.png: the English ones are used\n"},
        {"a broken picture", "fr", "letter02.png", "this is not a picture",
         "Failed to load letters ./locale/fr/graphics/letter02.png: the English ones are used\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write(places, good);
        dir.Write("locale/fr/graphics/letter02.png", ReadFile(BUILT_FRENCH + "graphics/letter02.png"));
        if (c.file && !c.text)
            dir.Remove(std::string("locale/fr/graphics/") + c.file);
        else if (c.file)
            dir.Write(std::string("locale/fr/graphics/") + c.file, c.text);
        {
            harness::CapturedStream out(1);
            Speak(c.language);
            EXPECT_EQ(c.line, out.Text());
        }
        EXPECT_TRUE(LanguageLetters().empty());
        const std::vector<int> mismatches = RunAgainst(EnglishSet(), 30);
        EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " frames differ, the first " << mismatches.front();
        UseLanguage(std::string());
    }
}

// The shipped skins that draw letters have French sets of their own; a skin
// without letters takes the default set's French letters; a player's skin
// with its own English letters and no French set keeps them.
TEST_F(FrenchLetters, EachSkinTakesItsOwnFrenchLettersOrKeepsItsEnglishOnes)
{
    dir.Write("skins/mine/l1.png", ReadFile(std::string(PLUMBIX_RUN_DIR) + "/graphics/l1.png"));
    const struct {
        const char *skin;
        const char *set;  // the folder of the French set it takes; null: the English letters
    } cases[] = {
        {"copper", "skins/copper/"},
        {"high-contrast", "skins/high-contrast/"},
        {"garden", "graphics/"},
        {"mine", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.skin);
        Speak("fr", c.skin);
        if (!c.set) {
            EXPECT_TRUE(LanguageLetters().empty());
            continue;
        }
        std::vector<Picture> pictures;
        const std::vector<Spot> french = ReadSet(BUILT_FRENCH + c.set, &pictures);
        ASSERT_EQ(french.size(), LanguageLetters().size());
        std::vector<int> rows;
        for (const Spot &s : french)
            rows.push_back(s.tall ? 100 : 110);
        std::vector<Spot> loaded;
        for (const TitleLetter &l : LanguageLetters())
            loaded.push_back({l.picture, l.x, l.tall});
        std::vector<int> loadedRows;
        for (const Spot &s : loaded)
            loadedRows.push_back(s.tall ? 100 : 110);
        EXPECT_EQ(rows, loadedRows);
        EXPECT_EQ(0, DiffCount(Compose(french, rows), Compose(loaded, loadedRows)));
    }
    // The copper letters are not the default set's.
    std::vector<Picture> copper, plain;
    const std::vector<Spot> copperSet = ReadSet(BUILT_FRENCH + "skins/copper/", &copper);
    const std::vector<Spot> plainSet = ReadSet(BUILT_FRENCH + "graphics/", &plain);
    std::vector<int> rows(copperSet.size(), 100);
    EXPECT_NE(0, DiffCount(Compose(copperSet, rows), Compose(plainSet, rows)));
}

// The game-type menu started in French: its frame and item are the tool's
// French pictures at their places, and everything else on the frame is the
// English frame's.
TEST_F(FrenchLetters, FrenchGameTypeMenuShowsTheFrenchWordPictures)
{
    GameType = GAME_SLIDING_ROTATING;
    harness::RunResult english = RunScreen(GameTypeMenuScreen, STATE_GAME_TYPE_MENU, 16, true);
    Speak("fr");
    harness::RunResult french = RunScreen(GameTypeMenuScreen, STATE_GAME_TYPE_MENU, 16, true);
    ASSERT_EQ(16u, english.captured.size());
    ASSERT_EQ(16u, french.captured.size());
    const harness::Frame &e = english.captured.back(), &f = french.captured.back();
    KeepFrame(f, "french-game-type");

    Picture frame = Shown(BUILT_FRENCH + "graphics/select2.png", true);
    Picture item = Shown(BUILT_FRENCH + "graphics/slidingrotating.png", true);
    ASSERT_NE(nullptr, frame);
    ASSERT_NE(nullptr, item);
    const struct {
        SDL_Surface *picture;
        int x, y;
    } words[] = {{frame.get(), 57, 108}, {item.get(), 111, 146}};
    SDL_Surface *s = NewFrameSurface();
    DrawPicture(s, ImgTitleScreen, 0, 0);
    for (const auto &w : words)
        DrawPicture(s, w.picture, w.x, w.y);
    const harness::Frame composed = harness::ReadSurface(s);
    SDL_FreeSurface(s);

    auto inWords = [&](int x, int y) {
        for (const auto &w : words)
            if (x >= w.x && x < w.x + w.picture->w / Scale && y >= w.y && y < w.y + w.picture->h / Scale)
                return true;
        return false;
    };
    int outsideDiffers = 0, insideDiffers = 0, insideWrong = 0;
    for (int y = 0; y < f.height; y++)
        for (int x = 0; x < f.width; x++) {
            if (!inWords(x, y)) {
                outsideDiffers += f.At(x, y) != e.At(x, y);
                continue;
            }
            insideDiffers += f.At(x, y) != e.At(x, y);
            insideWrong += f.At(x, y) != composed.At(x, y);
        }
    EXPECT_EQ(0, outsideDiffers) << "the French frame differs from the English one outside the word pictures";
    EXPECT_EQ(0, insideWrong) << "the word pictures are not the French ones";
    // and the words are other than the English ones in each picture
    for (const auto &w : words) {
        SCOPED_TRACE(w.x);
        EXPECT_GT(DiffCount(f, e, w.x, w.y, w.x + w.picture->w / Scale, w.y + w.picture->h / Scale), 100);
    }
    EXPECT_GT(insideDiffers, 0);
}

}  // namespace
