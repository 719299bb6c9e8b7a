// Sheet cells copied run by run must give SDL's own colour-keyed copy, byte
// for byte: every cell of every sheet the board draws from, in the game's
// pictures and every shipped skin, and every case the run copy hands back
// to SDL (a cell reaching past the target, another pixel format, a blended
// sheet, a key changed after the runs were found...).
#include <gtest/gtest.h>
#include <SDL.h>
#include <string.h>

#include <string>

#include "assets/images.h"
#include "assets/keyed_cells.h"
#include "display/display.h"
#include "harness/harness.h"
#include "started_game.h"

namespace {

using KeyedCells = StartedGame;

// A target in the sheets' own format (or 32-bit when asked), every pixel a
// different value, so a pixel written that should not be shows.
SDL_Surface *PatternedTarget(int width, int height, bool trueColour = false)
{
    SDL_Surface *made = trueColour ? SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xff0000, 0xff00, 0xff, 0)
                                   : SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, ImgTubes->format->BitsPerPixel,
                                                          ImgTubes->format->Rmask, ImgTubes->format->Gmask,
                                                          ImgTubes->format->Bmask, 0);
    if (!made)
        return nullptr;
    SDL_LockSurface(made);
    for (int y = 0; y < height; y++) {
        Uint8 *row = (Uint8 *)made->pixels + y * made->pitch;
        for (int x = 0; x < width * made->format->BytesPerPixel; x++)
            row[x] = (Uint8)(x * 7 + y * 13 + 1);
    }
    SDL_UnlockSurface(made);
    return made;
}

// Byte for byte over the pictures' rows (not the padding).
bool SameBytes(SDL_Surface *a, SDL_Surface *b)
{
    if (a->w != b->w || a->h != b->h || a->pitch != b->pitch)
        return false;
    for (int y = 0; y < a->h; y++)
        if (memcmp((Uint8 *)a->pixels + y * a->pitch, (Uint8 *)b->pixels + y * b->pitch,
                   (size_t)a->w * a->format->BytesPerPixel) != 0)
            return false;
    return true;
}

// Copies the cell both ways onto two equal targets; true when they agree.
bool CopiesAsSdlDoes(SDL_Surface *sheet, SDL_Rect from, int x, int y, bool trueColour = false,
                     const SDL_Rect *clip = nullptr)
{
    SDL_Surface *ours = PatternedTarget(60, 50, trueColour);
    SDL_Surface *sdls = PatternedTarget(60, 50, trueColour);
    if (clip) {
        SDL_SetClipRect(ours, clip);
        SDL_SetClipRect(sdls, clip);
    }
    BlitKeyedCell(sheet, from, ours, x, y);
    SDL_Rect to = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(sheet, &from, sdls, &to);
    const bool same = SameBytes(ours, sdls);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
    return same;
}

// A copy of the water sheet, keyed as the game keys it, for a test to change.
SDL_Surface *WaterSheetCopy()
{
    SDL_Surface *copy = SDL_ConvertSurface(ImgTubesConnected, ImgTubesConnected->format, SDL_SWSURFACE);
    if (copy)
        SDL_SetColorKey(copy, SDL_SRCCOLORKEY, ImgTubesConnected->format->colorkey);
    return copy;
}

}  // namespace

TEST_F(KeyedCells, EveryCellOfTheBoardsSheetsInEverySkinCopiesAsSdlDoes)
{
    for (int skin = -1; skin < SkinCount; skin++) {
        if (skin < 0)
            SkinName[0] = 0;
        else
            memcpy(SkinName, SkinList[skin], sizeof SkinName);
        ASSERT_TRUE(LoadImages()) << SkinName;
        struct {
            const char *name;
            SDL_Surface *sheet;
        } sheets[] = {{"tubes", ImgTubes}, {"tubesconnected", ImgTubesConnected}, {"arrows", ImgArrows}};
        for (const auto &sheet : sheets) {
            ASSERT_NE(nullptr, sheet.sheet) << sheet.name;
            for (int top = 0; top + TileHeight <= sheet.sheet->h; top += TileHeight)
                for (int left = 0; left + TileWidth <= sheet.sheet->w; left += TileWidth) {
                    const SDL_Rect from = {(Sint16)left, (Sint16)top, (Uint16)TileWidth, (Uint16)TileHeight};
                    // Twice: the first copy finds the sheet's runs, the second uses them.
                    for (int pass = 0; pass < 2; pass++)
                        ASSERT_TRUE(CopiesAsSdlDoes(sheet.sheet, from, 7, 5))
                            << "skin '" << SkinName << "' " << sheet.name << " cell at " << left << "," << top;
                }
        }
    }
}

TEST_F(KeyedCells, WhatRunsCannotCopyExactlyIsLeftToSdl)
{
    const SDL_Rect cell = {(Sint16)TileWidth, (Sint16)TileHeight, (Uint16)TileWidth, (Uint16)TileHeight};
    const SDL_Rect clip = {10, 8, 20, 30};
    struct Case {
        const char *what;
        void (*change)(SDL_Surface *sheet);  // done to the sheet after a first copy
        SDL_Rect from;
        int x, y;
        bool trueColour;
        const SDL_Rect *clip;
    } cases[] = {
        {"a cell reaching past the right edge", nullptr, cell, 60 - TileWidth / 2, 5, false, nullptr},
        {"a cell reaching past the bottom", nullptr, cell, 7, 50 - TileHeight / 2, false, nullptr},
        {"a cell starting left of the target", nullptr, cell, -5, 5, false, nullptr},
        {"a target clipped inside the cell", nullptr, cell, 7, 5, false, &clip},
        {"a 32-bit target", nullptr, cell, 7, 5, true, nullptr},
        {"a rectangle that is not a whole cell", nullptr, {5, 3, (Uint16)TileWidth, (Uint16)TileHeight}, 7, 5, false,
         nullptr},
        {"a sheet blended after its first copy",
         [](SDL_Surface *s) { SDL_SetAlpha(s, SDL_SRCALPHA, 128); }, cell, 7, 5, false, nullptr},
        {"a sheet run-length keyed after its first copy",
         [](SDL_Surface *s) { SDL_SetColorKey(s, SDL_SRCCOLORKEY | SDL_RLEACCEL, s->format->colorkey); }, cell, 7,
         5, false, nullptr},
        {"a sheet keyed on another colour after its first copy",
         [](SDL_Surface *s) {
             // The colour of a drawn pixel of the cell becomes the key: its
             // runs are not the ones found first.
             SDL_LockSurface(s);
             const Uint8 *p = (const Uint8 *)s->pixels + (TileHeight + TileHeight / 2) * s->pitch +
                              (TileWidth + TileWidth / 2) * s->format->BytesPerPixel;
             Uint32 colour = 0;
             memcpy(&colour, p, s->format->BytesPerPixel);
             SDL_UnlockSurface(s);
             SDL_SetColorKey(s, SDL_SRCCOLORKEY, colour);
         },
         cell, 7, 5, false, nullptr},
        {"a sheet no longer keyed", [](SDL_Surface *s) { SDL_SetColorKey(s, 0, 0); }, cell, 7, 5, false, nullptr},
    };
    for (const Case &c : cases) {
        SDL_Surface *sheet = WaterSheetCopy();
        ASSERT_NE(nullptr, sheet);
        ASSERT_TRUE(CopiesAsSdlDoes(sheet, cell, 7, 5)) << c.what << ": the first copy";
        if (c.change)
            c.change(sheet);
        EXPECT_TRUE(CopiesAsSdlDoes(sheet, c.from, c.x, c.y, c.trueColour, c.clip)) << c.what;
        SDL_FreeSurface(sheet);
        ForgetKeyedCells();
    }
}

TEST_F(KeyedCells, NothingToCopyFromOrToDrawsNothing)
{
    SDL_Surface *target = PatternedTarget(60, 50);
    SDL_Surface *untouched = PatternedTarget(60, 50);
    const SDL_Rect cell = {0, 0, (Uint16)TileWidth, (Uint16)TileHeight};
    BlitKeyedCell(nullptr, cell, target, 7, 5);
    BlitKeyedCell(ImgTubes, cell, nullptr, 7, 5);
    EXPECT_TRUE(SameBytes(target, untouched));
    SDL_FreeSurface(target);
    SDL_FreeSurface(untouched);
}
