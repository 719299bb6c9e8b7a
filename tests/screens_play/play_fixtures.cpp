/*
 * Makes what the screen tests feed in and what they compare against. Maps of cells become level
 * files in the run directory, and once a test has loaded one, the board check and the composed
 * frames read the global GameBoard as it stands at that moment. The frames are drawn off screen
 * with the started game's Buffer format, images and font, so the game must be running before one
 * is composed.
 */
#include "play_fixtures.h"

#include <stdlib.h>

#include "screens/board_drawing.h"

namespace playtest {

std::string LevelFile(const Cells &cells)
{
    return harness::LevelText(cells);
}

const char *GameDir(int gameType)
{
    // Indexed directly by the game type, so the order must follow the GAME_ values and gameType
    // must be 0 to 2.
    static const char *const dirs[] = {"rotating", "sliding", "slidingrotating"};
    return dirs[gameType];
}

std::string LevelPath(int gameType, const char *set, int number)
{
    // For example, game type 0, "tutorial" and 1 give "levels/rotating/tutorial/level1.lev"; the
    // number is not padded.
    return std::string("levels/") + GameDir(gameType) + "/" + set + "/level" + std::to_string(number) + ".lev";
}

Cells RotatingLevel()
{
    return {{{3, 4}, END_RIGHT}, {{4, 4}, SOURCE_STRAIGHT_UP}, {{5, 4}, END_UP}};
}

Cells SolvedPlus()
{
    return {{{4, 3}, END_DOWN}, {{3, 4}, END_RIGHT}, {{4, 4}, SOURCE_CROSS}, {{5, 4}, END_LEFT}, {{4, 5}, END_UP}};
}

Cells SlidingLevel()
{
    Cells cells = SolvedPlus();
    // Without the erase the map would hold both the old and the moved arm, six tiles instead of
    // five.
    cells.erase({4, 3});
    cells[{3, 3}] = END_DOWN;
    return cells;
}

Cells SlideRotateLevel()
{
    Cells cells = SlidingLevel();
    // Replaces the left-pointing end (23) with 22, one turn short of solved.
    cells[{5, 4}] = END_UP;
    return cells;
}

bool BoardHolds(const Cells &cells)
{
    for (int y = 0; y < BOARD_SIZE; y++) {
        for (int x = 0; x < BOARD_SIZE; x++) {
            // A cell absent from the map must be 0 on the board, so a stray tile fails the check
            // just as a missing one does.
            auto it = cells.find({x, y});
            if (GameBoard->tiles[x][y] != (it == cells.end() ? 0 : it->second))
                return false;
        }
    }
    return true;
}

void WriteFlatSkin(harness::RunDir &dir, const std::string &name,
                   const std::vector<std::pair<std::string, Uint32>> &pictures, const std::string &color)
{
    // Drops every skin, so the one written here is the only one left.
    dir.Remove("skins");
    if (!color.empty())
        dir.Write("skins/" + name + "/color.txt", color);
    dir.Write("skins/" + name + "/readme.txt", "a test skin\n");
    for (const auto &picture : pictures) {
        // The tile sheets hold 4 x 7 cells; every other picture covers the screen.
        bool sheet = picture.first == "tubes.png" || picture.first == "tubesconnected.png";
        int w = sheet ? 4 * 24 : 320, h = sheet ? 7 * 24 : 240;
        // With these masks and no alpha, a picture's colour is plain 0xRRGGBB and can go to
        // SDL_FillRect unmapped.
        SDL_Surface *flat = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0xff00, 0xff, 0);
        SDL_FillRect(flat, nullptr, picture.second);
        // SDL_image recognises the picture by its content, whatever its name.
        SDL_SaveBMP(flat, (dir.path() + "/skins/" + name + "/" + picture.first).c_str());
        SDL_FreeSurface(flat);
    }
}

// ---------------------------------------------------------------------------

void GameTest::SetUp()
{
    dir.Remove("levels");
}

void GameTest::TearDown()
{
    // TearDown also runs after a failed start, when there is no game to stop.
    if (started)
        harness::StopGame();
}

void GameTest::WriteLevel(int gameType, const char *set, int number, const Cells &cells)
{
    dir.Write(LevelPath(gameType, set, number), LevelFile(cells));
}

void GameTest::Start()
{
    // A failure returns here, before `started` is set.
    ASSERT_TRUE(harness::StartGame());
    started = true;
    harness::ResetEvents();
    for (auto &perGame : Progress)
        for (int &p : perGame)
            p = 1;
    Choose(GAME_ROTATING, LEVEL_TUTORIAL, 1);
}

void GameTest::Choose(int gameType, int levelType, int levelNumber)
{
    GameType = gameType;
    LevelType = levelType;
    LevelNumber = levelNumber;
}

// ---------------------------------------------------------------------------

SDL_Surface *NewFrameSurface()
{
    // Sharing Buffer's depth and masks lets equal drawing give equal pixels. The caller frees the
    // surface.
    const SDL_PixelFormat *f = Buffer->format;
    return SDL_CreateRGBSurface(SDL_SWSURFACE, Buffer->w, Buffer->h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                f->Bmask, f->Amask);
}

static void DrawPanel(SDL_Surface *s, const std::string &text)
{
    DrawText(s, SmallFont, text.c_str(), (int)text.size(), PANEL_X * Scale, PANEL_Y * Scale, 0, TextColor);
}

harness::Frame ComposePlayFrame(const std::string &panel, int cursorX, int cursorY, bool arrows)
{
    SDL_Surface *s = NewFrameSurface();
    DrawPicture(s, ImgBack, 0, 0);
    DrawTiles(s, *GameBoard);
    // Works on the board in play, not a copy, and has to come before the water is drawn.
    GameBoard->Flow();
    DrawWater(s, *GameBoard);
    DrawPanel(s, panel);
    if (arrows)
        DrawArrows(s, *GameBoard, cursorX, cursorY);
    // Cell to pixels: with 24-pixel cells, cursor cell 4 starts at 96.
    DrawPicture(s, ImgCursor, cursorX * CELL_PIXELS, cursorY * CELL_PIXELS);
    harness::Frame frame = harness::ReadSurface(s);
    SDL_FreeSurface(s);
    return frame;
}

harness::Frame ComposeSelectFrame(const std::string &panel, bool arrows, int arrowX, int arrowY)
{
    SDL_Surface *s = NewFrameSurface();
    DrawPicture(s, ImgBack, 0, 0);
    DrawTiles(s, *GameBoard);
    GameBoard->Flow();
    DrawWater(s, *GameBoard);
    DrawPanel(s, panel);
    if (arrows)
        DrawArrows(s, *GameBoard, arrowX, arrowY);
    harness::Frame frame = harness::ReadSurface(s);
    SDL_FreeSurface(s);
    return frame;
}

harness::Frame ComposeBackWithText(const std::string &text)
{
    // Needs no level, as GameBoard is not touched.
    SDL_Surface *s = NewFrameSurface();
    DrawPicture(s, ImgBack, 0, 0);
    DrawPanel(s, text);
    harness::Frame frame = harness::ReadSurface(s);
    SDL_FreeSurface(s);
    return frame;
}

int DiffCount(const harness::Frame &a, const harness::Frame &b, int x0, int y0, int x1, int y1)
{
    // Frames of different sizes give -1, so a test expecting 0 fails too.
    if (a.width != b.width || a.height != b.height)
        return -1;
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
            n += a.At(x, y) != b.At(x, y);
    return n;
}

void KeepFrame(const harness::Frame &frame, const std::string &name)
{
    const char *folder = getenv("PLUMBIX_FRAME_DIR");
    // An empty variable counts as unset.
    if (folder && *folder)
        frame.SaveBMP(std::string(folder) + "/" + name + ".bmp");
}

}  // namespace playtest
