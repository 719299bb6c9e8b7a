// Whole-factor enlargement: every source pixel becomes a factor x factor block.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "harness/fake_art.h"
#include "assets/images.h"

namespace {

// Checks ScaleSurface on small surfaces whose bytes follow a known pattern. MakeSource builds one
// from a Format, the test enlarges it, and each result pixel is compared with the source pixel
// found by dividing its coordinates by the factor. Bytes takes a copy of the source beforehand to
// show it was not written to. The tests own both surfaces and free them.
struct Format {
    int bits;
    Uint32 r, g, b, a;
};

// Returns a new surface the caller must free, or null when SDL cannot create it.
SDL_Surface *MakeSource(const Format &f, int w, int h)
{
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f.bits, f.r, f.g, f.b, f.a);
    if (!s)
        return nullptr;
    if (s->format->palette) {
        SDL_Color colours[256];
        // The third channel wraps at 256: entry 40 is (40, 215, 24), as 280 - 256 = 24.
        for (int i = 0; i < 256; i++)
            colours[i] = {(Uint8)i, (Uint8)(255 - i), (Uint8)(i * 7), 0};
        SDL_SetColors(s, colours, 0, 256);
    }
    // A different value in every pixel, using every byte of the pixel.
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            // Rows are stepped by pitch, not by width: three 24-bit pixels take 9 bytes, but the
            // row is padded to 12.
            Uint8 *p = (Uint8 *)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
            // In a 3 x 2 surface the last pixel, number 5, gets 88, 149, 210 and 15, the last
            // being 271 cut to a byte. A lost or swapped byte therefore shows.
            for (int byte = 0; byte < s->format->BytesPerPixel; byte++)
                p[byte] = (Uint8)(17 * (y * w + x) + 61 * byte + 3);
        }
    }
    return s;
}

// Copies the padding at the row ends too, so a stray write there is noticed as well.
std::vector<Uint8> Bytes(SDL_Surface *s)
{
    const Uint8 *p = (const Uint8 *)s->pixels;
    return std::vector<Uint8>(p, p + (size_t)s->pitch * s->h);
}

TEST(ScaleSurface, EverySourcePixelBecomesABlock)
{
    // The 8-bit format has no masks because its pixels are palette indexes; only the 32-bit one
    // carries alpha.
    const Format formats[] = {
        {8, 0, 0, 0, 0},
        {16, 0xf800, 0x07e0, 0x001f, 0},
        {24, 0xff0000, 0xff00, 0xff, 0},
        {32, 0xff0000, 0xff00, 0xff, 0xff000000},
    };
    for (const Format &f : formats) {
        for (int factor = 1; factor <= 3; factor++) {
            SCOPED_TRACE(::testing::Message() << f.bits << " bits, factor " << factor);
            // Three pixels wide: the rows of the source are padded, so the pitch matters.
            SDL_Surface *source = MakeSource(f, 3, 2);
            ASSERT_NE(nullptr, source);
            const std::vector<Uint8> before = Bytes(source);
            SDL_Surface *result = ScaleSurface(source, factor);
            ASSERT_NE(nullptr, result);
            EXPECT_EQ(3 * factor, result->w);
            EXPECT_EQ(2 * factor, result->h);
            EXPECT_EQ(source->format->BitsPerPixel, result->format->BitsPerPixel);
            EXPECT_EQ(source->format->Rmask, result->format->Rmask);
            EXPECT_EQ(source->format->Amask, result->format->Amask);
            // At factor 3, result pixel (7, 4) must equal source pixel (2, 1).
            for (int y = 0; y < result->h; y++)
                for (int x = 0; x < result->w; x++)
                    ASSERT_EQ(fakeart::RawPixel(source, x / factor, y / factor), fakeart::RawPixel(result, x, y))
                        << x << "," << y;
            if (source->format->palette) {
                ASSERT_NE(nullptr, result->format->palette);
                // For 8 bits the loop above compared indexes only; with another palette the same
                // indexes would show other colours.
                EXPECT_EQ(0, memcmp(source->format->palette->colors, result->format->palette->colors,
                                    sizeof(SDL_Color) * source->format->palette->ncolors));
            }
            EXPECT_EQ(before, Bytes(source));  // the source is left as it was
            SDL_FreeSurface(result);
            SDL_FreeSurface(source);
        }
    }
}

TEST(ScaleSurface, KeepsTheTransparentColour)
{
    SDL_Surface *source = MakeSource({16, 0xf800, 0x07e0, 0x001f, 0}, 2, 2);
    ASSERT_NE(nullptr, source);
    // Magenta in this 5-6-5 format is 0xf81f. Enlarging copies raw values, so the same key still
    // fits the result.
    const Uint32 magenta = SDL_MapRGB(source->format, 255, 0, 255);
    SDL_SetColorKey(source, SDL_SRCCOLORKEY, magenta);
    SDL_Surface *result = ScaleSurface(source, 2);
    ASSERT_NE(nullptr, result);
    EXPECT_TRUE(result->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(magenta, result->format->colorkey);
    SDL_FreeSurface(result);
    SDL_FreeSurface(source);
}

TEST(ScaleSurface, NothingToEnlargeGivesNothing)
{
    EXPECT_EQ(nullptr, ScaleSurface(nullptr, 2));
    SDL_Surface *source = MakeSource({16, 0xf800, 0x07e0, 0x001f, 0}, 2, 2);
    ASSERT_NE(nullptr, source);
    // A factor of 0 is refused with null, and the source stays the caller's to free.
    EXPECT_EQ(nullptr, ScaleSurface(source, 0));
    SDL_FreeSurface(source);
}

}  // namespace
