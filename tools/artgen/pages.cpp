#include "pages.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"
#include "screens.h"
#include "tiles.h"

namespace {

// Splits `text` into lines no wider than `width` in the current font.
std::vector<std::string> Wrap(cairo_t *cr, const std::string &text, double width)
{
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(cr, longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

void Heading(cairo_t *cr, const Theme &theme, const char *text, double baseline)
{
    UseFont(cr, Face::SansBold, 20);
    DrawText(cr, text, SCREEN_W / 2.0, baseline, 0.5, theme.accent, theme.outline, 3.5);
}

// A tile at `scale` times its size with its top-left corner at (x, y).
void Tile(cairo_t *cr, const Theme &theme, int tile, bool wet, double x, double y, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    DrawTile(cr, theme, tile, wet);
    cairo_restore(cr);
}

// A board cell with a dry tile on it (none for tile 0).
void Cell(cairo_t *cr, const Theme &theme, int tile, double x, double y, double scale = 1)
{
    RoundedRect(cr, x + 1, y + 1, CELL * scale - 2, CELL * scale - 2, 2.5 * scale);
    SetColor(cr, theme.bgCell);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.bgDeep);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (tile)
        Tile(cr, theme, tile, false, x, y, scale);
}

// A round arrow turning clockwise about (x, y).
void TurnArrow(cairo_t *cr, const Theme &theme, double x, double y, double r)
{
    double a0 = -M_PI * 0.8, a1 = M_PI * 0.3;
    double hx = x + r * std::cos(a1), hy = y + r * std::sin(a1);
    double tx = -std::sin(a1), ty = std::cos(a1);  // along the turn
    double nx = std::cos(a1), ny = std::sin(a1);   // away from the centre
    auto head = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, hx + tx * 5.5, hy + ty * 5.5);
        cairo_line_to(cr, hx + nx * 4.5, hy + ny * 4.5);
        cairo_line_to(cr, hx - nx * 4.5, hy - ny * 4.5);
        cairo_close_path(cr);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const struct {
        Rgb color;
        double width;
    } passes[] = {{theme.outline, 5}, {theme.accent, 2.2}};
    for (const auto &pass : passes) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, a0, a1);
        SetColor(cr, pass.color);
        cairo_set_line_width(cr, pass.width);
        cairo_stroke(cr);
        head();
        cairo_set_line_width(cr, pass.width - 2.2);
        if (pass.width > 2.2)
            cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
}

// A flat arrow pointing right, centred at (x, y).
void SlideArrow(cairo_t *cr, const Theme &theme, double x, double y, double size)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x - size, y - size * 0.3);
    cairo_line_to(cr, x, y - size * 0.3);
    cairo_line_to(cr, x, y - size * 0.8);
    cairo_line_to(cr, x + size, y);
    cairo_line_to(cr, x, y + size * 0.8);
    cairo_line_to(cr, x, y + size * 0.3);
    cairo_line_to(cr, x - size, y + size * 0.3);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    SetColor(cr, theme.accent);
    cairo_fill(cr);
}

void IntroTitle(cairo_t *cr, const Theme &theme)
{
    DrawTitleBackdrop(cr, theme, true);
    DrawLogo(cr, theme, 160, 84, 58);
    UseFont(cr, Face::Sans, 13);
    DrawText(cr, "a water-tube puzzle", 160, 110, 0.5, theme.text, theme.outline, 2.5);
    // a short run of tubes with the tap in the middle, all filled
    const int run[] = {21, 16, 16, 6, 16, 16, 23};
    const double scale = 1.25, size = CELL * scale;
    double x0 = 160 - 7 * size / 2;
    for (int i = 0; i < 7; i++)
        Tile(cr, theme, run[i], true, x0 + i * size, 130, scale);
    UseFont(cr, Face::Sans, 10);
    DrawText(cr, "Press a button to start", 160, 196, 0.5, theme.textDim, theme.outline, 2);
}

void IntroHowToPlay(cairo_t *cr, const Theme &theme)
{
    DrawTitleBackdrop(cr, theme, false);
    Heading(cr, theme, "How to play", 28);
    UseFont(cr, Face::Sans, 11);
    double y = 48;
    for (const std::string &line :
         Wrap(cr, "Join every tube to its neighbours so that the water from the tap fills them all.", 292)) {
        DrawText(cr, line, SCREEN_W / 2.0, y, 0.5, theme.text, theme.outline, 0);
        y += 14;
    }

    struct Way {
        const char *name, *how;
    };
    const Way ways[] = {
        {"Rotating", "Turn the tile under the cursor a quarter turn."},
        {"Sliding", "Slide a whole row or column with the arrows around the tiles."},
        {"Slide & Rotate", "Both: turn tiles and slide rows and columns."},
    };
    for (int i = 0; i < 3; i++) {
        double top = 80 + i * 52;
        RoundedRect(cr, 8, top, SCREEN_W - 16, 46, 8);
        SetColor(cr, theme.plate, 0.85);
        cairo_fill_preserve(cr);
        SetColor(cr, theme.pipeDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // the picture of the move: tiles on board cells, and the move's arrow
        double iy = top + 11;
        if (i == 0) {
            Cell(cr, theme, 14, 18, top + 5, 1.5);
            TurnArrow(cr, theme, 72, iy + 12, 9);
        } else if (i == 1) {
            Cell(cr, theme, 16, 18, iy);
            Cell(cr, theme, 20, 42, iy);
            SlideArrow(cr, theme, 78, iy + 12, 9);
        } else {
            Cell(cr, theme, 12, 18, iy);
            TurnArrow(cr, theme, 53, iy + 12, 8);
            SlideArrow(cr, theme, 78, iy + 12, 9);
        }
        UseFont(cr, Face::SansBold, 12);
        DrawText(cr, ways[i].name, 94, top + 17, 0, theme.accent, theme.outline, 2.5);
        UseFont(cr, Face::Sans, 10);
        double ly = top + 31;
        for (const std::string &line : Wrap(cr, ways[i].how, SCREEN_W - 16 - 94)) {
            DrawText(cr, line, 94, ly, 0, theme.text, theme.outline, 0);
            ly += 12;
        }
    }
}

void IntroControls(cairo_t *cr, const Theme &theme)
{
    DrawTitleBackdrop(cr, theme, false);
    Heading(cr, theme, "Controls", 28);
    struct Row {
        const char *what, *keys, *buttons;
    };
    const Row rows[] = {
        {"", "Keyboard", "GP2X"},
        {"Move the cursor", "arrow keys", "d-pad"},
        {"Turn clockwise", "space, return", "B, Y"},
        {"Turn counter-clockwise", "", "A, X"},
        {"Slide (on an arrow)", "space, return", "A, B, X, Y"},
        {"Choose in a menu", "return, space", "START, A, B, X, Y"},
        {"Back", "escape", "SELECT"},
        {"Switch skin", "page up / down", "L / R"},
        {"Volume", "keypad + / -", "VOL+ / VOL-"},
    };
    const double colWhat = 14, colKeys = 136, colButtons = 222, right = SCREEN_W - 12, rowH = 19, top = 44;
    for (int i = 0; i < int(sizeof rows / sizeof rows[0]); i++) {
        double y = top + i * rowH;
        if (i > 0) {
            RoundedRect(cr, 8, y, SCREEN_W - 16, rowH - 2, 5);
            SetColor(cr, i % 2 ? theme.plate : theme.plateLight, 0.85);
            cairo_fill(cr);
        }
        double baseline = y + 12.5;
        if (i == 0) {
            UseFont(cr, Face::SansBold, 11);
            DrawText(cr, rows[i].keys, colKeys, baseline, 0, theme.accent, theme.outline, 2.5);
            DrawText(cr, rows[i].buttons, colButtons, baseline, 0, theme.accent, theme.outline, 2.5);
            continue;
        }
        // each column keeps to its own width, narrowing a long entry
        FitSize(cr, Face::Condensed, 11, rows[i].what, colKeys - colWhat - 6);
        DrawText(cr, rows[i].what, colWhat, baseline, 0, theme.text, theme.outline, 0);
        const char *keys = *rows[i].keys ? rows[i].keys : "-";
        FitSize(cr, Face::CondensedBold, 11, keys, colButtons - colKeys - 6);
        DrawText(cr, keys, colKeys, baseline, 0, theme.accentLight, theme.outline, 0);
        FitSize(cr, Face::CondensedBold, 11, rows[i].buttons, right - colButtons);
        DrawText(cr, rows[i].buttons, colButtons, baseline, 0, theme.accentLight, theme.outline, 0);
    }
}

}  // namespace

cairo_surface_t *DrawIntroPage(const Theme &theme, int page)
{
    cairo_surface_t *layer = NewLayer(SCREEN_W, SCREEN_H);
    cairo_t *cr = cairo_create(layer);
    if (page == 1)
        IntroTitle(cr, theme);
    else if (page == 2)
        IntroHowToPlay(cr, theme);
    else
        IntroControls(cr, theme);
    cairo_destroy(cr);
    return layer;
}

cairo_surface_t *DrawCreditsPage(const Theme &theme, int page)
{
    const int w = 286, h = 120;
    cairo_surface_t *layer = NewLayer(w, h);
    cairo_t *cr = cairo_create(layer);
    RoundedRect(cr, 1, 1, w - 2, h - 2, 10);
    SetColor(cr, theme.plate, 0.9);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.pipeMid);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    const char *titles[] = {"Credits", "Libraries", "Font and tools"};
    UseFont(cr, Face::SansBold, 14);
    DrawText(cr, titles[page - 1], w / 2.0, 21, 0.5, theme.accent, theme.outline, 3);

    if (page == 1) {
        const char *lines[] = {
            "Plumbix, a water-tube puzzle,",
            "is made by the Plumbix developers.",
            "",
            "Levels, pictures, sounds and music:",
            "all made for this game.",
        };
        double y = 44;
        for (const char *line : lines) {
            UseFont(cr, Face::Sans, 11);
            DrawText(cr, line, w / 2.0, y, 0.5, theme.text, theme.outline, 0);
            y += 15;
        }
    } else if (page == 2) {
        struct Entry {
            const char *name, *licence;
        };
        const Entry entries[] = {
            {"SDL 1.2 (through sdl12-compat)", "zlib licence"},
            {"SDL_image, SDL_mixer, SDL_ttf", "zlib licence"},
            {"SDL_gfx", "zlib licence"},
            {"FreeType (inside SDL_ttf)", "FreeType licence"},
            {"libpng, zlib (inside SDL_image)", "libpng, zlib licences"},
            {"libogg, libvorbis (music)", "BSD licence"},
        };
        double y = 40;
        for (const Entry &e : entries) {
            UseFont(cr, Face::Condensed, 10.5);
            DrawText(cr, e.name, 12, y, 0, theme.text, theme.outline, 0);
            DrawText(cr, e.licence, w - 12, y, 1, theme.accentLight, theme.outline, 0);
            y += 14;
        }
    } else {
        struct Entry {
            const char *name, *note;
        };
        const Entry entries[] = {
            {"DejaVu fonts", "Bitstream Vera and DejaVu free licence"},
            {"cairo (draws the pictures at build time)", "LGPL 2.1 or MPL 1.1"},
            {"libsndfile (makes the sounds at build time)", "LGPL 2.1"},
        };
        double y = 41;
        for (const Entry &e : entries) {
            UseFont(cr, Face::CondensedBold, 10.5);
            DrawText(cr, e.name, 12, y, 0, theme.text, theme.outline, 0);
            UseFont(cr, Face::Condensed, 10.5);
            DrawText(cr, e.note, 24, y + 13, 0, theme.accentLight, theme.outline, 0);
            y += 27;
        }
    }
    cairo_destroy(cr);
    return layer;
}
