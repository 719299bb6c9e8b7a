// The board's pictures, checked pixel by pixel on test sheets whose every
// cell is a solid colour of its own.
#include <gtest/gtest.h>
#include <SDL.h>
#include <stdlib.h>

#include <string>

#include "display/display.h"
#include "assets/images.h"
#include "assets/sheet_cover.h"
#include "harness/harness.h"
#include "puzzle/board.h"
#include "screens/board_drawing.h"
#include "harness/board_fixtures.h"

using fixtures::BoardWith;

namespace {

const Uint32 kBackground = 0x010203;

// Sheet cell colours: red and green tell the column and row, blue the sheet.
Uint32 SheetColour(int blue, int column, int row)
{
    return (Uint32)(10 + column * 40) << 16 | (Uint32)(10 + row * 30) << 8 | (Uint32)blue;
}
Uint32 Dry(int tile) { return SheetColour(0, (tile - 1) % 4, (tile - 1) / 4); }
Uint32 Wet(int tile) { return SheetColour(255, (tile - 1) % 4, (tile - 1) / 4); }
const int LEFT = 0, BELOW = 1, RIGHT = 2, ABOVE = 3;
Uint32 Arrow(int column, bool highlighted) { return SheetColour(128, column, highlighted ? 0 : 1); }

SDL_Surface *NewSurface(int w, int h)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0x00ff00, 0x0000ff, 0);
}

SDL_Surface *MakeSheet(int columns, int rows, int blue)
{
    SDL_Surface *sheet = NewSurface(columns * 24, rows * 24);
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < columns; c++) {
            SDL_Rect cell = {(Sint16)(c * 24), (Sint16)(r * 24), 24, 24};
            SDL_FillRect(sheet, &cell, SheetColour(blue, c, r));
        }
    }
    return sheet;
}

// The colour covering board cell (x, y), or 0xffffffff when the cell is not
// one solid colour.
Uint32 CellColour(SDL_Surface *s, int x, int y)
{
    const int px = x * 24, py = y * 24;
    const Uint32 c = harness::RgbAt(s, px, py);
    const int probes[][2] = {{23, 0}, {0, 23}, {23, 23}, {12, 12}, {5, 17}};
    for (const auto &p : probes)
        if (harness::RgbAt(s, px + p[0], py + p[1]) != c)
            return 0xffffffff;
    return c;
}

std::string Hex(Uint32 c)
{
    char text[16];
    snprintf(text, sizeof text, "%06x", c);
    return text;
}

class BoardDrawing : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override
    {
        savedTubes = ImgTubes;
        savedConnected = ImgTubesConnected;
        savedArrows = ImgArrows;
        ImgTubes = MakeSheet(4, 7, 0);
        ImgTubesConnected = MakeSheet(4, 7, 255);
        ImgArrows = MakeSheet(4, 2, 128);
        target = NewSurface(320, 240);
        SDL_FillRect(target, nullptr, kBackground);
        ASSERT_EQ(TileWidth, 24);
        ASSERT_EQ(TileHeight, 24);
    }

    void TearDown() override
    {
        SDL_FreeSurface(ImgTubes);
        SDL_FreeSurface(ImgTubesConnected);
        SDL_FreeSurface(ImgArrows);
        SDL_FreeSurface(target);
        ImgTubes = savedTubes;
        ImgTubesConnected = savedConnected;
        ImgArrows = savedArrows;
        MeasureSheetCover();  // the test's sheets are gone
    }

    // Every cell of the 10x10 grid against the expected colours (background
    // where `expected` gives 0), and the free strip right of the grid.
    template <typename Expected>
    void ExpectCells(Expected expected, const std::string &what)
    {
        for (int y = 0; y < BOARD_SIZE; y++) {
            for (int x = 0; x < BOARD_SIZE; x++) {
                const Uint32 want = expected(x, y) ? expected(x, y) : kBackground;
                EXPECT_EQ(Hex(CellColour(target, x, y)), Hex(want)) << what << " cell " << x << "," << y;
            }
        }
        for (int y = 0; y < 240; y += 7)
            for (int x = 240; x < 320; x += 7)
                ASSERT_EQ(harness::RgbAt(target, x, y), kBackground) << what;
    }

    SDL_Surface *target = nullptr;
    SDL_Surface *savedTubes = nullptr, *savedConnected = nullptr, *savedArrows = nullptr;
};

}  // namespace

TEST_F(BoardDrawing, EveryTileUsesItsSheetCellAndEmptyCellsShowTheBackground)
{
    // Tiles 1..26 in a 9x3 play area, the last cell empty; one tile outside.
    Board b;
    for (int t = 1; t <= 26; t++)
        b.tiles[(t - 1) % 9][1 + (t - 1) / 9] = t;
    b.minX = 0, b.maxX = 8, b.minY = 1, b.maxY = 3;
    b.tiles[9][9] = 25;
    DrawTiles(target, b);
    ExpectCells([&](int x, int y) -> Uint32 {
        if (x > 8 || y < 1 || y > 3 || b.tiles[x][y] == 0)
            return 0;
        return Dry(b.tiles[x][y]);
    }, "dry tiles");
}

TEST_F(BoardDrawing, WaterRedrawsExactlyTheReachedTiles)
{
    // A watered outer ring around a dry inner ring, at (1, 1).
    const fixtures::Rows rows = {{7, 16, 16, 20}, {15, 17, 20, 15}, {15, 18, 19, 15}, {18, 16, 16, 19}};
    Board b = BoardWith(1, 1, rows, 1, 1);
    DrawTiles(target, b);
    b.Flow();
    DrawWater(target, b);
    ExpectCells([&](int x, int y) -> Uint32 {
        if (x < 1 || x > 4 || y < 1 || y > 4)
            return 0;
        const bool inner = x >= 2 && x <= 3 && y >= 2 && y <= 3;
        return inner ? Dry(b.tiles[x][y]) : Wet(b.tiles[x][y]);
    }, "ring");
}

// Both kinds of skin at once: water that hides its dry tube is drawn alone,
// over the background; water with a see-through hole where the dry tube is
// solid is drawn over the dry tube, which shows through the hole.
TEST_F(BoardDrawing, WaterIsDrawnAloneOnlyWhereItHidesTheDryTile)
{
    const Uint32 key = 0xff00ff;
    SDL_SetColorKey(ImgTubes, SDL_SRCCOLORKEY, key);
    SDL_SetColorKey(ImgTubesConnected, SDL_SRCCOLORKEY, key);
    SDL_Rect waterHole = {24 + 10, 24 + 10, 4, 4};  // tile 6: column 1, row 1
    SDL_FillRect(ImgTubesConnected, &waterHole, key);
    SDL_Rect dryHole = {0 + 3, 5 * 24 + 3, 6, 6};  // tile 21: column 0, row 5, water solid
    SDL_FillRect(ImgTubes, &dryHole, key);
    SDL_Rect bothHole = {2 * 24, 5 * 24, 24, 2};  // tile 23: the same hole in both
    SDL_FillRect(ImgTubes, &bothHole, key);
    SDL_FillRect(ImgTubesConnected, &bothHole, key);
    MeasureSheetCover();
    EXPECT_FALSE(WetCoversDry(1, 1));
    EXPECT_TRUE(WetCoversDry(0, 5));
    EXPECT_TRUE(WetCoversDry(2, 5));
    EXPECT_TRUE(WetCoversDry(3, 6));
    EXPECT_FALSE(WetCoversDry(4, 0));   // outside the sheets
    EXPECT_FALSE(WetCoversDry(-1, 0));

    // The source straight between two dead ends, all watered, and a dry
    // cross below.
    Board b = BoardWith(3, 5, {{21, 6, 23}, {0, 25, 0}}, 4, 5);
    b.Flow();
    ASSERT_EQ(fixtures::WaterMap(b), "###\n...\n");
    DrawTiles(target, b);
    ExpectCells([&](int x, int y) -> Uint32 {
        if (x == 4 && y == 5) return Dry(6);
        if (x == 4 && y == 6) return Dry(25);
        return 0;
    }, "dry tiles under holed water only");
    DrawWater(target, b);
    EXPECT_EQ(Hex(harness::RgbAt(target, 4 * 24 + 11, 5 * 24 + 11)), Hex(Dry(6)));
    EXPECT_EQ(Hex(harness::RgbAt(target, 4 * 24 + 2, 5 * 24 + 2)), Hex(Wet(6)));

    // The same picture as every dry tile drawn under the water.
    SDL_Surface *layered = NewSurface(320, 240);
    SDL_FillRect(layered, nullptr, kBackground);
    for (int x = 3; x <= 5; x++)
        for (int y = 5; y <= 6; y++)
            if (b.tiles[x][y])
                BlitSheetCell(ImgTubes, (b.tiles[x][y] - 1) % 4, (b.tiles[x][y] - 1) / 4, layered, x, y);
    for (int x = 3; x <= 5; x++)
        if (b.watered[x][5])
            BlitSheetCell(ImgTubesConnected, (b.tiles[x][5] - 1) % 4, (b.tiles[x][5] - 1) / 4, layered, x, 5);
    int differing = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++)
            differing += harness::RgbAt(layered, x, y) != harness::RgbAt(target, x, y);
    SDL_FreeSurface(layered);
    EXPECT_EQ(0, differing);
}

TEST_F(BoardDrawing, SheetsPutInPlaceWithoutMeasuringCoverNothing)
{
    MeasureSheetCover();
    EXPECT_TRUE(WetCoversDry(1, 1));  // solid cells cover
    SDL_Surface *measured = ImgTubesConnected;
    ImgTubesConnected = MakeSheet(4, 7, 255);
    EXPECT_FALSE(WetCoversDry(1, 1));
    Board b = BoardWith(3, 5, {{21, 6, 23}}, 4, 5);
    b.Flow();
    DrawTiles(target, b);
    ExpectCells([&](int x, int y) -> Uint32 { return y == 5 && x >= 3 && x <= 5 ? Dry(b.tiles[x][y]) : 0; },
                "all dry tiles drawn");
    SDL_FreeSurface(ImgTubesConnected);
    ImgTubesConnected = measured;
}

TEST_F(BoardDrawing, AnEmptySourceCellDrawsNoWater)
{
    Board b = BoardWith(0, 0, {{0, 24, 0}, {21, 0, 23}, {0, 22, 0}}, 1, 1);
    b.Flow();
    DrawWater(target, b);
    EXPECT_EQ(b.watered[1][1], 1);
    ExpectCells([](int, int) -> Uint32 { return 0; }, "empty source");
}

TEST_F(BoardDrawing, WithoutASurfaceOrSheetTheWaterIsStillWorkedOut)
{
    Board b = BoardWith(3, 5, {{21, 6, 23}}, 4, 5);
    b.Flow();
    DrawWater(nullptr, b);
    EXPECT_EQ(fixtures::WaterMap(b), "###\n");
    EXPECT_TRUE(b.IsSolved());
    DrawTiles(nullptr, b);
    DrawArrows(nullptr, b, 4, 4);

    SDL_Surface *connected = ImgTubesConnected;
    ImgTubesConnected = nullptr;
    b.Flow();
    DrawWater(target, b);
    ImgTubesConnected = connected;
    EXPECT_EQ(fixtures::WaterMap(b), "###\n");
    ExpectCells([](int, int) -> Uint32 { return 0; }, "no water sheet");
}

TEST_F(BoardDrawing, TheWaterDrawnIsTheFloodTheBoardHoldsNotANewOne)
{
    // The drawing shows `watered` as the latest flood left it and never
    // floods or writes the board itself: the rules flood once a frame.
    Board b = BoardWith(3, 5, {{21, 6, 23}}, 4, 5);
    DrawWater(target, b);  // not flooded yet: no water
    ExpectCells([](int, int) -> Uint32 { return 0; }, "before any flood");
    EXPECT_EQ(fixtures::WateredCount(b), 0);

    b.Flow();
    b.tiles[5][5] = 24;  // turned after the flood: the old water still shows
    const Board before = b;
    DrawTiles(target, b);
    DrawWater(target, b);
    EXPECT_TRUE(fixtures::SameBoard(b, before));
    ExpectCells([&](int x, int y) -> Uint32 {
        if (y != 5 || x < 3 || x > 5) return 0;
        return Wet(b.tiles[x][y]);
    }, "the earlier flood");
}

TEST_F(BoardDrawing, ABoardWithoutPlayAreaDrawsNothing)
{
    Board b;
    b.tiles[4][4] = 25;  // not in any play area
    DrawTiles(target, b);
    b.Flow();
    DrawWater(target, b);
    DrawArrows(target, b, 4, 3);
    ExpectCells([](int, int) -> Uint32 { return 0; }, "no play area");
}

TEST_F(BoardDrawing, ArrowsSurroundThePlayAreaButNotTheSourceLines)
{
    // Play area 3..5 x 3..5, source in the middle at (4, 4).
    Board b = BoardWith(3, 3, {{17, 14, 20}, {11, 26, 13}, {18, 12, 19}}, 4, 4);
    auto arrows = [](int x, int y, int cx, int cy) -> Uint32 {
        const bool hot = x == cx && y == cy;
        if (y == 2 && (x == 3 || x == 5)) return Arrow(ABOVE, hot);
        if (y == 6 && (x == 3 || x == 5)) return Arrow(BELOW, hot);
        if (x == 2 && (y == 3 || y == 5)) return Arrow(LEFT, hot);
        if (x == 6 && (y == 3 || y == 5)) return Arrow(RIGHT, hot);
        return 0;
    };
    // The cursor on each arrow, on a corner, inside the play area, and on the
    // source's own column above the play area.
    const int cursors[][2] = {{3, 2}, {5, 2}, {3, 6}, {5, 6}, {2, 3}, {2, 5}, {6, 3}, {6, 5},
                              {2, 2}, {6, 6}, {4, 4}, {4, 2}, {0, 0}};
    for (const auto &c : cursors) {
        SDL_FillRect(target, nullptr, kBackground);
        DrawArrows(target, b, c[0], c[1]);
        ExpectCells([&](int x, int y) { return arrows(x, y, c[0], c[1]); },
                    "cursor " + std::to_string(c[0]) + "," + std::to_string(c[1]));
    }
}

TEST_F(BoardDrawing, NoArrowsOnASideThatTouchesTheGridEdge)
{
    struct Case {
        const char *name;
        int minX, minY, maxX, maxY;
        bool above, below, left, right;
    } cases[] = {
        {"top row", 2, 0, 4, 1, false, true, true, true},
        {"left column", 0, 5, 1, 6, true, true, false, true},
        {"bottom row", 6, 8, 7, 9, true, false, true, true},
        {"right column", 8, 2, 9, 3, true, true, true, false},
        {"whole grid", 0, 0, 9, 9, false, false, false, false},
    };
    for (const Case &c : cases) {
        Board b;
        b.minX = c.minX, b.minY = c.minY, b.maxX = c.maxX, b.maxY = c.maxY;
        b.tiles[c.minX][c.minY] = 15;
        SDL_FillRect(target, nullptr, kBackground);
        DrawArrows(target, b, c.minX, c.minY - 1);
        ExpectCells([&](int x, int y) -> Uint32 {
            const bool inColumns = x >= c.minX && x <= c.maxX, inRows = y >= c.minY && y <= c.maxY;
            const bool hot = x == c.minX && y == c.minY - 1;
            if (c.above && inColumns && y == c.minY - 1) return Arrow(ABOVE, hot);
            if (c.below && inColumns && y == c.maxY + 1) return Arrow(BELOW, false);
            if (c.left && inRows && x == c.minX - 1) return Arrow(LEFT, false);
            if (c.right && inRows && x == c.maxX + 1) return Arrow(RIGHT, false);
            return 0;
        }, c.name);
    }
}

TEST_F(BoardDrawing, APlayScreenFrameLayersTilesWaterAndArrows)
{
    // A sliding level as the play screen draws it: tiles, water, arrows.
    Board b = BoardWith(4, 4, {{21, 6, 20}, {0, 0, 24}}, 5, 4);
    DrawTiles(target, b);
    b.Flow();
    DrawWater(target, b);
    DrawArrows(target, b, 7, 5);
    ExpectCells([&](int x, int y) -> Uint32 {
        if (x == 4 && y == 4) return Wet(21);
        if (x == 5 && y == 4) return Wet(6);
        if (x == 6 && y == 4) return Wet(20);
        if (x == 6 && y == 5) return Dry(24);  // a dead end facing away from the corner
        if (y == 3 && (x == 4 || x == 6)) return Arrow(ABOVE, false);
        if (y == 6 && (x == 4 || x == 6)) return Arrow(BELOW, false);
        if (x == 3 && y == 5) return Arrow(LEFT, false);
        if (x == 7 && y == 5) return Arrow(RIGHT, true);
        return 0;
    }, "frame");
}
