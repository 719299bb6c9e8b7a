// Which water tiles hide their dry tile, measured as each skin's pictures
// load: in the game's own pictures and every shipped skin all of them do;
// a player's skin with a see-through hole in a water tile has that one
// drawn over its dry tile again.
#include <gtest/gtest.h>
#include <SDL.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

#include "assets/images.h"
#include "assets/sheet_cover.h"
#include "display/display.h"
#include "harness/harness.h"
#include "puzzle/board.h"
#include "started_game.h"

namespace {

class SheetCover : public StartedGame {
protected:
    // The tiles (1..26) whose water does not hide the dry tile, as text.
    static std::string Uncovered()
    {
        std::string list;
        for (int t = 1; t <= 26; t++) {
            const TileFacts &tile = TileOf(t);
            if (tile.sheetColumn >= 0 && !WetCoversDry(tile.sheetColumn, tile.sheetRow))
                list += std::to_string(t) + " ";
        }
        return list;
    }
};

}  // namespace

TEST_F(SheetCover, EveryShippedSkinsWaterHidesItsDryTiles)
{
    ASSERT_NE(nullptr, ImgTubes);
    EXPECT_EQ("", Uncovered()) << "default pictures";
    ASSERT_GT(SkinCount, 0);
    for (int i = 0; i < SkinCount; i++) {
        memcpy(SkinName, SkinList[i], sizeof SkinName);
        ASSERT_TRUE(LoadImages()) << SkinName;
        EXPECT_EQ("", Uncovered()) << SkinName;
    }
}

TEST_F(SheetCover, APlayersSkinWithAHoleInItsWaterShowsTheDryTileThere)
{
    // The game's water sheet with a magenta (see-through) hole in tile 6's
    // cell (column 1, row 1), where the dry straight tube is drawn.
    const TileFacts &six = TileOf(6);
    SDL_Surface *copy = SDL_CreateRGBSurface(SDL_SWSURFACE, ImgTubesConnected->w, ImgTubesConnected->h, 24,
                                             0xff0000, 0x00ff00, 0x0000ff, 0);
    ASSERT_NE(nullptr, copy);
    SDL_SetColorKey(ImgTubesConnected, 0, 0);
    SDL_BlitSurface(ImgTubesConnected, nullptr, copy, nullptr);
    SDL_Rect hole = {(Sint16)(six.sheetColumn * 24 + 10), (Sint16)(six.sheetRow * 24 + 10), 4, 4};
    SDL_FillRect(copy, &hole, SDL_MapRGB(copy->format, 255, 0, 255));
    run.MakeReal("skins");
    mkdir((run.path() + "/skins/holes").c_str(), 0755);
    // SDL_image tells the file's kind by its bytes, not its name.
    ASSERT_EQ(0, SDL_SaveBMP(copy, (run.path() + "/skins/holes/tubesconnected.png").c_str()));
    SDL_FreeSurface(copy);

    snprintf(SkinName, sizeof SkinName, "holes");
    ASSERT_TRUE(LoadImages());
    EXPECT_EQ("6 ", Uncovered());
    // Back to the game's own pictures: covered again.
    SkinName[0] = 0;
    ASSERT_TRUE(LoadImages());
    EXPECT_EQ("", Uncovered());
    // No sheets, nothing covers.
    ReleaseImages();
    EXPECT_FALSE(WetCoversDry(0, 0));
}
