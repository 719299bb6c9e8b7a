// The menu icon at the sizes desktops look for, as the build drew them: every
// size there, see-through around its rounded corners, the 128-pixel one the
// very picture the window and the old single icon carry, an SVG drawn as
// shapes. (That another run draws the same bytes is the artwork test's.)
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// What the build drew: desktop/plumbix.png and desktop/icons/.
const std::string kDrawn = std::string(ARTGEN_OUTPUT_DIR) + "/desktop";

std::string ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string PngOf(const std::string &dir, int size)
{
    const std::string n = std::to_string(size);
    return dir + "/icons/hicolor/" + n + "x" + n + "/apps/plumbix.png";
}

Uint8 AlphaAt(SDL_Surface *s, int x, int y)
{
    Uint32 pixel = *reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch + x * 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return a;
}

TEST(Icons, EverySizeIsASquareWithSeeThroughCorners)
{
    for (int size : kSizes) {
        SDL_Surface *loaded = IMG_Load(PngOf(kDrawn, size).c_str());
        ASSERT_NE(loaded, nullptr) << size << ": " << IMG_GetError();
        ASSERT_NE(loaded->format->Amask, 0u) << size << " has no alpha";
        SDL_Surface *s = SDL_ConvertSurface(loaded, loaded->format, SDL_SWSURFACE);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, size);
        EXPECT_EQ(s->h, size);
        ASSERT_EQ(s->format->BytesPerPixel, 4);
        // (at 16 pixels the frame's rounding leaves a faint trace in the corner pixel)
        EXPECT_LT(AlphaAt(s, 0, 0), 32) << size << ": the corner is not see-through";
        EXPECT_LT(AlphaAt(s, size - 1, size - 1), 32) << size;
        EXPECT_EQ(AlphaAt(s, size / 2, size / 2), 255) << size << ": the middle is not solid";
        SDL_FreeSurface(s);
        SDL_FreeSurface(loaded);
    }
}

TEST(Icons, The128PixelIconIsTheWindowIcon)
{
    // Two drawings of one design: the window's icon (--icon) and the theme's
    // 128-pixel size must not drift apart.
    EXPECT_TRUE(ReadBytes(PngOf(kDrawn, 128)) == ReadBytes(kDrawn + "/plumbix.png"));
}

TEST(Icons, TheScalableIconIsShapesOnly)
{
    const std::string svg = ReadBytes(kDrawn + "/icons/hicolor/scalable/apps/plumbix.svg");
    ASSERT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"128px\" height=\"128px\""), std::string::npos) << svg.substr(0, 300);
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "a picture embedded in the SVG does not scale";
    EXPECT_NE(svg.find("<path"), std::string::npos);
}

}  // namespace
