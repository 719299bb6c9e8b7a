// artgen: draws every picture of Plumbix, the skins, the desktop icon and a
// contact sheet. Nothing is read but the DejaVu fonts and the catalogues it
// is given; the same program always writes the same bytes.
//
//   artgen --run-dir DIR [--language LANG=FILE.mo]... [--icon FILE] [--icons DIR] [--app-icons DIR]
//          [--contact-sheet FILE]
//   artgen --water-contrast DIR
//
// writes DIR/graphics/*.png (the default set) and DIR/skins/<name>/ for each
// skin; --icons the menu icon at every size, as DIR/hicolor/; --app-icons the
// web page's home screen icons. Each --language draws the pictures again
// with the words of that compiled catalogue and writes those that come out
// other than the English ones (the pictures with words) beside the
// language's catalogue: DIR/locale/LANG/graphics/ and
// DIR/locale/LANG/skins/<name>/, with the level-completed title's letters
// in the language and "letters.dat" placing them (lettering.h). Every word is measured as it is drawn: one
// wider than the room its English word has fails the run, a line naming it. Drawing, it prints how well each set's water
// shows without its colour (contrast.h) and fails when a tube cell falls
// short; --water-contrast prints the same for the pictures and skins already
// in a run directory, a player's own skins among them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/catalogue.h"
#include "app_icons.h"
#include "canvas.h"
#include "contrast.h"
#include "desktop.h"
#include "icons.h"
#include "lettering.h"
#include "pictureset.h"
#include "theme.h"

namespace {

struct Skin {
    const Theme *theme;
    std::vector<std::string> files;  // empty: the whole set
    bool textColor;                  // writes "color.txt"
};

void Usage()
{
    fprintf(stderr, "usage: artgen --run-dir DIR [--language LANG=FILE.mo]... [--icon FILE] [--icons DIR]\n"
                    "              [--app-icons DIR] [--contact-sheet FILE]\n"
                    "       artgen --water-contrast DIR\n");
}

struct Language {
    std::string name, catalogue;  // "fr", the compiled catalogue's path
};

// Prints each word that did not fit since the last call, once; false when
// there was one.
bool ReportMisfits()
{
    std::vector<std::string> seen;
    for (const std::string &line : TakeMisfits()) {
        if (std::find(seen.begin(), seen.end(), line) != seen.end())
            continue;
        seen.push_back(line);
        fprintf(stderr, "artgen: does not fit: %s\n", line.c_str());
    }
    return seen.empty();
}

bool SamePixels(cairo_surface_t *a, cairo_surface_t *b)
{
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b) ||
        cairo_image_surface_get_format(a) != cairo_image_surface_get_format(b))
        return false;
    const int bytes = cairo_format_stride_for_width(cairo_image_surface_get_format(a), w);
    for (int y = 0; y < h; y++)
        if (memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                   cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b), bytes) != 0)
            return false;
    return true;
}

// Draws `files` of `theme` in the language in use and writes to `dir` the
// pictures that differ from `english` (the same set drawn in English): a
// picture without words, or whose words the catalogue leaves English, gets
// no copy.
bool WriteLanguageCopies(const Theme &theme, const std::vector<std::string> &files,
                         const std::vector<Picture> &english, const std::string &dir)
{
    std::vector<Picture> drawn;
    bool ok = MakePictures(theme, files, &drawn);
    for (const Picture &p : drawn) {
        const Picture *same = FindPicture(english, p.file);
        if (!same || !SamePixels(same->pixels, p.pixels))
            ok &= WritePng(p.pixels, dir + "/" + p.file);
    }
    FreePictures(&drawn);
    return ok;
}

bool ReadLanguage(const Language &language, Catalogue *catalogue)
{
    std::ifstream in(language.catalogue, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        fprintf(stderr, "artgen: cannot read the catalogue %s\n", language.catalogue.c_str());
        return false;
    }
    if (!ReadCatalogue(bytes, catalogue)) {
        fprintf(stderr, "artgen: %s is no catalogue\n", language.catalogue.c_str());
        return false;
    }
    // The pictures' words are the catalogue's in the context "picture": a
    // word the game's text shares has its own translation for its room in
    // a picture. Only those are drawn.
    const std::string context = std::string("picture") + '\004';
    std::unordered_map<std::string, std::string> pictureWords;
    for (const auto &message : catalogue->messages)
        if (message.first.compare(0, context.size(), context) == 0)
            pictureWords[message.first.substr(context.size())] = message.second;
    catalogue->messages = pictureWords;
    return true;
}

bool WriteSet(const std::vector<Picture> &pictures, const std::string &dir)
{
    for (const Picture &p : pictures)
        if (!WritePng(p.pixels, dir + "/" + p.file))
            return false;
    return true;
}

// The level-completed title's letters in the language in use, with
// "letters.dat" placing them, into `dir`: nothing where the language keeps
// the English words.
bool WriteTitleLetters(const Theme &theme, const std::string &dir)
{
    std::vector<Picture> letters;
    std::string places;
    if (!DrawTitleLetters(theme, &letters, &places))
        return true;
    bool ok = WriteSet(letters, dir);
    FreePictures(&letters);
    std::ofstream out(dir + "/letters.dat", std::ios::binary);
    out << places;
    return ok && bool(out);
}

// A skin draws the title's letters itself when its set is whole or names them.
bool DrawsLetters(const Skin &skin)
{
    return skin.files.empty() || std::find(skin.files.begin(), skin.files.end(), "l1.png") != skin.files.end();
}

// The water contrast of a set as the board shows it: a picture the skin
// does not replace is the default set's.
bool ReportSet(const std::string &name, const std::vector<Picture> &pictures, const std::vector<Picture> &defaults)
{
    auto pick = [&](const char *file) {
        const Picture *p = FindPicture(pictures, file);
        if (!p)
            p = FindPicture(defaults, file);
        return p ? p->pixels : nullptr;
    };
    return ReportWaterContrast(name, pick("tubes.png"), pick("tubesconnected.png"), pick("back.png"));
}

bool WriteTextColor(const Theme &theme, const std::string &dir)
{
    std::ofstream out(dir + "/color.txt", std::ios::binary);
    out << "R=" << theme.panelText.r << "\nG=" << theme.panelText.g << "\nB=" << theme.panelText.b << "\n";
    return bool(out);
}

}  // namespace

int main(int argc, char **argv)
{
    std::string runDir, icon, icons, contactSheet, appIcons, measured;
    std::vector<Language> languages;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            Usage();
            return 2;
        }
        if (arg == "--run-dir")
            runDir = argv[++i];
        else if (arg == "--icon")
            icon = argv[++i];
        else if (arg == "--icons")
            icons = argv[++i];
        else if (arg == "--contact-sheet")
            contactSheet = argv[++i];
        else if (arg == "--app-icons")
            appIcons = argv[++i];
        else if (arg == "--water-contrast")
            measured = argv[++i];
        else if (arg == "--language") {
            const std::string value = argv[++i];
            const size_t equals = value.find('=');
            if (equals == 0 || equals == std::string::npos || equals + 1 == value.size()) {
                Usage();
                return 2;
            }
            languages.push_back({value.substr(0, equals), value.substr(equals + 1)});
        }
        else {
            Usage();
            return 2;
        }
    }
    if (!measured.empty()) {
        if (argc != 3) {
            Usage();
            return 2;
        }
        return ReportRunDirectory(measured) ? 0 : 1;
    }
    if (runDir.empty()) {
        Usage();
        return 2;
    }
    if (!LoadFonts())
        return 1;

    bool ok = true;
    UseCatalogue(std::string(), Catalogue());
    std::vector<Picture> defaults;
    ok &= MakePictures(DefaultTheme(), {}, &defaults);
    ok &= WriteSet(defaults, runDir + "/graphics");
    ok &= ReportSet(DefaultTheme().name, defaults, defaults);

    // "copper" replaces every picture and the text colour; "garden" only the
    // tubes and the cursor, so the rest comes from ./graphics/;
    // "high-contrast" every picture, for the players who need the strongest
    // contrast.
    const Skin skins[] = {
        {&CopperTheme(), {}, true},
        {&GardenTheme(), {"tubes.png", "tubesconnected.png", "cursor.png", "lock.png"}, false},
        {&HighContrastTheme(), {}, true},
    };
    std::vector<std::vector<Picture>> skinPictures(sizeof skins / sizeof skins[0]);
    for (size_t i = 0; i < skinPictures.size(); i++) {
        const Skin &skin = skins[i];
        std::string dir = runDir + "/skins/" + skin.theme->name;
        ok &= MakePictures(*skin.theme, skin.files, &skinPictures[i]);
        ok &= WriteSet(skinPictures[i], dir);
        if (skin.textColor)
            ok &= WriteTextColor(*skin.theme, dir);
        ok &= ReportSet(skin.theme->name, skinPictures[i], defaults);
    }
    ok &= ReportMisfits();


    std::vector<Picture> desktop;
    {
        cairo_surface_t *layer = DrawIcon(DefaultTheme());
        desktop.push_back({"plumbix.png", Finish::Alpha, FinishLayer(layer, Finish::Alpha, DefaultTheme().outline)});
        cairo_surface_destroy(layer);
    }
    if (!icon.empty())
        ok &= WritePng(desktop[0].pixels, icon);
    if (!icons.empty())
        ok &= WriteIcons(DefaultTheme(), icons);
    if (!appIcons.empty())
        ok &= WriteAppIcons(DefaultTheme(), appIcons);

    if (!contactSheet.empty()) {
        std::vector<PictureGroup> groups;
        groups.push_back({"Default set (./graphics/)", &DefaultTheme(), &defaults, Mocks::All});
        for (size_t i = 0; i < skinPictures.size(); i++) {
            bool whole = skins[i].files.empty();
            std::string title = "Skin \"" + skins[i].theme->name + "\"" +
                                (whole ? " (whole set, text colour in color.txt)"
                                       : " (only these; the rest comes from ./graphics/)");
            groups.push_back({title, skins[i].theme, &skinPictures[i], whole ? Mocks::All : Mocks::Board});
        }
        groups.push_back({"Desktop icon", &DefaultTheme(), &desktop, Mocks::None});
        cairo_surface_t *sheet = DrawContactSheet(groups);
        ok &= WritePng(sheet, contactSheet);
        cairo_surface_destroy(sheet);
    }

    // Each language's copies of the pictures with words, of the default set
    // and of every skin that has such pictures of its own. They come last:
    // the vector icon's file numbers what cairo drew before it, so drawing
    // them first would change its bytes with the languages given.
    for (const Language &language : languages) {
        Catalogue catalogue;
        if (!ReadLanguage(language, &catalogue)) {
            ok = false;
            continue;
        }
        UseCatalogue(language.name, catalogue);
        const std::string dir = runDir + "/locale/" + language.name;
        ok &= WriteLanguageCopies(DefaultTheme(), {}, defaults, dir + "/graphics");
        ok &= WriteTitleLetters(DefaultTheme(), dir + "/graphics");
        for (size_t i = 0; i < skinPictures.size(); i++) {
            const std::string skinDir = dir + "/skins/" + skins[i].theme->name;
            ok &= WriteLanguageCopies(*skins[i].theme, skins[i].files, skinPictures[i], skinDir);
            if (DrawsLetters(skins[i]))
                ok &= WriteTitleLetters(*skins[i].theme, skinDir);
        }
        ok &= ReportMisfits();
    }
    UseCatalogue(std::string(), Catalogue());

    FreePictures(&desktop);
    FreePictures(&defaults);
    for (auto &set : skinPictures)
        FreePictures(&set);
    ReleaseFonts();
    return ok ? 0 : 1;
}
