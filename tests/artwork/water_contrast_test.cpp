// Water shows without its colour: wherever a tube cell's watered picture
// differs from its dry one, as the board shows them, the mean relative
// luminance of the two stands at least 3:1 apart (WCAG 2.1's contrast for
// the parts of a picture a player must tell apart). Checked cell by cell on
// the pictures the build made, the default set and every skin, for normal
// vision, greyscale and the three dichromacies; and the asset tool's own
// figures for them agree with these.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness/temp_folder.h"

#if !defined(ARTGEN_EXE)
#error "ARTGEN_EXE must name the built asset tool"
#endif

namespace fs = std::filesystem;

namespace {

const int kCell = 24;
const int kTiles = 26;  // the tube sheets' cells, tile 1 to 26
const std::string kRunDir = PLUMBIX_RUN_DIR;
const double kLeast = 3.0;

// A picture as 0xRRGGBB pixels; magenta is the transparent colour.
const Uint32 kKey = 0xff00ff;
struct Pixels {
    int w = 0, h = 0;
    std::vector<Uint32> rgb;
    Uint32 At(int x, int y) const { return rgb[(size_t)y * w + x]; }
    void Set(int x, int y, Uint32 c) { rgb[(size_t)y * w + x] = c; }
};

Pixels Filled(int w, int h, Uint32 c)
{
    Pixels p;
    p.w = w;
    p.h = h;
    p.rgb.assign((size_t)w * h, c);
    return p;
}

bool Load(const std::string &path, Pixels *out)
{
    SDL_Surface *loaded = IMG_Load(path.c_str());
    if (!loaded)
        return false;
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0xff0000, 0xff00, 0xff, 0);
    SDL_BlitSurface(loaded, nullptr, s, nullptr);
    SDL_FreeSurface(loaded);
    *out = Filled(s->w, s->h, 0);
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            out->Set(x, y, ((const Uint32 *)((const Uint8 *)s->pixels + y * s->pitch))[x] & 0xffffff);
    SDL_FreeSurface(s);
    return true;
}

enum Vision { NORMAL, GREYSCALE, PROTANOPIA, DEUTERANOPIA, TRITANOPIA, VISIONS };
const char *const kVisionNames[VISIONS] = {"normal", "greyscale", "protanopia", "deuteranopia", "tritanopia"};

double Linear(double encoded)
{
    const double c = encoded / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The dichromat simulations of Machado, Oliveira and Fernandes, "A
// Physiologically-based Model for Simulation of Color Vision Deficiency"
// (IEEE TVCG 15(6), 2009), their matrices at severity 1.0, on linear RGB.
const double kDichromacy[3][3][3] = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
};

// WCAG's relative luminance of a pixel as seen in one vision. Greyscale is a
// grey screen's picture: Rec. 601 luma of the encoded channels, shown as
// that grey.
double Luminance(Uint32 rgb, Vision vision)
{
    const double r8 = (rgb >> 16) & 0xff, g8 = (rgb >> 8) & 0xff, b8 = rgb & 0xff;
    double c[3] = {Linear(r8), Linear(g8), Linear(b8)};
    if (vision == GREYSCALE) {
        c[0] = c[1] = c[2] = Linear(0.299 * r8 + 0.587 * g8 + 0.114 * b8);
    } else if (vision != NORMAL) {
        const double(&m)[3][3] = kDichromacy[vision - PROTANOPIA];
        double s[3];
        for (int i = 0; i < 3; i++)
            s[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
        std::copy(s, s + 3, c);
    }
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

// What one skin's board shows: its sheets and the board cell under a tile.
struct Board {
    Pixels dry, wet, ground;
};

// The contrast of tile `tile`'s water, as the board draws it: the dry tube
// over the ground, and for a watered cell its water over that. 1 when no
// pixel changes.
double CellContrast(const Board &b, int tile, Vision vision)
{
    const int x0 = ((tile - 1) % 4) * kCell, y0 = ((tile - 1) / 4) * kCell;
    double dry = 0, wet = 0;
    int changed = 0;
    for (int y = 0; y < kCell; y++)
        for (int x = 0; x < kCell; x++) {
            Uint32 d = b.dry.At(x0 + x, y0 + y), w = b.wet.At(x0 + x, y0 + y);
            if (d == kKey)
                d = b.ground.At(x, y);
            if (w == kKey)
                w = d;
            if (w == d)
                continue;
            dry += Luminance(d, vision);
            wet += Luminance(w, vision);
            changed++;
        }
    if (changed == 0)
        return 1.0;
    const double a = dry / changed, c = wet / changed;
    return (std::max(a, c) + 0.05) / (std::min(a, c) + 0.05);
}

// The default set and every skin the build made, by name; a skin without
// a sheet (or without the ground) shows the default set's.
std::map<std::string, Board> ShippedBoards()
{
    std::map<std::string, std::string> folders = {{"default", kRunDir + "/graphics/"}};
    for (const auto &e : fs::directory_iterator(kRunDir + "/skins"))
        if (e.is_directory() && e.path().filename().string()[0] != '.')
            folders[e.path().filename().string()] = e.path().string() + "/";
    std::map<std::string, Board> boards;
    for (const auto &[name, dir] : folders) {
        auto pick = [&](const char *file) {
            return fs::exists(dir + file) ? dir + file : kRunDir + "/graphics/" + file;
        };
        Board b;
        EXPECT_TRUE(Load(pick("tubes.png"), &b.dry)) << name;
        EXPECT_TRUE(Load(pick("tubesconnected.png"), &b.wet)) << name;
        EXPECT_TRUE(Load(pick("back.png"), &b.ground)) << name;
        boards[name] = b;
    }
    return boards;
}

// A fixture board: cell 1 of each sheet painted, everything else see-through,
// the ground black unless said.
Board Fixture(Uint32 ground = 0x000000)
{
    return {Filled(4 * kCell, 7 * kCell, kKey), Filled(4 * kCell, 7 * kCell, kKey), Filled(kCell, kCell, ground)};
}
void Paint(Pixels *sheet, int x0, int y0, int w, int h, Uint32 c)
{
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++)
            sheet->Set(x, y, c);
}

TEST(WaterContrast, MeasuredOverTheChangedPixelsInEachVision)
{
    // a plain tube of one colour filled with water of another, and the
    // figures worked out by hand for normal vision, greyscale, protanopia,
    // deuteranopia and tritanopia
    const struct {
        const char *what;
        Uint32 tube, water;
        double figures[VISIONS];
    } cases[] = {
        {"white water in a black tube", 0x000000, 0xffffff, {21, 21, 21, 21, 21}},
        {"grey water in a black tube: no colour, the same in every vision", 0x000000, 0x808080,
         {5.3172, 5.3172, 5.3172, 5.3172, 5.3172}},
        {"pure blue water, darker in greyscale than in normal vision", 0x000000, 0x0000ff,
         {2.4440, 1.2467, 3.8632, 3.0773, 3.5501}},
        {"blue in pink, fading only for protanopia", 0xff99ff, 0x0000ff, {4.6041, 9.5696, 2.6625, 3.8699, 3.1679}},
        {"pale cyan in red, fading only for deuteranopia", 0xff0000, 0xccffff,
         {3.6777, 7.4897, 6.1164, 2.8614, 3.5906}},
        {"orange in crimson, fading only for tritanopia", 0x990033, 0xff7700, {3.2847, 4.0321, 3.4468, 3.2149, 2.5176}},
    };
    for (const auto &c : cases) {
        Board b = Fixture();
        Paint(&b.dry, 4, 8, 16, 8, c.tube);
        Paint(&b.wet, 4, 8, 16, 8, c.tube);
        Paint(&b.wet, 6, 10, 12, 4, c.water);  // the walls stay as they are
        for (int v = 0; v < VISIONS; v++)
            EXPECT_NEAR(CellContrast(b, 1, (Vision)v), c.figures[v], 0.0005) << c.what << ", " << kVisionNames[v];
    }
}

TEST(WaterContrast, CountsWhatTheBoardShows)
{
    struct Case {
        const char *what;
        void (*make)(Board *b);
        double figure;
    };
    const Case cases[] = {
        {"a water sheet the same as the dry one shows no water",
         [](Board *b) {
             Paint(&b->dry, 4, 4, 16, 16, 0x336699);
             Paint(&b->wet, 4, 4, 16, 16, 0x336699);
         },
         1.0},
        {"unchanged pixels do not thin the figure",
         [](Board *b) {
             Paint(&b->dry, 0, 0, 24, 24, 0x808080);
             Paint(&b->wet, 0, 0, 24, 24, 0x808080);
             Paint(&b->dry, 10, 10, 2, 2, 0x000000);
             Paint(&b->wet, 10, 10, 2, 2, 0xffffff);
         },
         21.0},
        {"water where the dry tube is see-through lies on the ground",
         [](Board *b) { Paint(&b->wet, 4, 4, 16, 16, 0xffffff); }, 21.0},
        {"a see-through hole in the water shows the dry tube",
         [](Board *b) {
             Paint(&b->dry, 4, 4, 16, 16, 0x000000);
             Paint(&b->wet, 4, 4, 16, 16, 0xffffff);
             Paint(&b->wet, 4, 4, 16, 8, kKey);
         },
         21.0},
        {"light and dark swapped over equal areas average out",
         [](Board *b) {
             Paint(&b->dry, 4, 4, 8, 16, 0x000000);
             Paint(&b->dry, 12, 4, 8, 16, 0xffffff);
             Paint(&b->wet, 4, 4, 8, 16, 0xffffff);
             Paint(&b->wet, 12, 4, 8, 16, 0x000000);
         },
         1.0},
        {"another tile's cell is not this one's",
         [](Board *b) {
             Paint(&b->dry, kCell, 0, 24, 24, 0x000000);
             Paint(&b->wet, kCell, 0, 24, 24, 0xffffff);
         },
         1.0},
    };
    for (const Case &c : cases) {
        Board b = Fixture();
        c.make(&b);
        EXPECT_NEAR(CellContrast(b, 1, NORMAL), c.figure, 1e-9) << c.what;
    }
    // the ground is the skin's board cell, pixel by pixel
    Board white = Fixture(0xffffff);
    Paint(&white.wet, 4, 4, 16, 16, 0xffffff);
    EXPECT_NEAR(CellContrast(white, 1, NORMAL), 1.0, 1e-9) << "white water on a white ground";
}

TEST(WaterContrast, EveryCellOfEveryShippedSkinShowsItsWaterInEveryVision)
{
    const std::map<std::string, Board> boards = ShippedBoards();
    EXPECT_GE(boards.size(), 4u) << "the default set and three skins";
    EXPECT_TRUE(boards.count("high-contrast")) << "no high-contrast skin";
    for (const auto &[name, b] : boards)
        for (int tile = 1; tile <= kTiles; tile++)
            for (int v = 0; v < VISIONS; v++) {
                const double figure = CellContrast(b, tile, (Vision)v);
                char shown[32];
                snprintf(shown, sizeof shown, "%.2f:1", figure);
                EXPECT_GE(figure, kLeast) << "skin " << name << ", cell of tile " << tile << ": water at " << shown
                                          << " in " << kVisionNames[v] << ", below 3:1";
            }
}

// What a command prints on stdout (with stderr when it says 2>&1), and its status.
struct ToolRun {
    std::string out;
    int status = -1;
};
ToolRun RunTool(const std::string &cmd)
{
    ToolRun run;
    FILE *tool = popen(cmd.c_str(), "r");
    if (!tool)
        return run;
    char chunk[512];
    while (fgets(chunk, sizeof chunk, tool))
        run.out += chunk;
    run.status = pclose(tool);
    return run;
}

// The three figures of one vision over a skin's cells.
struct Summary {
    double least, median, most;
};
Summary Summarize(std::vector<double> cells)
{
    std::sort(cells.begin(), cells.end());
    const size_t n = cells.size();
    return {cells.front(), n % 2 ? cells[n / 2] : (cells[n / 2 - 1] + cells[n / 2]) / 2, cells.back()};
}

// The asset tool prints, for a run directory, one line per skin:
//   water contrast of "NAME" (min/median/max over 26 cells): normal a/b/c, greyscale a/b/c, ...
// Its figures must be the ones measured here, to their two decimals.
TEST(WaterContrast, TheAssetToolPrintsTheseFiguresForEverySkin)
{
    const ToolRun run = RunTool(std::string("'") + ARTGEN_EXE + "' --water-contrast '" + kRunDir + "'");
    const std::string &out = run.out;
    EXPECT_EQ(run.status, 0) << out;

    for (const auto &[name, b] : ShippedBoards()) {
        const std::string head =
            "water contrast of \"" + name + "\" (min/median/max over " + std::to_string(kTiles) + " cells):";
        const size_t at = out.find(head);
        ASSERT_NE(at, std::string::npos) << "no line for " << name << " in\n" << out;
        std::istringstream line(out.substr(at + head.size(), out.find('\n', at) - at - head.size()));
        for (int v = 0; v < VISIONS; v++) {
            std::vector<double> cells;
            for (int tile = 1; tile <= kTiles; tile++)
                cells.push_back(CellContrast(b, tile, (Vision)v));
            const Summary mine = Summarize(cells);
            std::string vision;
            Summary printed = {0, 0, 0};
            char slash1 = 0, slash2 = 0, comma = 0;
            line >> vision >> printed.least >> slash1 >> printed.median >> slash2 >> printed.most;
            if (v + 1 < VISIONS)
                line >> comma;
            ASSERT_TRUE(line && slash1 == '/' && slash2 == '/') << name << ": cannot read " << kVisionNames[v];
            EXPECT_EQ(vision, kVisionNames[v]) << name;
            EXPECT_NEAR(printed.least, mine.least, 0.006) << name << " " << vision;
            EXPECT_NEAR(printed.median, mine.median, 0.006) << name << " " << vision;
            EXPECT_NEAR(printed.most, mine.most, 0.006) << name << " " << vision;
        }
    }
}

// A player's skin whose water sheet is its dry one shows no water: the tool
// names the skin and every cell in each vision, and ends with a failure,
// as the build does for a shipped set.
TEST(WaterContrast, TheAssetToolRefusesASkinWhoseWaterDoesNotShow)
{
    harness::TempFolder run("plumbix-contrast");
    ASSERT_FALSE(run.path().empty());
    fs::create_directories(run.path() + "/skins/flat");
    fs::copy(kRunDir + "/graphics", run.path() + "/graphics", fs::copy_options::recursive);
    fs::copy_file(kRunDir + "/graphics/tubes.png", run.path() + "/skins/flat/tubesconnected.png");

    const ToolRun tool = RunTool(std::string("'") + ARTGEN_EXE + "' --water-contrast '" + run.path() + "' 2>&1");
    EXPECT_NE(tool.status, 0) << tool.out;
    EXPECT_NE(tool.out.find("water contrast of \"default\""), std::string::npos) << tool.out;
    EXPECT_NE(tool.out.find("water contrast of \"flat\" (min/median/max over 26 cells): normal 1.00/1.00/1.00"),
              std::string::npos)
        << tool.out;
    for (const char *vision : kVisionNames)
        EXPECT_NE(tool.out.find(std::string("artgen: \"flat\" in ") + vision + ": the water of tiles 1 (1.00:1), 2 "),
                  std::string::npos)
            << vision << " in\n" << tool.out;
    EXPECT_EQ(tool.out.find("artgen: \"default\" in"), std::string::npos) << tool.out;
}

}  // namespace
