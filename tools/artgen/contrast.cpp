/*
 * Measures how clearly water shows in the tubes, by comparing the brightness of the dry and the
 * filled sheet cell by cell over the board's ground. ReportRunDirectory gathers the three pictures
 * for the default look and each skin, ReportWaterContrast runs WaterContrast once per vision and
 * judges the ratios, and RelativeLuminance supplies the brightness as that vision sees it. Figures
 * go to stdout and shortfalls to stderr, and one failure makes the overall result false without
 * stopping the remaining checks.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "canvas.h"
#include "tiles.h"

namespace {

// Tiles are numbered from 1 and laid out four to a row, so 26 fill six rows and two places of a
// seventh.
const int TUBE_CELLS = 26;

// Indexed by the Vision value, so the names must keep the enum's order.
const char *const VISION_NAMES[VISION_COUNT] = {"normal", "greyscale", "protanopia", "deuteranopia", "tritanopia"};

// Decodes an sRGB channel of 0..255 to linear light of 0..1, with the standard's straight segment
// near black: 10 gives 0.0392 / 12.92, about 0.003. It takes a double because the grey luma is not
// a whole number.
double Linear(double encoded)
{
    double c = encoded / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Dichromat vision as simulated by Machado, Oliveira and Fernandes, "A
// Physiologically-based Model for Simulation of Color Vision Deficiency",
// IEEE Transactions on Visualization and Computer Graphics 15(6), 2009: their
// matrices at severity 1.0, applied to linear RGB. Protanopia, deuteranopia,
// tritanopia.
const double DICHROMACY[3][3][3] = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
};

bool IsKey(Rgb c)
{
    return c.r == KEY_R && c.g == KEY_G && c.b == KEY_B;
}

// A pixel of a finished picture (RGB24, or ARGB32 as cairo reads a PNG with
// alpha: the game keys such a sheet by its colour and ignores the alpha).
Rgb PixelAt(cairo_surface_t *s, int x, int y)
{
    const uint32_t p =
        reinterpret_cast<const uint32_t *>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
    Rgb c = {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
    const int a = p >> 24;
    // Restores the straight colour, so 100 at alpha 128 becomes 199. Alpha 0 is left out as it
    // would divide by zero, and the format is tested because RGB24 leaves the top byte undefined.
    if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32 && a > 0 && a < 255)
        c = {std::min(255, c.r * 255 / a), std::min(255, c.g * 255 / a), std::min(255, c.b * 255 / a)};
    return c;
}

// Larger sheets pass too; a null surface does not.
bool Covers(cairo_surface_t *s, int w, int h)
{
    return s && cairo_image_surface_get_width(s) >= w && cairo_image_surface_get_height(s) >= h;
}

// The three figures the line gives for one vision.
struct Summary {
    double least, median, most;
};
// Takes a copy because it sorts, and needs at least one cell. For an even count the median is the
// mean of the middle two.
Summary Summarize(std::vector<double> cells)
{
    std::sort(cells.begin(), cells.end());
    size_t n = cells.size();
    return {cells.front(), n % 2 ? cells[n / 2] : (cells[n / 2 - 1] + cells[n / 2]) / 2, cells.back()};
}

cairo_surface_t *ReadPng(const std::string &path)
{
    cairo_surface_t *s = cairo_image_surface_create_from_png(path.c_str());
    // cairo reports failure through an error surface, not a null pointer; it is released here and
    // turned into null. On success the caller owns the surface.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    return s;
}

}  // namespace

const char *VisionName(Vision vision)
{
    return VISION_NAMES[int(vision)];
}

double RelativeLuminance(Rgb c, Vision vision)
{
    double lin[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    if (vision == Vision::Greyscale) {
        // as a grey screen shows the picture: Rec. 601 luma of the encoded
        // channels, displayed as that grey
        lin[0] = lin[1] = lin[2] = Linear(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
    } else if (vision != Vision::Normal) {
        // Relies on the three dichromacies following each other in the enum, in the order of the
        // matrices.
        const double(&m)[3][3] = DICHROMACY[int(vision) - int(Vision::Protanopia)];
        double seen[3];
        // The matrices have negative entries, so results can leave 0..1: pure blue gives
        // protanopia's red row -0.205, which becomes 0. A separate array is needed because every
        // row reads all three original channels.
        for (int i = 0; i < 3; i++)
            seen[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
        std::copy(seen, seen + 3, lin);
    }
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
}

// Returns one ratio per tile, tile n at index n - 1. Only pixels that differ between the sheets
// are averaged, so unchanged parts of a tile do not dilute the water. The sheets' sizes must have
// been checked beforehand.
std::vector<double> WaterContrast(cairo_surface_t *dry, cairo_surface_t *wet, cairo_surface_t *ground,
                                  Vision vision)
{
    cairo_surface_flush(dry);
    cairo_surface_flush(wet);
    cairo_surface_flush(ground);
    std::vector<double> cells;
    for (int tile = 1; tile <= TUBE_CELLS; tile++) {
        // Tile 6, for example, is the second cell of the second row.
        int x0 = ((tile - 1) % 4) * CELL, y0 = ((tile - 1) / 4) * CELL;
        double dryLight = 0, wetLight = 0;
        int changed = 0;
        for (int y = 0; y < CELL; y++)
            for (int x = 0; x < CELL; x++) {
                Rgb d = PixelAt(dry, x0 + x, y0 + y), w = PixelAt(wet, x0 + x, y0 + y);
                // Where the dry tile is transparent the board shows through. This must be settled
                // before the wet pixel, which falls back to the resolved dry one where it is
                // transparent itself.
                if (IsKey(d))
                    d = PixelAt(ground, x, y);
                if (IsKey(w))
                    w = d;
                if (w.r == d.r && w.g == d.g && w.b == d.b)
                    continue;
                dryLight += RelativeLuminance(d, vision);
                wetLight += RelativeLuminance(w, vision);
                changed++;
            }
        // No visible change means no contrast, and 1.0 is the lowest possible ratio; it also
        // avoids dividing by zero.
        if (changed == 0) {
            cells.push_back(1.0);
            continue;
        }
        double a = dryLight / changed, b = wetLight / changed;
        // The usual contrast ratio, lighter over darker, so water may be either: means of 0.25 and
        // 0.05 give 0.30 / 0.10 = 3.
        cells.push_back((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
    return cells;
}

bool ReportWaterContrast(const std::string &name, cairo_surface_t *dry, cairo_surface_t *wet,
                         cairo_surface_t *ground)
{
    // Seven rows are needed to hold all the tiles. The check also catches null surfaces and keeps
    // the pixel reads within bounds.
    if (!Covers(dry, 4 * CELL, 7 * CELL) || !Covers(wet, 4 * CELL, 7 * CELL) || !Covers(ground, CELL, CELL)) {
        fprintf(stderr, "artgen: \"%s\" has no tube sheets or board ground of the board's size\n", name.c_str());
        return false;
    }
    bool ok = true;
    std::string line = "water contrast of \"" + name + "\" (min/median/max over " + std::to_string(TUBE_CELLS) +
                       " cells):";
    for (int v = 0; v < VISION_COUNT; v++) {
        Vision vision = Vision(v);
        std::vector<double> cells = WaterContrast(dry, wet, ground, vision);
        std::string below;
        int shortCells = 0;
        for (int tile = 1; tile <= TUBE_CELLS; tile++)
            if (cells[tile - 1] < LEAST_WATER_CONTRAST) {
                char cell[48];
                snprintf(cell, sizeof cell, "%s%d (%.2f:1)", below.empty() ? "" : ", ", tile, cells[tile - 1]);
                below += cell;
                shortCells++;
            }
        if (!below.empty()) {
            fprintf(stderr, "artgen: \"%s\" in %s: the water of tile%s %s stays below %.0f:1\n", name.c_str(),
                    VisionName(vision), shortCells > 1 ? "s" : "", below.c_str(), LEAST_WATER_CONTRAST);
            ok = false;
        }
        Summary s = Summarize(cells);
        char figures[80];
        snprintf(figures, sizeof figures, "%s %s %.2f/%.2f/%.2f", v ? "," : "", VisionName(vision), s.least,
                 s.median, s.most);
        line += figures;
    }
    printf("%s\n", line.c_str());
    // Keeps the line in step with the messages on stderr when stdout is buffered.
    fflush(stdout);
    return ok;
}

bool ReportRunDirectory(const std::string &runDir)
{
    namespace fs = std::filesystem;
    const std::string graphics = runDir + "/graphics/";
    std::vector<std::pair<std::string, std::string>> folders = {{"default", graphics}};
    std::vector<std::string> skins;
    std::error_code ec;
    // With the error code, a missing skins folder simply yields no entries and the default
    // pictures are still checked.
    for (const auto &e : fs::directory_iterator(runDir + "/skins", ec)) {
        std::string name = e.path().filename().string();
        if (name[0] != '.' && e.is_directory())
            skins.push_back(name);
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(skins.begin(), skins.end());
    for (const std::string &name : skins)
        folders.push_back({name, runDir + "/skins/" + name + "/"});

    bool ok = true;
    for (const auto &[name, dir] : folders) {
        cairo_surface_t *pictures[3];
        const char *files[3] = {"tubes.png", "tubesconnected.png", "back.png"};
        for (int i = 0; i < 3; i++) {
            // The fallback works per file: a skin with only its own tubes.png is measured with the
            // default water sheet and ground.
            std::string path = fs::exists(dir + files[i]) ? dir + files[i] : graphics + files[i];
            pictures[i] = ReadPng(path);
            if (!pictures[i])
                fprintf(stderr, "artgen: cannot read %s\n", path.c_str());
        }
        // The compound assignment always makes the call, so a skin is reported even after an
        // earlier one failed.
        if (pictures[0] && pictures[1] && pictures[2])
            ok &= ReportWaterContrast(name, pictures[0], pictures[1], pictures[2]);
        else
            ok = false;
        for (cairo_surface_t *p : pictures)
            if (p)
                cairo_surface_destroy(p);
    }
    return ok;
}
