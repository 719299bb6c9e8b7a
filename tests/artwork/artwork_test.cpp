// The built pictures: every file of the set is there and loads, the sheets
// have the board's cell layout and the catalogue's tube openings, keyed
// pictures are clean for the colour key, the letters share a baseline, and
// the asset tool writes the same bytes every time.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "harness/temp_folder.h"
#include "puzzle/board.h"

#if !defined(ARTGEN_EXE) || !defined(ARTGEN_OUTPUT_DIR)
#error "ARTGEN_EXE must name the built asset tool, ARTGEN_OUTPUT_DIR the build folder it drew into"
#endif

namespace fs = std::filesystem;

namespace {

const std::string kRunDir = PLUMBIX_RUN_DIR;
const std::string kGraphics = kRunDir + "/graphics/";

// How the game loads a picture: with magenta as its transparent colour,
// opaque, or keeping its alpha channel.
enum Kind { KEYED, OPAQUE, ALPHA };

// The whole set.
const std::map<std::string, Kind> kPictures = {
    {"cursor.png", KEYED},           {"tubesconnected.png", KEYED},     {"titlescreen.png", OPAQUE},
    {"play1.png", KEYED},            {"play2.png", KEYED},              {"credits1.png", KEYED},
    {"credits2.png", KEYED},         {"quit1.png", KEYED},              {"quit2.png", KEYED},
    {"select.png", KEYED},           {"easy.png", KEYED},               {"medium.png", KEYED},
    {"hard.png", KEYED},             {"tutorial.png", KEYED},           {"custom.png", KEYED},
    {"randomeasy.png", KEYED},       {"randommedium.png", KEYED},       {"randomhard.png", KEYED},
    {"select2.png", KEYED},          {"rotating.png", KEYED},           {"sliding.png", KEYED},
    {"slidingrotating.png", KEYED},  {"tubes.png", KEYED},              {"arrows.png", KEYED},
    {"nolevelsfound.png", KEYED},    {"back.png", OPAQUE},              {"creditsinfo1.png", ALPHA},
    {"creditsinfo2.png", ALPHA},     {"creditsinfo3.png", ALPHA},       {"intro1.png", ALPHA},
    {"intro2.png", ALPHA},           {"intro3.png", ALPHA},             {"l1.png", ALPHA},
    {"l2.png", ALPHA},               {"e.png", ALPHA},                  {"v.png", ALPHA},
    {"c.png", ALPHA},                {"o.png", ALPHA},                  {"m.png", ALPHA},
    {"p.png", ALPHA},                {"t.png", ALPHA},                  {"d.png", ALPHA},
    {"congratulations.png", ALPHA},  {"youhavefinishedthe.png", ALPHA}, {"easylevels.png", ALPHA},
    {"mediumlevels.png", ALPHA},     {"hardlevels.png", ALPHA},         {"tutoriallevels.png", ALPHA},
    {"customlevels.png", ALPHA},     {"lock.png", KEYED},
    {"help.png", KEYED},             {"intro1touch.png", ALPHA},        {"selecttouch.png", KEYED},
    {"select2touch.png", KEYED},
};

bool Keyed(const std::string &file)
{
    auto it = kPictures.find(file);
    return it != kPictures.end() && it->second == KEYED;
}

struct Rgba {
    Uint8 r, g, b, a;
    bool IsKey() const { return r == 255 && g == 0 && b == 255; }
};

// A colour other than the key must stay this far from magenta in at least
// one channel, so that a 16-bit screen cannot turn it into the key.
const int kKeyMargin = 40;
bool NearKey(const Rgba &c)
{
    return !c.IsKey() && 255 - c.r < kKeyMargin && c.g < kKeyMargin && 255 - c.b < kKeyMargin;
}

struct Image {
    SDL_Surface *s = nullptr;
    explicit Image(const std::string &path) : s(IMG_Load(path.c_str())) {}
    ~Image()
    {
        if (s)
            SDL_FreeSurface(s);
    }
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;
    int w() const { return s->w; }
    int h() const { return s->h; }
    Rgba At(int x, int y) const
    {
        const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
        Uint32 v = 0;
        switch (s->format->BytesPerPixel) {
        case 1: v = *p; break;
        case 2: v = *reinterpret_cast<const Uint16 *>(p); break;
        case 3:
            v = SDL_BYTEORDER == SDL_LIL_ENDIAN ? (p[0] | p[1] << 8 | p[2] << 16) : (p[2] | p[1] << 8 | p[0] << 16);
            break;
        default: v = *reinterpret_cast<const Uint32 *>(p); break;
        }
        Rgba c;
        SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
};

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every regular file below `dir`, relative to it.
std::set<std::string> FilesBelow(const std::string &dir)
{
    std::set<std::string> files;
    for (const auto &e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            files.insert(fs::relative(e.path(), dir).string());
    return files;
}

// The skins the build made, each folder with the pictures it holds.
std::vector<std::string> SkinFolders()
{
    std::vector<std::string> dirs;
    for (const auto &e : fs::directory_iterator(kRunDir + "/skins"))
        if (e.is_directory())
            dirs.push_back(e.path().string() + "/");
    return dirs;
}

// Folders holding a tube sheet: the default set and every skin that has one.
std::vector<std::string> SheetFolders()
{
    std::vector<std::string> dirs = {kGraphics};
    for (const std::string &d : SkinFolders())
        if (fs::exists(d + "tubes.png"))
            dirs.push_back(d);
    return dirs;
}

TEST(Artwork, EveryPictureOfTheSetLoads)
{
    ASSERT_EQ(kPictures.size(), 54u);
    for (const auto &[file, kind] : kPictures) {
        Image img(kGraphics + file);
        ASSERT_NE(img.s, nullptr) << file << ": " << IMG_GetError();
        bool hasAlpha = img.s->format->Amask != 0;
        // the full-screen intro pages may be opaque; the others are drawn
        // over a background and need their alpha channel
        bool fullScreen = img.w() == 320 && img.h() == 240;
        if (kind == ALPHA && !fullScreen) {
            EXPECT_TRUE(hasAlpha) << file << " needs its alpha channel";
        }
    }
}

TEST(Artwork, PicturesHaveTheSizesTheScreensPlaceThemFor)
{
    const struct {
        const char *file;
        int w, h;
    } sizes[] = {
        {"tubes.png", 96, 168},     {"tubesconnected.png", 96, 168}, {"arrows.png", 96, 48},
        {"back.png", 320, 240},     {"titlescreen.png", 320, 240},   {"intro1.png", 320, 240},
        {"intro2.png", 320, 240},   {"intro3.png", 320, 240},        {"cursor.png", 24, 24},
        // title items at x 79 and menu items at x 111 in a frame at x 57 sit centred
        {"play1.png", 162, 40},     {"quit2.png", 162, 40},          {"easy.png", 98, 24},
        {"slidingrotating.png", 98, 24}, {"select.png", 206, 100},   {"select2.png", 206, 100},
        {"intro1touch.png", 320, 240}, {"selecttouch.png", 206, 100}, {"select2touch.png", 206, 100},
    };
    for (const std::string &dir : SheetFolders())
        for (const auto &s : sizes) {
            if (!fs::exists(dir + s.file))
                continue;
            Image img(dir + s.file);
            ASSERT_NE(img.s, nullptr) << dir << s.file;
            EXPECT_EQ(img.w(), s.w) << dir << s.file;
            EXPECT_EQ(img.h(), s.h) << dir << s.file;
        }
}

TEST(Artwork, BackgroundsAreOpaque)
{
    for (const char *file : {"back.png", "titlescreen.png"}) {
        Image img(kGraphics + file);
        ASSERT_NE(img.s, nullptr);
        int seeThrough = 0;
        for (int y = 0; y < img.h(); y++)
            for (int x = 0; x < img.w(); x++)
                seeThrough += img.At(x, y).a != 255;
        EXPECT_EQ(seeThrough, 0) << file;
    }
}

TEST(Artwork, KeyedPicturesAreSolidOrExactMagenta)
{
    int checked = 0;
    std::vector<std::string> dirs = {kGraphics};
    for (const std::string &d : SkinFolders())
        dirs.push_back(d);
    for (const std::string &dir : dirs) {
        for (const auto &[file, kind] : kPictures) {
            if (!Keyed(file) || !fs::exists(dir + file))
                continue;
            Image img(dir + file);
            ASSERT_NE(img.s, nullptr) << dir << file;
            int partial = 0, nearKey = 0, key = 0;
            for (int y = 0; y < img.h(); y++)
                for (int x = 0; x < img.w(); x++) {
                    Rgba c = img.At(x, y);
                    partial += c.a != 255;
                    nearKey += NearKey(c);
                    key += c.IsKey();
                }
            EXPECT_EQ(partial, 0) << dir << file << " has partly transparent pixels";
            EXPECT_EQ(nearKey, 0) << dir << file << " has colours next to magenta";
            EXPECT_GT(key, 0) << dir << file << " has no transparent area";
            checked++;
        }
    }
    EXPECT_GE(checked, 25);
}

TEST(Artwork, TubeSheetCellsOpenWhereTheCatalogueSays)
{
    Board board;
    struct Edge {
        int x, y;
        unsigned char TileType::*open;
        const char *name;
    };
    const Edge edges[] = {
        {12, 0, &TileType::up, "up"},
        {0, 12, &TileType::left, "left"},
        {12, 23, &TileType::down, "down"},
        {23, 12, &TileType::right, "right"},
    };
    for (const std::string &dir : SheetFolders()) {
        for (const char *sheet : {"tubes.png", "tubesconnected.png"}) {
            Image img(dir + sheet);
            ASSERT_NE(img.s, nullptr) << dir << sheet;
            for (int t = 1; t <= 26; t++) {
                int x0 = ((t - 1) % 4) * 24, y0 = ((t - 1) / 4) * 24;
                for (const Edge &e : edges) {
                    bool open = board.tileTypes[t].*e.open;
                    bool tube = !img.At(x0 + e.x, y0 + e.y).IsKey();
                    EXPECT_EQ(tube, open) << dir << sheet << " tile " << t << " edge " << e.name;
                }
                // the middle of a tile is always tube
                EXPECT_FALSE(img.At(x0 + 12, y0 + 12).IsKey()) << dir << sheet << " tile " << t;
            }
            // the two cells after tile 26 are unused
            for (int y = 144; y < 168; y++)
                for (int x = 48; x < 96; x++)
                    ASSERT_TRUE(img.At(x, y).IsKey()) << dir << sheet << " unused cell at " << x << "," << y;
        }
    }
}

// Differing pixels between two cells of the same or of two sheets.
int CellDifference(const Image &a, int ta, const Image &b, int tb)
{
    int ax = ((ta - 1) % 4) * 24, ay = ((ta - 1) / 4) * 24, bx = ((tb - 1) % 4) * 24, by = ((tb - 1) / 4) * 24;
    int diff = 0;
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 24; x++) {
            Rgba p = a.At(ax + x, ay + y), q = b.At(bx + x, by + y);
            diff += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return diff;
}

// Pixels of a cell where blue clearly leads red: the water.
int WaterPixels(const Image &img, int t)
{
    int x0 = ((t - 1) % 4) * 24, y0 = ((t - 1) / 4) * 24, n = 0;
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 24; x++) {
            Rgba c = img.At(x0 + x, y0 + y);
            n += !c.IsKey() && c.b > c.r + 60;
        }
    return n;
}

TEST(Artwork, SourceTilesAndFilledTilesLookDifferent)
{
    for (const std::string &dir : SheetFolders()) {
        Image dry(dir + "tubes.png"), wet(dir + "tubesconnected.png");
        ASSERT_NE(dry.s, nullptr);
        ASSERT_NE(wet.s, nullptr);
        for (int t = 1; t <= 10; t++)
            EXPECT_GT(CellDifference(dry, t, dry, t + 10), 20) << dir << " source tile " << t << " has no mark";
        EXPECT_GT(CellDifference(dry, 26, dry, 25), 20) << dir << " source cross has no mark";
        for (int t = 1; t <= 26; t++)
            EXPECT_GE(WaterPixels(wet, t), WaterPixels(dry, t) + 10) << dir << " tile " << t << " shows no water";
    }
}

// The tap of a source corner must not hide the bend: a corner's turn is
// read from its elbow. Nearly all of the plain corner's tube shows the same
// on the source corner of the same turn.
TEST(Artwork, SourceCornersShowTheirBend)
{
    for (const std::string &dir : SheetFolders()) {
        for (const char *sheet : {"tubes.png", "tubesconnected.png"}) {
            Image img(dir + sheet);
            ASSERT_NE(img.s, nullptr);
            for (int t = 7; t <= 10; t++) {
                int plain = t + 10, x0 = ((t - 1) % 4) * 24, y0 = ((t - 1) / 4) * 24;
                int px0 = ((plain - 1) % 4) * 24, py0 = ((plain - 1) / 4) * 24;
                int tube = 0, kept = 0;
                for (int y = 0; y < 24; y++)
                    for (int x = 0; x < 24; x++) {
                        Rgba p = img.At(px0 + x, py0 + y), q = img.At(x0 + x, y0 + y);
                        if (p.IsKey())
                            continue;
                        tube++;
                        kept += p.r == q.r && p.g == q.g && p.b == q.b;
                    }
                ASSERT_GT(tube, 100) << dir << sheet << " corner " << plain;
                EXPECT_GE(kept * 100, tube * 90) << dir << sheet << " source corner " << t << " hides "
                                                 << tube - kept << " of its bend's " << tube << " pixels";
            }
        }
    }
}

// The menus show one set or game type at a time; every name is drawn in the
// same face at the same size, so a word is as wide in one item as in another.
TEST(Artwork, MenuItemsShareOneFaceAndSize)
{
    // the columns of an item that hold letters (the light fill inside the
    // outline); a name of two words is split at the widest gap inside
    auto words = [](const std::string &file, int count) {
        Image img(kGraphics + file);
        EXPECT_NE(img.s, nullptr) << file;
        std::vector<bool> ink(img.s ? img.w() : 0, false);
        for (int x = 0; x < (int)ink.size(); x++)
            for (int y = 0; y < img.h(); y++) {
                Rgba c = img.At(x, y);
                ink[x] = ink[x] || (c.r > 200 && c.g > 200 && c.b > 200);
            }
        int first = -1, last = -1, gapAt = -1, gapLen = 0;
        for (int x = 0; x < (int)ink.size(); x++)
            if (ink[x]) {
                if (first < 0)
                    first = x;
                else if (x - last - 1 > gapLen) {
                    gapLen = x - last - 1;
                    gapAt = last;
                }
                last = x;
            }
        if (count == 1)
            return std::vector<int>{last - first + 1};
        return std::vector<int>{gapAt - first + 1, last - (gapAt + gapLen + 1) + 1};
    };
    std::vector<int> randomEasy = words("randomeasy.png", 2), randomMedium = words("randommedium.png", 2),
                     randomHard = words("randomhard.png", 2);
    EXPECT_NEAR(randomMedium[0], randomEasy[0], 1) << "\"Random\" in Random Medium";
    EXPECT_NEAR(randomHard[0], randomEasy[0], 1) << "\"Random\" in Random Hard";
    EXPECT_NEAR(randomEasy[1], words("easy.png", 1)[0], 1) << "\"Easy\"";
    EXPECT_NEAR(randomMedium[1], words("medium.png", 1)[0], 1) << "\"Medium\"";
    EXPECT_NEAR(randomHard[1], words("hard.png", 1)[0], 1) << "\"Hard\"";
}

// A touch screen's pictures are the ones they stand in for, pixel for
// pixel, but for the line that says how to go on: there they say it in other
// words. In the default set and in every skin that draws them.
TEST(Artwork, TouchPicturesChangeOnlyTheirLineOfWords)
{
    const struct {
        const char *plain, *touch;
        int top, bottom;  // the rows of the line of words
    } pairs[] = {
        {"intro1.png", "intro1touch.png", 182, 204},
        {"select.png", "selecttouch.png", 74, 92},
        {"select2.png", "select2touch.png", 74, 92},
    };
    int folders = 0;
    for (const std::string &dir : SheetFolders())
        for (const auto &p : pairs) {
            if (!fs::exists(dir + p.touch))
                continue;
            folders++;
            SCOPED_TRACE(dir + p.touch);
            Image plain(dir + p.plain), touch(dir + p.touch);
            ASSERT_NE(plain.s, nullptr);
            ASSERT_NE(touch.s, nullptr);
            ASSERT_EQ(plain.w(), touch.w());
            ASSERT_EQ(plain.h(), touch.h());
            int outside = 0, inside = 0;
            for (int y = 0; y < plain.h(); y++)
                for (int x = 0; x < plain.w(); x++) {
                    const Rgba a = plain.At(x, y), b = touch.At(x, y);
                    const bool same = a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
                    (y >= p.top && y < p.bottom ? inside : outside) += !same;
                }
            EXPECT_EQ(0, outside) << "pixels changed outside the line of words";
            EXPECT_GT(inside, 100) << "the same words";
        }
    // The default set and the skins that replace the whole set (copper and
    // high-contrast), three pictures each.
    EXPECT_EQ(folders, 9);
}

// The credits pages lie at (17, 110) over the title picture, whose tube runs
// along the bottom with the tap in its middle: no page may cover any of it.
TEST(Artwork, CreditsPagesLeaveTheTitleTubeInView)
{
    std::vector<std::string> dirs = {kGraphics};
    for (const std::string &d : SkinFolders())
        if (fs::exists(d + "creditsinfo1.png"))
            dirs.push_back(d);
    for (const std::string &dir : dirs) {
        Image title(fs::exists(dir + "titlescreen.png") ? dir + "titlescreen.png" : kGraphics + "titlescreen.png");
        ASSERT_NE(title.s, nullptr);
        // the water in the tube and the tap stand out from the dark backdrop
        // by their strong colour
        auto tube = [&](int x, int y) {
            Rgba c = title.At(x, y);
            int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            return hi - lo > 100;
        };
        int tubeTop = 240;
        for (int y = 150; y < 240; y++)
            for (int x = 100; x < 220; x++)
                if (tube(x, y))
                    tubeTop = std::min(tubeTop, y);
        ASSERT_LT(tubeTop, 235) << dir << ": no tube along the title's bottom";
        for (const char *file : {"creditsinfo1.png", "creditsinfo2.png", "creditsinfo3.png"}) {
            Image page(dir + file);
            ASSERT_NE(page.s, nullptr);
            int lowest = -1, overTube = 0;
            for (int y = 0; y < page.h(); y++)
                for (int x = 0; x < page.w(); x++) {
                    if (page.At(x, y).a == 0)
                        continue;
                    lowest = std::max(lowest, 110 + y);
                    int sx = 17 + x, sy = 110 + y;
                    overTube += sx < 320 && sy < 240 && tube(sx, sy);
                }
            EXPECT_EQ(overTube, 0) << dir << file << " covers the tube or the tap";
            EXPECT_LT(lowest, tubeTop - 1) << dir << file << " reaches down to the tap";
        }
    }
}

TEST(Artwork, ArrowsPointAwayFromThePlayArea)
{
    // columns: left of the play area, below, right, above. An arrow's head is
    // wider than its shaft, so across its direction the arrow spans more
    // pixels in the half it points to.
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    for (const std::string &dir : SheetFolders()) {
        if (!fs::exists(dir + "arrows.png"))
            continue;
        Image img(dir + "arrows.png");
        ASSERT_NE(img.s, nullptr);
        for (int row = 0; row < 2; row++)
            for (int col = 0; col < 4; col++) {
                int lo[2] = {99, 99}, hi[2] = {-99, -99};  // [0] the half pointed to, [1] the other
                for (int y = 4; y < 20; y++)
                    for (int x = 4; x < 20; x++) {
                        if (img.At(col * 24 + x, row * 24 + y).IsKey())
                            continue;
                        double along = (x - 11.5) * dx[col] + (y - 11.5) * dy[col];
                        int across = dx[col] != 0 ? y : x;
                        if (std::abs(along) < 2.5)
                            continue;  // the middle, where head and shaft meet
                        int half = along > 0 ? 0 : 1;
                        lo[half] = std::min(lo[half], across);
                        hi[half] = std::max(hi[half], across);
                    }
                int front = hi[0] - lo[0] + 1, back = hi[1] - lo[1] + 1;
                EXPECT_GE(front, back + 4) << dir << " arrow " << col << "," << row << " points the wrong way ("
                                           << front << " across in front, " << back << " behind)";
            }
        for (int col = 0; col < 4; col++) {
            int diff = 0;
            for (int y = 0; y < 24; y++)
                for (int x = 0; x < 24; x++) {
                    Rgba a = img.At(col * 24 + x, y), b = img.At(col * 24 + x, 24 + y);
                    diff += a.r != b.r || a.g != b.g || a.b != b.b;
                }
            EXPECT_GT(diff, 50) << "highlighted arrow " << col << " looks like the normal one";
        }
    }
}

TEST(Artwork, LevelCompletedLettersShareOneBaselineAndFitTheirPlaces)
{
    // The screen's letters with their x positions; tall ones are drawn at the
    // row, short ones 10 pixels lower. The last letter must end at the board.
    const struct {
        const char *file;
        int x;
        bool tall;
    } word[14] = {{"l1.png", 4, true},    {"e.png", 22, false},  {"v.png", 38, false}, {"e.png", 54, false},
                  {"l2.png", 70, true},   {"c.png", 88, true},   {"o.png", 109, false}, {"m.png", 127, false},
                  {"p.png", 151, false},  {"l2.png", 169, true}, {"e.png", 178, false}, {"t.png", 194, true},
                  {"e.png", 205, false},  {"d.png", 221, true}};
    int baselines[14];
    for (int i = 0; i < 14; i++) {
        Image img(kGraphics + word[i].file);
        ASSERT_NE(img.s, nullptr) << word[i].file;
        int next = i < 13 ? word[i + 1].x : 240;
        EXPECT_LE(word[i].x + img.w(), next) << word[i].file << " runs into the next letter";
        bool p = std::string(word[i].file) == "p.png";  // its descender hangs below
        if (word[i].tall) {
            EXPECT_EQ(img.h(), 30) << word[i].file;
        } else if (!p) {
            EXPECT_EQ(img.h(), 20) << word[i].file;
        }
        // the bottom of the ink, on screen (p's descender aside: its bowl)
        int bottom = -1;
        for (int y = 0; y < img.h(); y++)
            for (int x = 0; x < img.w(); x++)
                if (img.At(x, y).a >= 128)
                    bottom = y;
        if (p) {
            bottom = -1;  // the bowl, in the right half, away from the stem
            for (int y = 0; y < img.h(); y++)
                for (int x = img.w() / 2 + 1; x < img.w(); x++)
                    if (img.At(x, y).a >= 128)
                        bottom = y;
        }
        ASSERT_GE(bottom, 0) << word[i].file;
        baselines[i] = bottom + (word[i].tall ? 0 : 10);
    }
    for (int i = 1; i < 14; i++)
        EXPECT_NEAR(baselines[i], baselines[0], 1) << word[i].file << " does not sit on the baseline";
}

TEST(Artwork, SkinsReplaceAllOrSomePictures)
{
    std::vector<std::string> skins = SkinFolders();
    ASSERT_GE(skins.size(), 2u);
    bool whole = false, partial = false;
    for (const std::string &dir : skins) {
        int pictures = 0;
        for (const auto &[file, kind] : kPictures)
            if (fs::exists(dir + file)) {
                Image img(dir + file);
                EXPECT_NE(img.s, nullptr) << dir << file;
                pictures++;
            }
        if (pictures == 54) {
            whole = true;
            // the text colour, read the way the game reads it
            FILE *f = fopen((dir + "color.txt").c_str(), "r");
            ASSERT_NE(f, nullptr) << dir << " has no color.txt";
            int r = -1, g = -1, b = -1;
            EXPECT_EQ(fscanf(f, "R=%d\n", &r), 1);
            EXPECT_EQ(fscanf(f, "G=%d\n", &g), 1);
            EXPECT_EQ(fscanf(f, "B=%d\n", &b), 1);
            fclose(f);
            for (int v : {r, g, b}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 255);
            }
        } else if (pictures > 0) {
            partial = true;
        }
        // a skin folder holds only pictures of the set and its colour file
        for (const std::string &file : FilesBelow(dir))
            EXPECT_TRUE(kPictures.count(file) || file == "color.txt") << dir << file;
    }
    EXPECT_TRUE(whole) << "no skin replaces the whole set";
    EXPECT_TRUE(partial) << "no skin leaves pictures to ./graphics/";
}

bool RunTool(const std::string &dir)
{
    std::string cmd = std::string("'") + ARTGEN_EXE + "' --run-dir '" + dir + "/run' --icon '" + dir +
                      "/desktop/plumbix.png' --icons '" + dir + "/desktop/icons' --app-icons '" + dir +
                      "/web-icons' --contact-sheet '" + dir + "/contact-sheet.png'";
    return system(cmd.c_str()) == 0;
}

// The build drew everything once; one more run here must give every file
// byte for byte, and no file more or less.
TEST(Artwork, ToolWritesTheSameBytesEveryRun)
{
    harness::TempFolder again("plumbix-artgen");
    ASSERT_FALSE(again.path().empty());
    ASSERT_TRUE(RunTool(again.path()));
    const std::string built = ARTGEN_OUTPUT_DIR;
    struct Place {
        std::string mine, build;
    };
    const Place places[] = {
        {"/run/graphics", kRunDir + "/graphics"},
        {"/run/skins", kRunDir + "/skins"},
        {"/desktop/icons", built + "/desktop/icons"},
        {"/web-icons", built + "/web-icons"},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.mine);
        const std::set<std::string> files = FilesBelow(again.path() + place.mine);
        EXPECT_EQ(files, FilesBelow(place.build));
        for (const std::string &f : files)
            EXPECT_TRUE(ReadFile(again.path() + place.mine + "/" + f) == ReadFile(place.build + "/" + f))
                << f << " differs";
    }
    EXPECT_EQ(FilesBelow(again.path() + "/run/graphics").size(), 54u);
    EXPECT_TRUE(ReadFile(again.path() + "/contact-sheet.png") == ReadFile(built + "/contact-sheet.png"));
    EXPECT_TRUE(ReadFile(again.path() + "/desktop/plumbix.png") == ReadFile(built + "/desktop/plumbix.png"));
    // the window's icon is the menu icon
    EXPECT_TRUE(ReadFile(kRunDir + "/icon.png") == ReadFile(again.path() + "/desktop/plumbix.png"));

    Image icon(again.path() + "/desktop/plumbix.png");
    ASSERT_NE(icon.s, nullptr);
    EXPECT_EQ(icon.w(), 128);
    EXPECT_EQ(icon.h(), 128);
}

TEST(Artwork, ToolRefusesAMissingOutputFolder)
{
    std::string cmd = std::string("'") + ARTGEN_EXE + "' --icon /dev/null 2>/dev/null";
    EXPECT_NE(system(cmd.c_str()), 0);
}

}  // namespace
