// Loading the picture set: the skin's files first, "./graphics/" for the rest,
// each prepared for the display once.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "display/display.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/picture_table.h"
#include "assets/sdl_spy.h"
#include "harness/captured_stream.h"
#include "harness/fake_art.h"
#include "harness/harness.h"
#include "puzzle/game_types.h"

using fakeart::AllPictures;
using fakeart::ColourOf;
using fakeart::PICTURE_COUNT;
using fakeart::PixelIs;

namespace {

// Gives a test a started game whose run directory holds generated pictures in "graphics" and no
// "skins" folder. Pictures are written in a colour made from their table index and a variant, 0
// for the default set and 1 for a skin's, so one pixel tells which file a surface came from.
class PictureSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakeart::WriteGraphics(run);
        run.Remove("skins");
        started = harness::StartGame();
        ASSERT_TRUE(started);
        // Drops whatever the spy recorded during startup. Tests that compare LoadedPaths[i] with
        // AllPictures[i] need the list to begin at their own first LoadImages().
        spy::Clear();
    }
    void TearDown() override
    {
        // Scale and SkinName are globals that outlive the fixture, so a value left here would
        // change what the next test loads.
        Scale = 1;
        SkinName[0] = 0;
        // gtest runs TearDown() even after a failed ASSERT in SetUp(), so the flag keeps a game
        // that did not start from being stopped.
        if (started)
            harness::StopGame();
    }
    // Changes the name alone; the pictures and TextColor follow at the next LoadImages(). A name
    // too long for the buffer is cut and still terminated.
    static void UseSkin(const char *name) { snprintf(SkinName, sizeof SkinName, "%s", name); }
    void WriteSkinPicture(const std::string &skin, int index)
    {
        // Variant 1 differs from the default set's variant 0, so a test can tell the skin's
        // picture from the one it replaces.
        fakeart::WritePicture(run.path() + "/skins/" + skin + "/" + AllPictures[index].file, ColourOf(index, 1));
    }
    static int IndexOf(const char *file)
    {
        for (int i = 0; i < PICTURE_COUNT; i++) {
            if (std::string(AllPictures[i].file) == file)
                return i;
        }
        // Callers use the result as an index into AllPictures without a check, so the name they
        // pass must be in the table.
        return -1;
    }

    harness::RunDir run;
    bool started = false;
};

// The congratulations find a finished set's picture by the file its level
// type names: every name is one of the picture set's files.
TEST(PictureTable, EveryFinishedSetNamesOneOfItsPictures)
{
    for (int l = 0; l < LEVEL_TYPE_COUNT; l++) {
        // Null marks a level type without a finished picture, which is allowed and skipped.
        const char *file = LevelTypeOf(l)->finishedPicture;
        if (!file)
            continue;
        const auto it = std::find_if(std::begin(PICTURE_FILES), std::end(PICTURE_FILES),
                                     [&](const PictureFile &p) { return strcmp(p.file, file) == 0; });
        EXPECT_NE(std::end(PICTURE_FILES), it) << LevelTypeOf(l)->shownName << ": " << file;
    }
}

// The tests take the 54 files from the game's own table; this holds the table
// to what the picture set is: each file and each global once, and the
// treatments of the menus, sheets, backgrounds, pages and letters.
TEST(PictureTable, HoldsEachPictureOnceWithItsTreatment)
{
    // Sets drop duplicates, so a file or global listed twice shows as a size below 54.
    std::set<std::string> files;
    std::set<SDL_Surface **> images;
    // Indexed by treatment, which relies on ALPHA_SCALE_FIRST being the highest value in use. The
    // expected counts add up to the whole table: 24 + 4 + 2 + 7 + 17 = 54.
    int counts[ALPHA_SCALE_FIRST + 1] = {};
    for (const PictureFile &picture : PICTURE_FILES) {
        files.insert(picture.file);
        images.insert(picture.image);
        counts[picture.treatment]++;
    }
    EXPECT_EQ(54u, files.size());
    EXPECT_EQ(54u, images.size());
    // Two fixed positions guard the order of the table, which is also the load order the other
    // tests rely on.
    EXPECT_STREQ("cursor.png", PICTURE_FILES[0].file);
    EXPECT_STREQ("customlevels.png", PICTURE_FILES[48].file);
    EXPECT_EQ(24, counts[KEYED_RLE]);
    EXPECT_EQ(4, counts[KEYED]);
    EXPECT_EQ(2, counts[OPAQUE]);
    EXPECT_EQ(7, counts[ALPHA]);
    EXPECT_EQ(17, counts[ALPHA_SCALE_FIRST]);
    // Ties particular globals to their file and treatment. Two rows with their globals swapped
    // would still pass the counts above, but fail here.
    const struct {
        SDL_Surface **image;
        const char *file;
        PictureTreatment treatment;
    } anchors[] = {
        {&ImgCursor, "cursor.png", KEYED_RLE},         {&ImgTubes, "tubes.png", KEYED},
        {&ImgTubesConnected, "tubesconnected.png", KEYED}, {&ImgBack, "back.png", OPAQUE},
        {&ImgTitleScreen, "titlescreen.png", OPAQUE},  {&ImgIntro1, "intro1.png", ALPHA},
        {&ImgL1, "l1.png", ALPHA_SCALE_FIRST},          {&ImgCongratulations, "congratulations.png", ALPHA_SCALE_FIRST},
        // A touch screen's pictures are prepared as the ones they stand in for.
        {&ImgIntro1Touch, "intro1touch.png", ALPHA},   {&ImgSelectTouch, "selecttouch.png", KEYED_RLE},
        {&ImgSelect2Touch, "select2touch.png", KEYED_RLE},
    };
    for (const auto &a : anchors) {
        const auto it = std::find_if(std::begin(PICTURE_FILES), std::end(PICTURE_FILES),
                                     [&](const PictureFile &p) { return p.image == a.image; });
        ASSERT_NE(std::end(PICTURE_FILES), it) << a.file;
        EXPECT_STREQ(a.file, it->file);
        EXPECT_EQ(a.treatment, it->treatment) << a.file;
    }
}

TEST_F(PictureSetTest, DefaultSkinLoadsEveryPictureFromGraphicsInOrder)
{
    ASSERT_TRUE(LoadImages());
    EXPECT_STREQ("", MissingImage);
    // Stops the test before LoadedPaths is indexed out of range. Equal sizes also mean one
    // IMG_Load call per picture, with no extra attempts.
    ASSERT_EQ((size_t)PICTURE_COUNT, spy::LoadedPaths.size());
    for (int i = 0; i < PICTURE_COUNT; i++) {
        SCOPED_TRACE(AllPictures[i].file);
        EXPECT_EQ(std::string("./graphics/") + AllPictures[i].file, spy::LoadedPaths[i]);
        SDL_Surface *image = *AllPictures[i].image;
        ASSERT_NE(nullptr, image);
        EXPECT_EQ(fakeart::W, image->w);
        EXPECT_EQ(fakeart::H, image->h);
        // Pixel (2, 1) carries the picture's own solid colour. The treatment test reads the
        // special ones: (0, 0) is magenta in keyed pictures and (1, 0) is half transparent in
        // alpha pictures.
        EXPECT_TRUE(PixelIs(image, 2, 1, ColourOf(i, 0)));
    }
    EXPECT_EQ(255, TextColor.r);
    EXPECT_EQ(255, TextColor.g);
    EXPECT_EQ(255, TextColor.b);
}

TEST_F(PictureSetTest, SkinWithOnlyTubesChangesTubesAndTextColour)
{
    const int tubes = IndexOf("tubes.png");
    WriteSkinPicture("tubesonly", tubes);
    run.Write("skins/tubesonly/color.txt", "R=300\nG=20\nB=30\n");
    UseSkin("tubesonly");

    ASSERT_TRUE(LoadImages());
    for (int i = 0; i < PICTURE_COUNT; i++) {
        SCOPED_TRACE(AllPictures[i].file);
        ASSERT_NE(nullptr, *AllPictures[i].image);
        EXPECT_TRUE(PixelIs(*AllPictures[i].image, 2, 1, ColourOf(i, i == tubes ? 1 : 0)));
        const std::string expected = (i == tubes ? "./skins/tubesonly/" : "./graphics/") + std::string(AllPictures[i].file);
        // The match by index also shows that files the skin lacks are not passed to IMG_Load: one
        // failed attempt would shift all later paths by one.
        EXPECT_EQ(expected, spy::LoadedPaths[i]);
    }
    EXPECT_EQ(44, TextColor.r);  // 300 keeps its low 8 bits
    EXPECT_EQ(20, TextColor.g);
    EXPECT_EQ(30, TextColor.b);

    // Back to the default skin: default tubes, white text again.
    UseSkin("");
    ASSERT_TRUE(LoadImages());
    EXPECT_TRUE(PixelIs(ImgTubes, 2, 1, ColourOf(tubes, 0)));
    // The previous load left 44, 20, 30, so white here proves that LoadImages() resets the colour
    // when the skin has no colour file.
    EXPECT_EQ(255, TextColor.r);
    EXPECT_EQ(255, TextColor.g);
    EXPECT_EQ(255, TextColor.b);
}

TEST_F(PictureSetTest, ColourFileReadsWhatItHolds)
{
    // Values go in as written and come out as 8 bits: -1 becomes 255, 256 becomes 0 and 511 (256 +
    // 255) becomes 255. Reading ends at the first part that does not match, and the components not
    // reached stay white.
    struct Case {
        const char *content;
        int r, g, b;
    } cases[] = {
        {"R=10\nG=20\nB=30\n", 10, 20, 30},
        {"R=12\n", 12, 255, 255},  // a short file keeps white for the rest
        {"R=1\nG=2\n", 1, 2, 255},
        {"", 255, 255, 255},
        {"not a colour\n", 255, 255, 255},
        {"R=1 G=2\n\n B=3", 1, 2, 3},  // any white space between the lines
        {"R=-1\nG=256\nB=511\n", 255, 0, 255},
    };
    UseSkin("coloured");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        run.Write("skins/coloured/color.txt", c.content);
        // Starts from black, so an expected 255 must have been written by LoadImages() and cannot
        // be left from the case before.
        TextColor = {0, 0, 0, 0};
        LoadImages();
        EXPECT_EQ(c.r, TextColor.r);
        EXPECT_EQ(c.g, TextColor.g);
        EXPECT_EQ(c.b, TextColor.b);
    }
    // The skin stays selected while its colour file goes away. The last case left green at 0, so
    // green at 255 shows that the old colour was not kept.
    run.Remove("skins/coloured/color.txt");
    LoadImages();
    EXPECT_EQ(255, TextColor.r);
    EXPECT_EQ(255, TextColor.g);
    EXPECT_EQ(255, TextColor.b);
}

TEST_F(PictureSetTest, DamagedSkinPictureFallsBackToDefault)
{
    run.Write("skins/broken/cursor.png", "this is not a picture");
    // mkdir() makes just the last folder of the path, so the write above has to come first to
    // create "skins/broken". An existence check passes for this entry, so the fallback must also
    // happen when decoding fails.
    mkdir((run.path() + "/skins/broken/back.png").c_str(), 0755);  // opens, but is no picture
    UseSkin("broken");
    ASSERT_TRUE(LoadImages());
    ASSERT_NE(nullptr, ImgCursor);
    EXPECT_TRUE(PixelIs(ImgCursor, 2, 1, ColourOf(IndexOf("cursor.png"), 0)));
    ASSERT_NE(nullptr, ImgBack);
    EXPECT_TRUE(PixelIs(ImgBack, 2, 1, ColourOf(IndexOf("back.png"), 0)));
}

TEST_F(PictureSetTest, FileExistsWhenItOpens)
{
    run.Write("present.txt", "x");
    EXPECT_TRUE(FileExists("./present.txt"));
    EXPECT_TRUE(FileExists("./graphics/cursor.png"));
    EXPECT_FALSE(FileExists("./absent.txt"));
    // This is the path an empty skin name produces; it must not count as found when the default
    // skin is in use.
    EXPECT_FALSE(FileExists("./skins//cursor.png"));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(PictureSetTest, PictureMissingEverywhereIsNamedAndTheRestStillLoad)
{
    run.Remove("graphics/back.png");
    run.Remove("graphics/l1.png");
    EXPECT_FALSE(LoadImages());
    // "back.png" comes before "l1.png" in the table, so a later failure must not overwrite the
    // first name.
    EXPECT_STREQ("back.png", MissingImage);  // the first missing one in load order
    EXPECT_EQ(nullptr, ImgBack);
    EXPECT_EQ(nullptr, ImgL1);
    for (int i = 0; i < PICTURE_COUNT; i++) {
        // Compares the addresses of the globals, not the surfaces, so the two missing pictures are
        // skipped whatever their pointers hold.
        if (AllPictures[i].image != &ImgBack && AllPictures[i].image != &ImgL1) {
            EXPECT_NE(nullptr, *AllPictures[i].image) << AllPictures[i].file;
        }
    }

    // A skin that has both files makes the set complete again.
    WriteSkinPicture("patch", IndexOf("back.png"));
    WriteSkinPicture("patch", IndexOf("l1.png"));
    UseSkin("patch");
    EXPECT_TRUE(LoadImages());
    // A complete load clears the name left by the failed one. "graphics" still lacks both files,
    // so the skin's copies alone complete the set.
    EXPECT_STREQ("", MissingImage);
    ASSERT_NE(nullptr, ImgBack);
    EXPECT_TRUE(PixelIs(ImgBack, 2, 1, ColourOf(IndexOf("back.png"), 1)));
}

TEST_F(PictureSetTest, EachPictureGetsItsTreatment)
{
    ASSERT_TRUE(LoadImages());
    for (int i = 0; i < PICTURE_COUNT; i++) {
        SCOPED_TRACE(AllPictures[i].file);
        SDL_Surface *image = *AllPictures[i].image;
        ASSERT_NE(nullptr, image);
        const PictureTreatment kind = AllPictures[i].treatment;
        const bool keyed = kind == KEYED_RLE || kind == KEYED;
        // Looked up by the surface the global ends up holding: a key set on an intermediate
        // surface that was later replaced would not be found under this address.
        const auto call = spy::ColorKeys.find(image);
        if (keyed) {
            ASSERT_NE(spy::ColorKeys.end(), call);
            // A colour key is a raw pixel value, so magenta has to be mapped through this
            // picture's own format before comparing.
            const Uint32 magenta = SDL_MapRGB(image->format, 255, 0, 255);
            // The flags must match exactly, so a KEYED picture that also asked for run-length
            // encoding would fail.
            EXPECT_EQ(kind == KEYED_RLE ? (Uint32)(SDL_SRCCOLORKEY | SDL_RLEACCEL) : (Uint32)SDL_SRCCOLORKEY,
                      call->second.flags);
            EXPECT_EQ(magenta, call->second.key);
            EXPECT_TRUE(image->flags & SDL_SRCCOLORKEY);
            EXPECT_EQ(magenta, image->format->colorkey);
            // The background pixel must still be exact magenta after conversion, or the key would
            // match nothing and the background would be drawn.
            EXPECT_EQ(magenta, fakeart::RawPixel(image, 0, 0));
        } else {
            EXPECT_EQ(spy::ColorKeys.end(), call);
            EXPECT_FALSE(image->flags & SDL_SRCCOLORKEY);
        }
        if (kind == ALPHA || kind == ALPHA_SCALE_FIRST) {
            // Without an alpha mask the half-transparent edge at (1, 0) would be lost; its alpha
            // of 128 must survive loading, next to the solid 255 at (2, 1).
            ASSERT_NE(0u, image->format->Amask);
            Uint8 r, g, b, a;
            SDL_GetRGBA(fakeart::RawPixel(image, 1, 0), image->format, &r, &g, &b, &a);
            EXPECT_EQ(128, a);
            SDL_GetRGBA(fakeart::RawPixel(image, 2, 1), image->format, &r, &g, &b, &a);
            EXPECT_EQ(255, a);
        } else {
            // The display's own format, so that drawing needs no conversion.
            EXPECT_EQ(Screen->format->BitsPerPixel, image->format->BitsPerPixel);
            EXPECT_EQ(Screen->format->Rmask, image->format->Rmask);
            EXPECT_EQ(Screen->format->Gmask, image->format->Gmask);
            EXPECT_EQ(Screen->format->Bmask, image->format->Bmask);
        }
    }
}

TEST_F(PictureSetTest, ReloadingFreesEveryEarlierPictureOnce)
{
    ASSERT_TRUE(LoadImages());
    // Holding an extra reference keeps the old memory from being reused, so
    // the count shows how many times the game freed each picture.
    std::vector<SDL_Surface *> old;
    // SDL_FreeSurface() lowers refcount and releases the memory when it reaches zero. A picture
    // goes from 1 to 2 here, so 1 after the reload means freed once, and 2 would mean it leaked.
    for (const auto &picture : AllPictures) {
        old.push_back(*picture.image);
        (*picture.image)->refcount++;
    }
    ASSERT_TRUE(LoadImages());
    std::set<SDL_Surface *> current;
    for (int i = 0; i < PICTURE_COUNT; i++) {
        SCOPED_TRACE(AllPictures[i].file);
        EXPECT_EQ(1, old[i]->refcount);
        SDL_Surface *now = *AllPictures[i].image;
        ASSERT_NE(nullptr, now);
        // A reliable comparison because the old surface is still held: its address cannot have
        // been given to the new one.
        EXPECT_NE(old[i], now);
        current.insert(now);
    }
    // Fewer distinct surfaces would mean two globals share one, which a release would then free
    // twice.
    EXPECT_EQ((size_t)PICTURE_COUNT, current.size());
    // Gives up the test's own reference, the last one, so the memory really goes.
    for (SDL_Surface *s : old)
        SDL_FreeSurface(s);

    // Releasing frees each of them once more and leaves nothing behind.
    for (SDL_Surface *s : current)
        s->refcount++;
    ReleaseImages();
    // The globals must be null after a release; that is what lets the second ReleaseImages() below
    // pass over them.
    for (const auto &picture : AllPictures)
        EXPECT_EQ(nullptr, *picture.image) << picture.file;
    for (SDL_Surface *s : current) {
        EXPECT_EQ(1, s->refcount);
        SDL_FreeSurface(s);
    }
    ReleaseImages();  // a second release finds nothing to free
}

TEST_F(PictureSetTest, ScaleTwoEnlargesEveryPictureAndKeepsItsTransparency)
{
    ASSERT_TRUE(LoadImages());
    // Raw pixels of the unscaled pictures, row by row, so (x, y) sits at y * W + x. They are
    // copied now because the next LoadImages() frees these surfaces.
    std::vector<std::vector<Uint32>> small(PICTURE_COUNT);
    for (int i = 0; i < PICTURE_COUNT; i++) {
        SDL_Surface *image = *AllPictures[i].image;
        for (int y = 0; y < fakeart::H; y++)
            for (int x = 0; x < fakeart::W; x++)
                small[i].push_back(fakeart::RawPixel(image, x, y));
    }
    // The spy's map is keyed by address, and a new surface may reuse a freed one's address. An
    // entry from the first load could then pass for a call that was not made.
    spy::Clear();
    Scale = 2;
    ASSERT_TRUE(LoadImages());
    for (int i = 0; i < PICTURE_COUNT; i++) {
        SCOPED_TRACE(AllPictures[i].file);
        SDL_Surface *image = *AllPictures[i].image;
        ASSERT_NE(nullptr, image);
        // The size is settled before the loop below walks the pixels by image->w and image->h.
        ASSERT_EQ(2 * fakeart::W, image->w);
        ASSERT_EQ(2 * fakeart::H, image->h);
        // One source pixel fills a 2 by 2 block. Enlarged (3, 1) reads index (1 / 2) * W + 3 / 2 =
        // 1, which is source (1, 0). Exact equality rules out smoothing, which would blend magenta
        // into the edges and leave pixels the key does not match.
        for (int y = 0; y < image->h; y++)
            for (int x = 0; x < image->w; x++)
                ASSERT_EQ(small[i][(y / 2) * fakeart::W + x / 2], fakeart::RawPixel(image, x, y)) << x << "," << y;
        const PictureTreatment kind = AllPictures[i].treatment;
        if (kind == KEYED_RLE || kind == KEYED) {
            const auto call = spy::ColorKeys.find(image);
            ASSERT_NE(spy::ColorKeys.end(), call);
            EXPECT_EQ(kind == KEYED_RLE ? (Uint32)(SDL_SRCCOLORKEY | SDL_RLEACCEL) : (Uint32)SDL_SRCCOLORKEY,
                      call->second.flags);
            EXPECT_EQ(SDL_MapRGB(image->format, 255, 0, 255), image->format->colorkey);
        }
        if (kind == ALPHA || kind == ALPHA_SCALE_FIRST) {
            ASSERT_NE(0u, image->format->Amask);
            Uint8 r, g, b, a;
            // Enlarged (3, 1) lies in the block of source pixel (1, 0), the half-transparent one.
            SDL_GetRGBA(fakeart::RawPixel(image, 3, 1), image->format, &r, &g, &b, &a);
            EXPECT_EQ(128, a);
        }
    }
}

// The pictures with words in the language in use: the language's copy where
// there is one (the skin's before the skin's own English picture, the default
// set's before "./graphics/"), the English picture everywhere else.
class LanguagePicturesTest : public PictureSetTest {
protected:
    void SetUp() override
    {
        // The base must run first: it starts the game and prepares the run directory this test
        // then changes.
        PictureSetTest::SetUp();
        run.Remove("locale");  // the built copies: each test writes its own
    }
    void TearDown() override
    {
        // The language in use outlives the test, so it goes back to English, the empty name, for
        // the tests that follow.
        UseCatalogue(std::string(), Catalogue());
        PictureSetTest::TearDown();
    }
    // a copy of picture `index` in `folder` (under the run directory), in its own colour
    void WriteCopy(const std::string &folder, int index, int variant)
    {
        // A failed ASSERT in a helper marks the test as failed but returns from the helper alone;
        // the calling test goes on.
        ASSERT_TRUE(fakeart::WritePicture(run.path() + "/" + folder + AllPictures[index].file, ColourOf(index, variant)));
    }
    // Where each picture came from, by the colour variant it shows.
    void ExpectVariants(const std::map<int, int> &variants)
    {
        for (int i = 0; i < PICTURE_COUNT; i++) {
            SCOPED_TRACE(AllPictures[i].file);
            ASSERT_NE(nullptr, *AllPictures[i].image);
            // A picture not in the map is expected in variant 0, from "./graphics/", so an empty
            // map means the whole default set.
            const auto it = variants.find(i);
            EXPECT_TRUE(PixelIs(*AllPictures[i].image, 2, 1, ColourOf(i, it == variants.end() ? 0 : it->second)));
        }
    }
};

TEST_F(LanguagePicturesTest, EachPictureComesFromTheFirstPlaceThatHasIt)
{
    const int select = IndexOf("select.png"), easy = IndexOf("easy.png"), play = IndexOf("play1.png");
    const int tubes = IndexOf("tubes.png");
    // Variants stand for places in this test: 1 is the skin's own folder, 2 the language's default
    // set and 3 the language's copy of the skin.
    WriteCopy("locale/fr/graphics/", select, 2);
    WriteCopy("locale/fr/graphics/", easy, 2);
    WriteCopy("locale/fr/graphics/", play, 2);
    WriteCopy("skins/mine/", easy, 1);              // the skin's own, English
    WriteCopy("skins/mine/", play, 1);
    WriteCopy("locale/fr/skins/mine/", play, 3);    // and its French copy
    WriteCopy("skins/mine/", tubes, 1);
    UseCatalogue("fr", Catalogue());

    // With "mine", play1 exists in all three places and the French skin copy (3) wins; easy takes
    // the skin's English picture (1) over the French default (2); select, which the skin lacks,
    // gets 2. A skin without a folder gives the same result as no skin.
    const struct {
        const char *skin;
        std::map<int, int> variants;  // picture -> where it came from; the rest from ./graphics/
    } cases[] = {
        {"", {{select, 2}, {easy, 2}, {play, 2}}},
        {"mine", {{select, 2}, {easy, 1}, {play, 3}, {tubes, 1}}},
        {"nosuchskin", {{select, 2}, {easy, 2}, {play, 2}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.skin);
        UseSkin(c.skin);
        ASSERT_TRUE(LoadImages());
        ExpectVariants(c.variants);
    }
    // English takes none of the copies.
    UseCatalogue(std::string(), Catalogue());
    // The same skin as before, now without a language: play1 drops from 3 to 1 and select returns
    // to the default picture.
    UseSkin("mine");
    ASSERT_TRUE(LoadImages());
    ExpectVariants({{easy, 1}, {play, 1}, {tubes, 1}});
}

TEST_F(LanguagePicturesTest, LanguageWithoutPicturesLoadsTheEnglishOnesSilently)
{
    WriteCopy("locale/fr/graphics/", IndexOf("select.png"), 2);
    // French has a copy of select.png but German has no folder, so this also checks that another
    // language's copy is not borrowed.
    UseCatalogue("de", Catalogue());
    harness::CapturedStream out(1);
    ASSERT_TRUE(LoadImages());
    // A missing copy is an ordinary case and prints nothing, unlike a copy that is there but
    // cannot be read.
    EXPECT_EQ("", out.Text());
    ExpectVariants({});
}

TEST_F(LanguagePicturesTest, BrokenCopyIsNamedOnceAndTheEnglishPictureTaken)
{
    const int select = IndexOf("select.png"), easy = IndexOf("easy.png");
    run.Write("locale/fr/graphics/select.png", "this is not a picture");
    WriteCopy("locale/fr/graphics/", easy, 2);
    UseCatalogue("fr", Catalogue());
    // Capturing starts just before the load, so the text compared below is what LoadImages()
    // prints.
    harness::CapturedStream out(1);
    ASSERT_TRUE(LoadImages());
    // Comparing the whole text proves the message comes once and alone. The load still succeeds,
    // because the English picture fills the gap.
    EXPECT_EQ("Failed to load picture ./locale/fr/graphics/select.png: the English one is used\n", out.Text());
    // The failure stays with its own picture: easy.png from the same folder is still taken in
    // French.
    ExpectVariants({{easy, 2}});
    EXPECT_TRUE(PixelIs(ImgSelect, 2, 1, ColourOf(select, 0)));
}

}  // namespace
