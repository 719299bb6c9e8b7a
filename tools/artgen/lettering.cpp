#include "lettering.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue.h"
#include "canvas.h"

// The screen draws the letters at x = 4, 22, 38, 54, 70, 88, 109, 127, 151,
// 169, 178, 194, 205, 221; each is as wide as the room to the next one, so
// the outlines of neighbours just meet. The "l" of "Level" is followed by
// the word space, so both l's share the narrow picture.
const LetterShape LETTERS[10] = {
    {"l1.png", "L", true, 18}, {"l2.png", "l", true, 9},   {"e.png", "e", false, 16}, {"v.png", "v", false, 16},
    {"c.png", "C", true, 21},  {"o.png", "o", false, 18}, {"m.png", "m", false, 24}, {"p.png", "p", false, 18},
    {"t.png", "t", true, 11},  {"d.png", "d", true, 18},
};

namespace {

const double kOutline = 2.4;
const double kInset = kOutline / 2 + 0.2;  // ink keeps this far from the picture's edge
const double kGlyphSize = 100;             // outlines are measured at this size

struct Ink {
    double x0, y0, x1, y1;
};

Ink Measure(cairo_t *cr, const char *glyph)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, glyph);
    Ink ink;
    cairo_fill_extents(cr, &ink.x0, &ink.y0, &ink.x1, &ink.y1);
    cairo_new_path(cr);
    return ink;
}

}  // namespace

cairo_surface_t *DrawLetter(const Theme &theme, const LetterShape &letter)
{
    // Measure at a large size first: the tall letters' scale puts the top of
    // an "l" at the top of the picture, the short letters' scale puts the top
    // of an "x" there, and every letter sits on the shared baseline.
    cairo_surface_t *probe = NewLayer(1, 1);
    cairo_t *pc = cairo_create(probe);
    UseFont(pc, Face::CondensedBold, kGlyphSize);
    Ink tallRef = Measure(pc, "l"), shortRef = Measure(pc, "x"), ink = Measure(pc, letter.glyph);
    cairo_destroy(pc);
    cairo_surface_destroy(probe);

    const double baselineTall = TALL_HEIGHT - kInset;  // same line for both kinds
    double baseline = letter.tall ? baselineTall : baselineTall - (TALL_HEIGHT - SHORT_HEIGHT);
    double sy = (baseline - kInset) / -(letter.tall ? tallRef.y0 : shortRef.y0);
    // one width factor for all letters, narrowed further only where a letter
    // would not fit its room
    double sxAll = (baselineTall - kInset) / -tallRef.y0 * 0.86;
    double sx = std::min(sxAll, (letter.width - 2 * kInset) / (ink.x1 - ink.x0));

    int height = letter.tall ? TALL_HEIGHT : SHORT_HEIGHT;
    if (ink.y1 * sy > 2)  // a descender, as in "p" (round letters only overshoot a little)
        height = int(std::ceil(baseline + ink.y1 * sy + kInset));
    cairo_surface_t *layer = NewLayer(letter.width, height);
    cairo_t *cr = cairo_create(layer);
    UseFont(cr, Face::CondensedBold, kGlyphSize);
    double inkWidth = (ink.x1 - ink.x0) * sx;
    cairo_save(cr);
    cairo_translate(cr, (letter.width - inkWidth) / 2 - ink.x0 * sx, baseline);
    cairo_scale(cr, sx, sy);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, letter.glyph);
    cairo_restore(cr);
    cairo_path_t *path = cairo_copy_path(cr);

    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, kOutline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // the gradient runs over the height of a tall letter for every letter, so
    // the word reads as one band of colour
    double top = baseline - (baselineTall - kInset);
    cairo_pattern_t *g = cairo_pattern_create_linear(0, top, 0, baseline);
    Rgb a = theme.accentLight, b = theme.accent, c = theme.accentDark;
    cairo_pattern_add_color_stop_rgb(g, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.5, b.r / 255.0, b.g / 255.0, b.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_append_path(cr, path);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_path_destroy(path);
    cairo_destroy(cr);
    return layer;
}

cairo_surface_t *DrawBanner(const Theme &theme, const char *english, BannerStyle style)
{
    const int w = 220, h = 40;
    cairo_surface_t *layer = NewLayer(w, h);
    cairo_t *cr = cairo_create(layer);
    // A line shrinks to the picture's width as it always has, down to two
    // thirds of its size; a longer line is one the language must shorten.
    const double largest = style == BannerStyle::Plain ? 22 : 28;
    double size = FitHeading(cr, Face::SansBold, largest, largest * 2 / 3, english, w - 10);
    const std::string text = Tr(english);
    double baseline = h / 2.0 + size * 0.36;
    double outline = std::max(2.5, size * 0.14);
    switch (style) {
    case BannerStyle::Gold:
        DrawGradientText(cr, text, w / 2.0, baseline, 0.5, theme.accentLight, theme.accentDark, theme.outline, outline);
        break;
    case BannerStyle::Plain:
        DrawText(cr, text, w / 2.0, baseline, 0.5, theme.text, theme.outline, outline);
        break;
    case BannerStyle::Water:
        DrawGradientText(cr, text, w / 2.0, baseline, 0.5, theme.waterLight, theme.water, theme.outline, outline);
        break;
    }
    cairo_destroy(cr);
    return layer;
}
