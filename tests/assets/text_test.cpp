// Multi-line text: lines split at "\n" only, one line pitch apart, blended
// onto what the surface holds.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "display/display.h"
#include "harness/fake_art.h"
#include "assets/text.h"
#include "harness/harness.h"

namespace {

// Passed to DrawText and to Expected alike, so a difference between the two pictures can't come
// from the colour.
const SDL_Color Yellow = {250, 240, 10, 0};

// The pictures are written into the run directory before the game starts. A failed start skips the
// test body but still reaches TearDown, so `started` decides whether there is a game to stop.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakeart::WriteGraphics(run);
        started = harness::StartGame();
        ASSERT_TRUE(started);
    }
    void TearDown() override
    {
        if (started)
            harness::StopGame();
    }

    // A surface like Buffer, filled with a dark blue that the text blends onto.
    static SDL_Surface *Canvas(int w, int h)
    {
        // Buffer must exist by now. Sharing its masks makes the text blend and round as it would
        // on Buffer itself.
        const SDL_PixelFormat *f = Buffer->format;
        SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, f->Rmask, f->Gmask, f->Bmask, f->Amask);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 20, 90));
        return s;
    }
    // The picture DrawText should give: each line rendered by hand at its place.
    static SDL_Surface *Expected(int w, int h, const std::vector<std::pair<std::string, int>> &lines, int x,
                                 TTF_Font *font, SDL_Color colour)
    {
        SDL_Surface *s = Canvas(w, h);
        // Callers list only lines that have text; an empty line shows up just as a larger step in
        // the y values.
        for (const auto &line : lines) {
            SDL_Surface *r = TTF_RenderText_Blended(font, line.first.c_str(), colour);
            // A blit reads only x and y of the target rectangle, so the zero sizes cut nothing
            // off.
            SDL_Rect at = {(Sint16)x, (Sint16)line.second, 0, 0};
            SDL_BlitSurface(r, nullptr, s, &at);
            SDL_FreeSurface(r);
        }
        return s;
    }
    // Raw pixel values compare fairly only between surfaces of one format, and `b` must be at
    // least as large as `a`. Two canvases of the same size meet both conditions.
    static bool Same(SDL_Surface *a, SDL_Surface *b)
    {
        for (int y = 0; y < a->h; y++)
            for (int x = 0; x < a->w; x++)
                if (fakeart::RawPixel(a, x, y) != fakeart::RawPixel(b, x, y))
                    return false;
        return true;
    }
    // Rows holding any pixel other than the canvas colour.
    static std::vector<int> InkedRows(SDL_Surface *s)
    {
        // Mapped from the same numbers as in Canvas, so the rounding to 16 bits matches and an
        // untouched pixel compares equal.
        const Uint32 background = SDL_MapRGB(s->format, 10, 20, 90);
        std::vector<int> rows;
        for (int y = 0; y < s->h; y++) {
            for (int x = 0; x < s->w; x++) {
                if (fakeart::RawPixel(s, x, y) != background) {
                    rows.push_back(y);
                    // One differing pixel settles the row. Each row is listed once, from the top
                    // down, so front() and back() give the extent of the ink.
                    break;
                }
            }
        }
        return rows;
    }

    harness::RunDir run;
    bool started = false;
};

TEST_F(TextTest, EmptyMiddleLineKeepsItsPlace)
{
    const int skip = TTF_FontLineSkip(SmallFont);
    const int extra = 3, x = 7, y = 5;
    const std::string text = "Top\n\nBottom";
    SDL_Surface *drawn = Canvas(120, 60);
    DrawText(drawn, SmallFont, text.c_str(), (int)text.size(), x, y, extra, Yellow);
    // "Bottom" is the third line, index 2, so its top is 5 + 2 * (skip + 3); the empty line uses
    // up a whole pitch.
    SDL_Surface *expected = Expected(120, 60, {{"Top", y}, {"Bottom", y + 2 * (skip + extra)}}, x, SmallFont, Yellow);
    EXPECT_TRUE(Same(expected, drawn));

    // The first line's ink starts near y, the third's near y + 2 pitches, and
    // nothing lies in the band of the empty line.
    const std::vector<int> rows = InkedRows(drawn);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), y);
    EXPECT_LT(rows.front(), y + skip);
    EXPECT_GE(rows.back(), y + 2 * (skip + extra));
    // The empty line's own pitch starts at y + skip + extra, and two rows of slack are left there.
    // With y 5 and extra 3, rows skip + 10 to 2 * skip + 10 must be blank.
    for (int row : rows)
        EXPECT_FALSE(row >= y + skip + extra + 2 && row < y + 2 * (skip + extra)) << row;
    SDL_FreeSurface(expected);
    SDL_FreeSurface(drawn);
}

TEST_F(TextTest, LengthAndTerminatorEndTheText)
{
    const int skip = TTF_FontLineSkip(SmallFont);
    // The length counts newlines too: 4 characters of "AB\nCD" are A, B, the newline and C, so D
    // is dropped. The newline that ends "One\nTwo\n" adds no ink below "Two".
    struct Case {
        const char *text;
        int length;
        std::vector<std::pair<std::string, int>> lines;
    } cases[] = {
        {"AB\nCD", 4, {{"AB", 0}, {"C", skip}}},
        {"Hi", 1000, {{"Hi", 0}}},  // a text shorter than the length ends at its terminator
        {"One\nTwo\n", 8, {{"One", 0}, {"Two", skip}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        SDL_Surface *drawn = Canvas(80, 40);
        DrawText(drawn, SmallFont, c.text, c.length, 2, 0, 0, Yellow);
        SDL_Surface *expected = Expected(80, 40, c.lines, 2, SmallFont, Yellow);
        EXPECT_TRUE(Same(expected, drawn));
        SDL_FreeSurface(expected);
        SDL_FreeSurface(drawn);
    }
}

TEST_F(TextTest, EmptyTextDrawsNothing)
{
    for (const char *text : {"", "\n\n\n", "Hidden"}) {
        SCOPED_TRACE(text);
        SDL_Surface *drawn = Canvas(60, 40);
        // "Hidden" alone is passed with length 0, which must win over the text present; the other
        // two are passed at full length.
        DrawText(drawn, SmallFont, text, text[0] == 'H' ? 0 : (int)strlen(text), 0, 0, 0, Yellow);
        EXPECT_TRUE(InkedRows(drawn).empty());
        SDL_FreeSurface(drawn);
    }
}

TEST_F(TextTest, OverlongLineIsCutAt254Characters)
{
    const std::string line(300, 'i');
    const std::string text = line + "\nX";
    // Pixels past the right edge are clipped and never compared, so the canvas must have room for
    // more than 254 letters, or an uncut line would look the same.
    SDL_Surface *drawn = Canvas(1400, 30);
    DrawText(drawn, SmallFont, text.c_str(), (int)text.size(), 0, 0, 0, Yellow);
    // The 46 letters over the limit are dropped, not wrapped: "X" is expected just one pitch down.
    SDL_Surface *expected =
        Expected(1400, 30, {{line.substr(0, 254), 0}, {"X", TTF_FontLineSkip(SmallFont)}}, 0, SmallFont, Yellow);
    EXPECT_TRUE(Same(expected, drawn));
    SDL_FreeSurface(expected);
    SDL_FreeSurface(drawn);
}

TEST_F(TextTest, OnlyTheFirstHundredLinesAreDrawn)
{
    std::string text;
    for (int i = 0; i < 150; i++)
        text += "x\n";
    const int pitch = TTF_FontLineSkip(SmallFont) + 1;
    // Room for all 150 lines, so that a line drawn past the hundredth would land on the canvas and
    // be noticed.
    const int height = 152 * pitch;
    SDL_Surface *drawn = Canvas(20, height);
    DrawText(drawn, SmallFont, text.c_str(), (int)text.size(), 0, 0, 1, Yellow);
    std::vector<std::pair<std::string, int>> lines;
    for (int i = 0; i < 100; i++)
        lines.push_back({"x", i * pitch});
    SDL_Surface *expected = Expected(20, height, lines, 0, SmallFont, Yellow);
    EXPECT_TRUE(Same(expected, drawn));
    const std::vector<int> rows = InkedRows(drawn);
    ASSERT_FALSE(rows.empty());
    // The last drawn line, index 99, starts at 99 * pitch; a line with index 100 would start at
    // this limit.
    EXPECT_LT(rows.back(), 100 * pitch);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(drawn);
}

}  // namespace
