/*
 * Maps each picture's file name to a drawing function and a finish, and renders any selection of
 * them in a given theme. The table in Recipes() is the single source: its order is the order of
 * PictureFiles(), and its names are the ones MakePictures accepts. For each name, MakePictures
 * looks up the row, draws a layer, finishes it, checks it and appends the result to the caller's
 * vector. The surfaces in that vector stay the caller's until FreePictures releases them.
 */
#include "pictureset.h"

#include <cstdio>
#include <functional>

#include "assets/catalogue.h"
#include "lettering.h"
#include "lock_mark.h"
#include "pages.h"
#include "screens.h"
#include "tiles.h"

namespace {

// One row of the table. `draw` is a std::function because rows mix plain functions with lambdas
// that carry captured arguments; the surface it returns must be destroyed by whoever calls it.
struct Recipe {
    const char *file;
    Finish finish;
    std::function<cairo_surface_t *(const Theme &)> draw;
};

// The index is not checked here and is used on LETTERS only when the picture is drawn, so the
// table's numbers must follow the order of that array.
std::function<cairo_surface_t *(const Theme &)> Letter(int index)
{
    return [index](const Theme &t) { return DrawLetter(t, LETTERS[index]); };
}

// Captures the pointer, not the text: the label must outlive the table, as a string literal does.
std::function<cairo_surface_t *(const Theme &)> Item(const char *label)
{
    return [label](const Theme &t) { return DrawMenuItem(t, label); };
}

std::function<cairo_surface_t *(const Theme &)> TitleItem(const char *label, bool lit)
{
    return [label, lit](const Theme &t) { return DrawTitleItem(t, label, lit); };
}

std::function<cairo_surface_t *(const Theme &)> Banner(const char *text, BannerStyle style)
{
    return [text, style](const Theme &t) { return DrawBanner(t, text, style); };
}

const std::vector<Recipe> &Recipes()
{
    const Finish K = Finish::Keyed, O = Finish::Opaque, A = Finish::Alpha;
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
    // Functions with more parameters than the theme need a lambda even where those have defaults,
    // since a function pointer doesn't carry default arguments.
    static const std::vector<Recipe> recipes = {
        {"cursor.png", K, DrawCursor},
        {"tubesconnected.png", K, [](const Theme &t) { return DrawTubeSheet(t, true); }},
        {"titlescreen.png", O, DrawTitleScreen},
        {"play1.png", K, TitleItem(N_("Play"), true)},
        {"play2.png", K, TitleItem(N_("Play"), false)},
        {"credits1.png", K, TitleItem(N_("Credits"), true)},
        {"credits2.png", K, TitleItem(N_("Credits"), false)},
        {"quit1.png", K, TitleItem(N_("Quit"), true)},
        {"quit2.png", K, TitleItem(N_("Quit"), false)},
        {"select.png", K, [](const Theme &t) { return DrawMenuFrame(t, N_("Level Type")); }},
        {"easy.png", K, Item(N_("Easy"))},
        {"medium.png", K, Item(N_("Medium"))},
        {"hard.png", K, Item(N_("Hard"))},
        {"tutorial.png", K, Item(N_("Tutorial"))},
        {"custom.png", K, Item(N_("Custom"))},
        {"randomeasy.png", K, Item(N_("Random Easy"))},
        {"randommedium.png", K, Item(N_("Random Medium"))},
        {"randomhard.png", K, Item(N_("Random Hard"))},
        {"select2.png", K, [](const Theme &t) { return DrawMenuFrame(t, N_("Game Type")); }},
        {"rotating.png", K, Item(N_("Rotating"))},
        {"sliding.png", K, Item(N_("Sliding"))},
        {"slidingrotating.png", K, Item(N_("Slide & Rotate"))},
        {"tubes.png", K, [](const Theme &t) { return DrawTubeSheet(t, false); }},
        {"arrows.png", K, DrawArrowSheet},
        {"nolevelsfound.png", K, DrawNoLevelsNotice},
        {"back.png", O, DrawBoardBackground},
        {"creditsinfo1.png", A, [](const Theme &t) { return DrawCreditsPage(t, 1); }},
        {"creditsinfo2.png", A, [](const Theme &t) { return DrawCreditsPage(t, 2); }},
        {"creditsinfo3.png", A, [](const Theme &t) { return DrawCreditsPage(t, 3); }},
        {"intro1.png", A, [](const Theme &t) { return DrawIntroPage(t, 1); }},
        {"intro2.png", A, [](const Theme &t) { return DrawIntroPage(t, 2); }},
        {"intro3.png", A, [](const Theme &t) { return DrawIntroPage(t, 3); }},
        {"l1.png", A, Letter(0)},
        {"l2.png", A, Letter(1)},
        {"e.png", A, Letter(2)},
        {"v.png", A, Letter(3)},
        {"c.png", A, Letter(4)},
        {"o.png", A, Letter(5)},
        {"m.png", A, Letter(6)},
        {"p.png", A, Letter(7)},
        {"t.png", A, Letter(8)},
        {"d.png", A, Letter(9)},
        {"congratulations.png", A, Banner(N_("Congratulations!"), BannerStyle::Gold)},
        {"youhavefinishedthe.png", A, Banner(N_("You have finished the"), BannerStyle::Plain)},
        {"easylevels.png", A, Banner(N_("Easy Levels"), BannerStyle::Water)},
        {"mediumlevels.png", A, Banner(N_("Medium Levels"), BannerStyle::Water)},
        {"hardlevels.png", A, Banner(N_("Hard Levels"), BannerStyle::Water)},
        {"tutoriallevels.png", A, Banner(N_("Tutorial Levels"), BannerStyle::Water)},
        {"customlevels.png", A, Banner(N_("Custom Levels"), BannerStyle::Water)},
        {"lock.png", K, DrawLockMark},
        {"help.png", K, DrawHelpButton},
        // What a touch screen shows instead of the pictures that name buttons
        // and keys (the screens draw them while the device in use is one).
        {"intro1touch.png", A, [](const Theme &t) { return DrawIntroPage(t, 1, true); }},
        {"selecttouch.png", K, [](const Theme &t) { return DrawMenuFrame(t, N_("Level Type"), MENU_CHANGE_TOUCH_WORDS); }},
        {"select2touch.png", K, [](const Theme &t) { return DrawMenuFrame(t, N_("Game Type"), MENU_CHANGE_TOUCH_WORDS); }},
    };
    return recipes;
}

// Exact, case-sensitive match; the first row wins, so a second row with the same name would never
// be drawn.
const Recipe *FindRecipe(const std::string &file)
{
    for (const Recipe &s : Recipes())
        if (file == s.file)
            return &s;
    return nullptr;
}

}  // namespace

std::vector<std::string> PictureFiles()
{
    std::vector<std::string> files;
    for (const Recipe &s : Recipes())
        files.push_back(s.file);
    return files;
}

// An unknown name gives Alpha without a message, so the result can't tell whether a picture
// exists.
Finish PictureFinish(const std::string &file)
{
    const Recipe *s = FindRecipe(file);
    return s ? s->finish : Finish::Alpha;
}

// Appends to `out` without clearing it, and a name given twice is drawn twice. One failure doesn't
// stop the rest: for "back.png", "x.png", "e.png" the middle name is reported, two pictures are
// appended and the result is false.
bool MakePictures(const Theme &theme, const std::vector<std::string> &files, std::vector<Picture> *out)
{
    std::vector<std::string> wanted = files.empty() ? PictureFiles() : files;
    bool ok = true;
    for (const std::string &file : wanted) {
        const Recipe *recipe = FindRecipe(file);
        if (!recipe) {
            fprintf(stderr, "artgen: no picture is called %s\n", file.c_str());
            ok = false;
            continue;
        }
        cairo_surface_t *layer = recipe->draw(theme);
        cairo_surface_t *pixels = FinishLayer(layer, recipe->finish, theme.outline);
        // Only the finished surface is kept; the drawn layer is released on each pass.
        cairo_surface_destroy(layer);
        // A picture that fails the check is still appended below, so the caller has surfaces to
        // free even when the result is false.
        if (!CheckKeySafety(pixels, recipe->finish, theme.name + "/" + file))
            ok = false;
        out->push_back({file, recipe->finish, pixels});
    }
    return ok;
}

// Picture has no destructor, and copying one copies just the surface pointer, so free a set
// through one vector only. Clearing it makes a second call on the same vector harmless.
void FreePictures(std::vector<Picture> *pictures)
{
    for (Picture &p : *pictures)
        cairo_surface_destroy(p.pixels);
    pictures->clear();
}

// Returns the first match or null. The pointer goes into the caller's vector and dangles once that
// vector reallocates or is freed.
const Picture *FindPicture(const std::vector<Picture> &pictures, const std::string &file)
{
    for (const Picture &p : pictures)
        if (p.file == file)
            return &p;
    return nullptr;
}
