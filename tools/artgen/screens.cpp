#include "screens.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue.h"
#include "canvas.h"
#include "tiles.h"

namespace {

// Only sets the source; the caller's next fill paints with it. The gradient is fixed to y0 and y1
// in the context's coordinates, not to the shape being filled.
void VerticalGradient(cairo_t *cr, double y0, double y1, Rgb top, Rgb bottom)
{
    cairo_pattern_t *g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so ours can be dropped before the fill.
    cairo_pattern_destroy(g);
}

// A small solid triangle pointing left (dir -1) or right (dir 1).
void Pointer(cairo_t *cr, const Theme &theme, double x, double y, int dir, double size)
{
    // The point (x, y) lies inside the triangle, nearer its back: with x 20, dir 1 and size 6 the
    // tip is at 26 and the back at 16.4.
    cairo_new_path(cr);
    cairo_move_to(cr, x + dir * size, y);
    cairo_line_to(cr, x - dir * size * 0.6, y - size);
    cairo_line_to(cr, x - dir * size * 0.6, y + size);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 2.5);
    // The stroke is centred on the edge, and the fill then covers its inner half, leaving 1.25 of
    // outline outside the triangle.
    cairo_stroke_preserve(cr);
    SetColor(cr, theme.accent);
    cairo_fill(cr);
}

}  // namespace

// Paints three nested shapes over one another, so what stays visible is a 1.5 wide edge, a 2 wide
// ring and the gradient. Each radius shrinks by the same amount as its inset, which keeps the
// bands even round the corners. A 98x24 plate with radius 12 ends in a 91x17 inside with radius
// 8.5, exactly half its height, so its ends are round. Width and height must exceed 7 and the
// radius 3.5.
void DrawPlate(cairo_t *cr, const Theme &theme, double x, double y, double w, double h, double radius,
               Rgb ring, Rgb top, Rgb bottom)
{
    RoundedRect(cr, x, y, w, h, radius);
    SetColor(cr, theme.outline);
    cairo_fill(cr);
    RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius - 1.5);
    SetColor(cr, ring);
    cairo_fill(cr);
    RoundedRect(cr, x + 3.5, y + 3.5, w - 7, h - 7, radius - 3.5);
    VerticalGradient(cr, y + 3.5, y + h - 3.5, top, bottom);
    cairo_fill(cr);
}

void DrawTitleBackdrop(cairo_t *cr, const Theme &theme, bool tubeFrame)
{
    // a glow behind the name, fading into the deep background
    cairo_rectangle(cr, 0, 0, SCREEN_W, SCREEN_H);
    // Beyond the outer circle the gradient keeps its last colour, so the bottom corners, about 241
    // from (160, 60), are plain bgDeep.
    cairo_pattern_t *g = cairo_pattern_create_radial(160, 30, 10, 160, 60, 230);
    Rgb a = theme.bgGlow, b = theme.bgCell, c = theme.bgDeep;
    cairo_pattern_add_color_stop_rgb(g, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.45, b.r / 255.0, b.g / 255.0, b.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);

    // the board's grid, barely there
    cairo_set_line_width(cr, 1);
    // All grid lines go into one path and one stroke, so the faint colour does not double where
    // they cross. The half-pixel offsets place each line on exactly one row or column of pixels.
    SetColor(cr, theme.pipeLight, 0.05);
    for (int x = 16; x < SCREEN_W; x += CELL) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, SCREEN_H);
    }
    for (int y = 0; y < SCREEN_H; y += CELL) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, SCREEN_W, y + 0.5);
    }
    cairo_stroke(cr);

    if (!tubeFrame)
        return;
    // A water tube down both sides and along the bottom, clear of the menus.
    const double left = 8, right = SCREEN_W - 8, bottom = SCREEN_H - 7, top = 76, bend = 14;
    cairo_new_path(cr);
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, left, bottom - bend);
    // With y pointing down, going from the left of the circle to its bottom means a falling angle,
    // hence the negative arc; cairo_arc would take the long way round. This bend runs from (8,
    // 219) to (22, 233).
    cairo_arc_negative(cr, left + bend, bottom - bend, bend, M_PI, M_PI / 2);
    cairo_line_to(cr, right - bend, bottom);
    cairo_arc_negative(cr, right - bend, bottom - bend, bend, M_PI / 2, 0);
    cairo_line_to(cr, right, top);
    // StrokeTube strokes the current path once for each of its layers, so the whole run must be
    // built first. It leaves the path empty for the couplings.
    StrokeTube(cr, theme, true, 9);
    // couplings along the way
    auto coupling = [&](double x, double y, bool vertical) {
        // `vertical` describes the tube, not the ring: the ring is 13 across the tube and 5 along
        // it, standing out 2 on either side of the 9 wide tube.
        double w = vertical ? 13 : 5, h = vertical ? 5 : 13;
        cairo_rectangle(cr, x - w / 2, y - h / 2, w, h);
        SetColor(cr, theme.pipeLight);
        cairo_fill_preserve(cr);
        SetColor(cr, theme.outline);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    };
    // Gives pairs at y 128 and 180; the next step, 232, would be past the start of the bend at
    // 219.
    for (double y = 128; y < bottom - bend; y += 52) {
        coupling(left, y, true);
        coupling(right, y, true);
    }
    // Gives x 64, 128, 192 and 256. The test keeps rings away from the tap at 160; the nearest two
    // are 32 from it.
    for (double x = 64; x < right - bend; x += 64)
        if (std::fabs(x - 160) > 20)
            coupling(x, bottom, false);
    // closed ends at the top, and the tap in the middle of the bottom run
    for (double x : {left, right}) {
        // The arc starts a fresh path because the stroke before it emptied the old one. Radius 6.5
        // hides the tube's rounded end, which reaches only 4.5.
        cairo_arc(cr, x, top, 6.5, 0, 2 * M_PI);
        SetColor(cr, theme.pipeMid);
        cairo_fill_preserve(cr);
        SetColor(cr, theme.outline);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    // Drawn last so that the wheel lies over the tube.
    DrawValve(cr, theme, 160, bottom, 9, true);
}

void DrawLogo(cairo_t *cr, const Theme &theme, double cx, double baseline, double size)
{
    // The font has to be set before the measuring below, which depends on it, as do the text
    // paths.
    UseFont(cr, Face::SansBold, size);
    const char *name = "Plumbix";
    double w = TextWidth(cr, name);
    cairo_text_extents_t e;
    cairo_text_extents(cr, name, &e);
    double x = cx - w / 2;

    // shadow
    cairo_new_path(cr);
    // cairo_text_path starts at the current point, so this move sets the shadow's offset: 2.5
    // right and 3.5 down at size 50.
    cairo_move_to(cr, x + size * 0.05, baseline + size * 0.07);
    cairo_text_path(cr, name);
    SetColor(cr, theme.outline, 0.7);
    cairo_set_line_width(cr, size * 0.16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);

    // metal rim: dark edge, steel band, dark line, then water inside
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, name);
    // Stroking and filling consume the path, so a copy is kept for the rims, the water and the
    // clip.
    cairo_path_t *path = cairo_copy_path(cr);
    const struct {
        double width;
        Rgb color;
    } rims[] = {
        {size * 0.16, theme.outline}, {size * 0.11, theme.pipeMid}, {size * 0.06, theme.pipeLight},
        {size * 0.03, theme.outline},
    };
    // Widest first, since each rim covers the middle of the one before. At size 50 the widths 8,
    // 5.5, 3 and 1.5 reach 4, 2.75, 1.5 and 0.75 outside the letters; the inner halves vanish
    // under the water fill.
    for (const auto &rim : rims) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        SetColor(cr, rim.color);
        cairo_set_line_width(cr, rim.width);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    // y_bearing is negative for ink above the baseline, so this gives the top of the tallest
    // letter and the gradient spans the real letter height.
    double top = baseline + e.y_bearing, bottom = baseline;
    cairo_pattern_t *g = cairo_pattern_create_linear(0, top, 0, bottom);
    Rgb l = theme.waterLight, m = theme.water, d = theme.waterDark;
    cairo_pattern_add_color_stop_rgb(g, 0, l.r / 255.0, l.g / 255.0, l.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.45, m.r / 255.0, m.g / 255.0, m.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, d.r / 255.0, d.g / 255.0, d.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);

    // a glint of light across the upper part of the letters
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    // Limits the glint, a band from 12% to 24% of the way down, to the letters. The restore below
    // lifts the clip, which would otherwise cut off whatever the caller draws next.
    cairo_clip(cr);
    cairo_rectangle(cr, x - 10, top + (bottom - top) * 0.12, w + 20, (bottom - top) * 0.12);
    SetColor(cr, theme.waterLight, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

cairo_surface_t *DrawBoardBackground(const Theme &theme)
{
    cairo_surface_t *layer = NewLayer(SCREEN_W, SCREEN_H);
    cairo_t *cr = cairo_create(layer);
    SetColor(cr, theme.bgDeep);
    cairo_paint(cr);
    // the board: one quiet inset square per cell
    for (int y = 0; y < 10; y++) {
        for (int x = 0; x < 10; x++) {
            double px = x * CELL, py = y * CELL;
            // Each square is inset by 1, so neighbours are 2 apart and the bgDeep painted first
            // shows through as the gap.
            RoundedRect(cr, px + 1, py + 1, CELL - 2, CELL - 2, 2.5);
            SetColor(cr, theme.bgCell);
            cairo_fill(cr);
            // faint light on the upper edge only
            cairo_move_to(cr, px + 3, py + 1.5);
            cairo_line_to(cr, px + CELL - 3, py + 1.5);
            SetColor(cr, Mix(theme.bgCell, theme.pipeLight, 0.12));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    // the text panel: dark and plain behind the white text
    cairo_rectangle(cr, 240, 0, 80, SCREEN_H);
    SetColor(cr, theme.panel);
    cairo_fill(cr);
    // The panel's left edge is two single-pixel columns painted over it, panelLine at 240 and
    // outline at 241, so they must follow the panel fill. The board spans 10 * CELL and has to end
    // at 240 to meet them.
    cairo_rectangle(cr, 240, 0, 1, SCREEN_H);
    SetColor(cr, theme.panelLine);
    cairo_fill(cr);
    cairo_rectangle(cr, 241, 0, 1, SCREEN_H);
    SetColor(cr, theme.outline);
    cairo_fill(cr);
    cairo_destroy(cr);
    return layer;
}

cairo_surface_t *DrawTitleScreen(const Theme &theme)
{
    cairo_surface_t *layer = NewLayer(SCREEN_W, SCREEN_H);
    cairo_t *cr = cairo_create(layer);
    // The backdrop paints the whole screen, so it must come before the logo, whose baseline at 56
    // stays above the tube ends at 76.
    DrawTitleBackdrop(cr, theme, true);
    DrawLogo(cr, theme, 160, 56, 50);
    cairo_destroy(cr);
    return layer;
}

cairo_surface_t *DrawTitleItem(const Theme &theme, const char *label, bool lit)
{
    const int w = 162, h = 40;
    cairo_surface_t *layer = NewLayer(w, h);
    cairo_t *cr = cairo_create(layer);
    if (lit)
        DrawPlate(cr, theme, 0, 0, w, h, 13, theme.accent, theme.water, theme.waterDark);
    else
        DrawPlate(cr, theme, 0, 0, w, h, 13, theme.pipeDark, theme.plateLight, theme.plate);
    UseFont(cr, Face::SansBold, 20);
    // the word keeps clear of the lit picture's pointers, 20 pixels in from
    // either end, in both pictures
    const std::string word = Fit(cr, label, w - 2 * 28);
    if (lit) {
        DrawText(cr, word, w / 2.0, 27, 0.5, theme.text, theme.outline, 3);
        Pointer(cr, theme, 20, h / 2.0, 1, 6);
        Pointer(cr, theme, w - 20, h / 2.0, -1, 6);
    } else {
        DrawText(cr, word, w / 2.0, 27, 0.5, theme.textDim, theme.outline, 2);
    }
    cairo_destroy(cr);
    return layer;
}

const char *const MENU_CHANGE_WORDS = N_("Left / Right to change");
const char *const MENU_CHANGE_TOUCH_WORDS = N_("Tap the arrows to change");

cairo_surface_t *DrawMenuFrame(const Theme &theme, const char *caption, const char *change)
{
    const int w = 206, h = 100;
    cairo_surface_t *layer = NewLayer(w, h);
    cairo_t *cr = cairo_create(layer);
    DrawPlate(cr, theme, 0, 0, w, h, 12, theme.pipeMid, theme.plateLight, theme.plate);
    UseFont(cr, Face::SansBold, 15);
    DrawText(cr, Fit(cr, caption, w - 24), w / 2.0, 25, 0.5, theme.accent, theme.outline, 3);
    // the recess in which the chosen item sits (the item is 98x24 at (54, 38))
    RoundedRect(cr, 50.5, 34.5, 105, 31, 14);
    SetColor(cr, theme.bgDeep);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.pipeDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Pointer(cr, theme, 30, 50, -1, 8);
    Pointer(cr, theme, w - 30, 50, 1, 8);
    UseFont(cr, Face::Sans, 10);
    DrawText(cr, Fit(cr, change, w - 16), w / 2.0, 86, 0.5, theme.textDim, theme.outline, 0);
    cairo_destroy(cr);
    return layer;
}

const char *const MENU_ITEM_LABELS[11] = {
    N_("Tutorial"),    N_("Easy"),        N_("Medium"),   N_("Hard"),    N_("Custom"),         N_("Random Easy"),
    N_("Random Medium"), N_("Random Hard"), N_("Rotating"), N_("Sliding"), N_("Slide & Rotate"),
};

// The smallest size the menu items may shrink to so that a language's
// longest item fits (English's, "Random Medium", takes 9.66): below it the
// carousel's words would be too small to read at the handheld's size.
const double MENU_ITEM_MIN_SIZE = 9;

cairo_surface_t *DrawMenuItem(const Theme &theme, const char *label)
{
    const int w = 98, h = 24;
    cairo_surface_t *layer = NewLayer(w, h);
    cairo_t *cr = cairo_create(layer);
    DrawPlate(cr, theme, 0, 0, w, h, 12, theme.waterLight, theme.water, theme.waterDark);
    // Every item in one face at one size, the size at which the longest name
    // fits, so the carousel neither jumps nor shows one name narrower than
    // the others.
    // A language whose longest item needs a smaller size than
    // MENU_ITEM_MIN_SIZE is told which word does not fit.
    double size = 13;
    for (const char *name : MENU_ITEM_LABELS)
        size = std::min(size, FitSize(cr, Face::CondensedBold, 13, Tr(name), w - 16));
    size = std::max(size, MENU_ITEM_MIN_SIZE);
    UseFont(cr, Face::CondensedBold, size);
    DrawText(cr, Fit(cr, label, w - 16), w / 2.0, 16.5, 0.5, theme.text, theme.outline, 2.5);
    cairo_destroy(cr);
    return layer;
}

cairo_surface_t *DrawNoLevelsNotice(const Theme &theme)
{
    const int w = 244, h = 50;
    cairo_surface_t *layer = NewLayer(w, h);
    cairo_t *cr = cairo_create(layer);
    DrawPlate(cr, theme, 0, 0, w, h, 12, theme.accent, theme.plateLight, theme.plate);
    UseFont(cr, Face::SansBold, 17);
    DrawText(cr, Fit(cr, N_("No levels found"), w - 20), w / 2.0, 25, 0.5, theme.accentLight, theme.outline, 3);
    UseFont(cr, Face::Sans, 10);
    DrawText(cr, Fit(cr, N_("Press any button"), w - 20), w / 2.0, 40, 0.5, theme.textDim, theme.outline, 0);
    cairo_destroy(cr);
    return layer;
}
