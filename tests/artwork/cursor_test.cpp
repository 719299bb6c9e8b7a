// The cursor hides nothing a player needs: a tile is read by where its tubes
// meet the cell's edges, so the cursor stays off the middle of every edge.
// Checked on the pictures of every skin, for every tile in every turn, dry
// and filled, and on the play screen itself while the tile under the cursor
// turns.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "display/display.h"
#include "app/game.h"
#include "app/level_files.h"
#include "app/state.h"
#include "assets/images.h"
#include "harness/harness.h"
#include "platform/buttons.h"
#include "puzzle/board.h"
#include "screens/board_drawing.h"
#include "screens/screens.h"

namespace fs = std::filesystem;

namespace {

const int kCell = 24;
const std::string kRunDir = PLUMBIX_RUN_DIR;

// A picture read as 0xRRGGBB pixels; magenta is the transparent colour.
const Uint32 kKey = 0xff00ff;
struct Pixels {
    int w = 0, h = 0;
    std::vector<Uint32> rgb;
    Uint32 At(int x, int y) const { return rgb[(size_t)y * w + x]; }
};

bool Load(const std::string &path, Pixels *out)
{
    SDL_Surface *loaded = IMG_Load(path.c_str());
    if (!loaded)
        return false;
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0xff0000, 0xff00, 0xff, 0);
    SDL_BlitSurface(loaded, nullptr, s, nullptr);
    SDL_FreeSurface(loaded);
    out->w = s->w;
    out->h = s->h;
    out->rgb.resize((size_t)s->w * s->h);
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            out->rgb[(size_t)y * s->w + x] = ((const Uint32 *)((const Uint8 *)s->pixels + y * s->pitch))[x] & 0xffffff;
    SDL_FreeSurface(s);
    return true;
}

// One cell as the play screen composes it: a background colour, the tile of
// sheet cell `tile` over it, the cursor over that when asked.
struct CellPicture {
    Uint32 px[kCell][kCell];
};
CellPicture Compose(const Pixels &sheet, int tile, const Pixels *cursor)
{
    CellPicture c;
    int x0 = ((tile - 1) % 4) * kCell, y0 = ((tile - 1) / 4) * kCell;
    for (int y = 0; y < kCell; y++)
        for (int x = 0; x < kCell; x++) {
            Uint32 p = sheet.At(x0 + x, y0 + y);
            c.px[y][x] = p == kKey ? 0x151e36 : p;
            if (cursor && cursor->At(x, y) != kKey)
                c.px[y][x] = cursor->At(x, y);
        }
    return c;
}

// The four edges of a cell, walked from one corner to the other: the pixel
// `along` the edge at depth `in` from it.
struct Edge {
    const char *name;
    unsigned char TileType::*open;
    void (*at)(int along, int in, int *x, int *y);
};
const Edge kEdges[] = {
    {"up", &TileType::up, [](int a, int i, int *x, int *y) { *x = a, *y = i; }},
    {"left", &TileType::left, [](int a, int i, int *x, int *y) { *x = i, *y = a; }},
    {"down", &TileType::down, [](int a, int i, int *x, int *y) { *x = a, *y = kCell - 1 - i; }},
    {"right", &TileType::right, [](int a, int i, int *x, int *y) { *x = kCell - 1 - i, *y = a; }},
};
const int kDepth = 3;  // how far into the cell a tube end is looked at

// Where the tube ends of a sheet lie along an edge: from the first to the
// last pixel that any tile's tube covers on the outermost row of an open
// edge. Its two outermost pixels are the coupling ring's outline.
void TubeEndSpan(const Pixels &sheet, int *first, int *last)
{
    Board board;
    *first = kCell, *last = -1;
    for (int t = 1; t <= 26; t++) {
        int x0 = ((t - 1) % 4) * kCell, y0 = ((t - 1) / 4) * kCell;
        for (const Edge &e : kEdges) {
            if (!(board.tileTypes[t].*e.open))
                continue;
            for (int a = 0; a < kCell; a++) {
                int x, y;
                e.at(a, 0, &x, &y);
                if (sheet.At(x0 + x, y0 + y) != kKey) {
                    *first = std::min(*first, a);
                    *last = std::max(*last, a);
                }
            }
        }
    }
}

// Folders whose cursor is drawn over tube sheets: the default set, and each
// skin that brings a cursor of its own (over its own sheets where it has
// them, else the default ones).
struct Look {
    std::string name, cursor, dry, wet;
};
std::vector<Look> Looks()
{
    const std::string graphics = kRunDir + "/graphics/";
    std::vector<Look> looks = {{"default", graphics + "cursor.png", graphics + "tubes.png",
                                graphics + "tubesconnected.png"}};
    for (const auto &e : fs::directory_iterator(kRunDir + "/skins")) {
        std::string d = e.path().string() + "/";
        if (!fs::exists(d + "cursor.png"))
            continue;
        auto own = [&](const char *file) { return fs::exists(d + file) ? d + file : graphics + file; };
        looks.push_back({e.path().filename().string(), d + "cursor.png", own("tubes.png"), own("tubesconnected.png")});
    }
    return looks;
}

TEST(Cursor, LeavesTheTubeEndsOfEveryTileInEveryTurnInView)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    Board board;
    std::vector<Look> looks = Looks();
    ASSERT_GE(looks.size(), 3u) << "the default set and the skins with a cursor";
    for (const Look &look : looks) {
        SCOPED_TRACE(look.name);
        Pixels cursor;
        ASSERT_TRUE(Load(look.cursor, &cursor)) << look.cursor;
        ASSERT_EQ(cursor.w, kCell);
        ASSERT_EQ(cursor.h, kCell);
        for (const std::string &sheetFile : {look.dry, look.wet}) {
            Pixels sheet;
            ASSERT_TRUE(Load(sheetFile, &sheet)) << sheetFile;
            int first, last;
            TubeEndSpan(sheet, &first, &last);
            ASSERT_LT(first, last) << sheetFile << ": no tube reaches an edge";
            for (int t = 1; t <= 26; t++) {
                CellPicture bare = Compose(sheet, t, nullptr), under = Compose(sheet, t, &cursor);
                CellPicture empty = Compose(sheet, 28, nullptr);  // an unused sheet cell: nothing on it
                for (const Edge &e : kEdges) {
                    // inside the ring's outline the tube end looks the same
                    // with the cursor over it as without
                    int covered = 0;
                    for (int a = first + 1; a < last; a++)
                        for (int in = 0; in < kDepth; in++) {
                            int x, y;
                            e.at(a, in, &x, &y);
                            covered += bare.px[y][x] != under.px[y][x];
                        }
                    EXPECT_EQ(covered, 0) << sheetFile << " tile " << t << ": the cursor covers " << covered
                                          << " pixels of the " << e.name << " edge's middle";
                    // and under the cursor the edge still tells open from closed
                    int x, y;
                    e.at(kCell / 2, 1, &x, &y);
                    bool showsTube = under.px[y][x] != empty.px[y][x];
                    EXPECT_EQ(showsTube, bool(board.tileTypes[t].*e.open))
                        << sheetFile << " tile " << t << " " << e.name << " edge";
                }
            }
        }
        // The cursor is there to be seen: something in each corner, the
        // middle of the cell left to the tile.
        for (int corner = 0; corner < 4; corner++) {
            int cx = corner % 2 ? kCell - 6 : 0, cy = corner / 2 ? kCell - 6 : 0, drawn = 0;
            for (int y = cy; y < cy + 6; y++)
                for (int x = cx; x < cx + 6; x++)
                    drawn += cursor.At(x, y) != kKey;
            EXPECT_GE(drawn, 8) << look.cursor << " corner " << corner;
        }
        for (int y = 6; y < kCell - 6; y++)
            for (int x = 6; x < kCell - 6; x++)
                ASSERT_EQ(cursor.At(x, y), kKey) << look.cursor << " covers the cell's middle at " << x << "," << y;
    }
    SDL_Quit();
}

// ---- on the play screen ------------------------------------------------------

class CursorOnThePlayScreen : public ::testing::Test {
protected:
    harness::RunDir dir;
    bool started = false;
    void TearDown() override
    {
        if (started)
            harness::StopGame();
    }
};

// Board as it would look without the cursor, read back like a frame.
harness::Frame BoardWithoutCursor()
{
    SDL_Surface *s = SDL_DisplayFormat(Buffer);
    SDL_BlitSurface(ImgBack, nullptr, s, nullptr);
    DrawTiles(s, *GameBoard);
    GameBoard->Flow();
    DrawWater(s, *GameBoard);
    SDL_Surface *saved = SDL_DisplayFormat(Buffer);
    SDL_BlitSurface(s, nullptr, Buffer, nullptr);
    harness::Frame f = harness::CaptureBuffer();
    SDL_BlitSurface(saved, nullptr, Buffer, nullptr);
    SDL_FreeSurface(saved);
    SDL_FreeSurface(s);
    return f;
}

TEST_F(CursorOnThePlayScreen, TurnedSourceCornerShowsItsOpeningsUnderTheCursor)
{
    // A source corner at (4, 4) opening up and right, a dead end to its
    // right: no turn solves it, so the screen runs on while it turns.
    std::string level;
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++)
            level += x == 4 && y == 4 ? "8," : x == 5 && y == 4 ? "23," : "0,";
        level += "\n";
    }
    dir.Remove("levels");
    dir.Write("levels/rotating/tutorial/level1.lev", level);
    ASSERT_TRUE(harness::StartGame());
    started = true;
    GameType = GAME_ROTATING;
    LevelType = LEVEL_TUTORIAL;
    LevelNumber = 1;
    ASSERT_TRUE(LoadLevelFile(GAME_ROTATING, LEVEL_TUTORIAL, 1, GameBoard));

    // the cursor starts on the source; once the screen has faded in, one
    // clockwise turn a frame, a whole turn round
    const int faded = 15, turns = 4;
    for (int i = 0; i < turns; i++)
        harness::At(faded + i, harness::ButtonPress(BUTTON_B));
    std::vector<int> tiles;
    std::vector<harness::Frame> without;
    harness::OnFrame([&](int frame) {
        if (frame >= faded - 1) {
            tiles.push_back(GameBoard->tiles[4][4]);
            without.push_back(BoardWithoutCursor());
        }
    });
    harness::RunResult r = harness::RunScreen(PlayScreen, STATE_GAME, faded + turns, true);
    harness::OnFrame(nullptr);
    ASSERT_EQ((int)r.captured.size(), faded + turns);
    ASSERT_EQ((int)tiles.size(), turns + 1);
    EXPECT_EQ(tiles.front(), 8);
    EXPECT_EQ(tiles.back(), 8) << "four clockwise turns bring the corner round";

    const int x0 = 4 * kCell, y0 = 4 * kCell;
    for (int i = 0; i <= turns; i++) {
        const harness::Frame &shown = r.captured[faded - 1 + i];
        const harness::Frame &plain = without[i];
        const TileType &open = GameBoard->tileTypes[tiles[i]];
        SCOPED_TRACE("tile " + std::to_string(tiles[i]));
        // only the cell's corners differ from the board without the cursor
        int outsideCorners = 0, inCorners = 0;
        for (int y = 0; y < kCell; y++)
            for (int x = 0; x < kCell; x++) {
                bool corner = (x < 6 || x >= kCell - 6) && (y < 6 || y >= kCell - 6);
                bool differs = shown.At(x0 + x, y0 + y) != plain.At(x0 + x, y0 + y);
                (corner ? inCorners : outsideCorners) += differs;
            }
        EXPECT_EQ(outsideCorners, 0);
        EXPECT_GT(inCorners, 20) << "the cursor is not drawn";
        // each edge's middle shows a tube end exactly where the tile opens:
        // it differs from the bare board background there
        const struct {
            int x, y;
            bool open;
        } middles[] = {{12, 1, bool(open.up)}, {1, 12, bool(open.left)}, {12, 22, bool(open.down)},
                       {22, 12, bool(open.right)}};
        harness::Frame back;
        {
            SDL_Surface *saved = SDL_DisplayFormat(Buffer);
            SDL_BlitSurface(ImgBack, nullptr, Buffer, nullptr);
            back = harness::CaptureBuffer();
            SDL_BlitSurface(saved, nullptr, Buffer, nullptr);
            SDL_FreeSurface(saved);
        }
        for (const auto &m : middles)
            EXPECT_EQ(shown.At(x0 + m.x, y0 + m.y) != back.At(x0 + m.x, y0 + m.y), m.open)
                << "edge middle " << m.x << "," << m.y;
    }
}

}  // namespace
