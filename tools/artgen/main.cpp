// artgen: draws every picture of Plumbix, the skins, the desktop icon and a
// contact sheet. Nothing is read but the DejaVu fonts; the same program
// always writes the same bytes.
//
//   artgen --run-dir DIR [--icon FILE] [--icons DIR] [--app-icons DIR] [--contact-sheet FILE]
//   artgen --water-contrast DIR
//
// writes DIR/graphics/*.png (the default set) and DIR/skins/<name>/ for each
// skin; --icons the menu icon at every size, as DIR/hicolor/; --app-icons the
// web page's home screen icons. Drawing, it prints how well each set's water
// shows without its colour (contrast.h) and fails when a tube cell falls
// short; --water-contrast prints the same for the pictures and skins already
// in a run directory, a player's own skins among them.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app_icons.h"
#include "canvas.h"
#include "contrast.h"
#include "desktop.h"
#include "icons.h"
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
    fprintf(stderr, "usage: artgen --run-dir DIR [--icon FILE] [--icons DIR] [--app-icons DIR] [--contact-sheet FILE]\n"
                    "       artgen --water-contrast DIR\n");
}

bool WriteSet(const std::vector<Picture> &pictures, const std::string &dir)
{
    for (const Picture &p : pictures)
        if (!WritePng(p.pixels, dir + "/" + p.file))
            return false;
    return true;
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

    FreePictures(&desktop);
    FreePictures(&defaults);
    for (auto &set : skinPictures)
        FreePictures(&set);
    ReleaseFonts();
    return ok ? 0 : 1;
}
