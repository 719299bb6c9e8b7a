/*
 * Turns cairo drawings into picture files. Drawing goes onto a transparent layer from NewLayer,
 * FinishLayer converts that to the pixels the game loads, CheckKeySafety inspects the result and
 * WritePng stores it. Text depends on shared state: LoadFonts must have filled the face table
 * before UseFont selects from it, and measuring and drawing both use whatever font the context
 * holds at that moment. Words too wide for their place are still drawn, but pile up in a list
 * until TakeMisfits empties it.
 */
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "assets/catalogue.h"

// The key sits at the end of each channel's range, so every difference is zero or more and needs
// no absolute value. The largest one decides: (255,39,255) is near at distance 39, (255,40,255) is
// not. The key itself has distance 0 and counts as near, so a caller that allows it must test for
// it first.
bool NearKey(int r, int g, int b)
{
    int distance = std::max(std::max(KEY_R - r, g - KEY_G), KEY_B - b);
    return distance < KEY_MARGIN;
}

cairo_surface_t *NewLayer(int width, int height)
{
    // A fresh image surface is cleared to transparent black.
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

namespace {

// The stride is in bytes and may exceed four times the width, so it is added to the byte pointer
// before the cast.
inline uint32_t *Row(cairo_surface_t *s, int y)
{
    return reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
}

// Each part must be within 0..255; a larger one would spill into its neighbour's bits.
inline uint32_t Pack(int a, int r, int g, int b)
{
    return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

}  // namespace

// The result is a new surface that the caller destroys. Layer pixels are premultiplied, so r, g
// and b are at most a.
cairo_surface_t *FinishLayer(cairo_surface_t *layer, Finish finish, Rgb edge)
{
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(layer);
    int w = cairo_image_surface_get_width(layer);
    int h = cairo_image_surface_get_height(layer);
    cairo_format_t format = finish == Finish::Alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    cairo_surface_t *out = cairo_image_surface_create(format, w, h);
    cairo_surface_flush(out);
    for (int y = 0; y < h; y++) {
        const uint32_t *src = Row(layer, y);
        uint32_t *dst = Row(out, y);
        for (int x = 0; x < w; x++) {
            uint32_t p = src[x];
            int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            switch (finish) {
            case Finish::Alpha:
                dst[x] = p;
                break;
            case Finish::Opaque:
                dst[x] = Pack(255, r, g, b);  // premultiplied colour is the colour over black
                break;
            case Finish::Keyed:
                // A keyed picture has no partial coverage, so each pixel falls to one side. At a =
                // 127 it becomes the key; at a = 128 the edge colour fills the remaining 127.
                // White at a = 128 has r = 128, and an edge of 255 adds (255 * 127 + 127) / 255 =
                // 127, giving 255. The added 127 rounds to nearest, and the sum cannot pass 255.
                if (a < 128) {
                    dst[x] = Pack(255, KEY_R, KEY_G, KEY_B);
                } else {
                    // Whatever the shape does not cover takes the outline colour.
                    int rest = 255 - a;
                    dst[x] = Pack(255, r + (edge.r * rest + 127) / 255, g + (edge.g * rest + 127) / 255,
                                  b + (edge.b * rest + 127) / 255);
                }
                break;
            }
        }
    }
    // Tells cairo that the pixels changed behind its back, so later use does not rely on stale
    // contents.
    cairo_surface_mark_dirty(out);
    return out;
}

bool CheckKeySafety(cairo_surface_t *picture, Finish finish, const std::string &name)
{
    cairo_surface_flush(picture);
    int w = cairo_image_surface_get_width(picture);
    int h = cairo_image_surface_get_height(picture);
    int bad = 0;
    for (int y = 0; y < h; y++) {
        const uint32_t *row = Row(picture, y);
        for (int x = 0; x < w; x++) {
            uint32_t p = row[x];
            // The top byte of an RGB24 pixel is undefined, so only an Alpha picture's is read.
            int a = finish == Finish::Alpha ? int(p >> 24) : 255;
            int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (a < 128)
                continue;  // faint alpha pixels carry no colour worth judging
            // Undoes the premultiplication to judge the colour itself: (128,0,128) at a = 128 is
            // full magenta, though its stored values look far from it.
            if (a < 255) {
                r = r * 255 / a;
                g = g * 255 / a;
                b = b * 255 / a;
            }
            bool key = r == KEY_R && g == KEY_G && b == KEY_B;
            // Exact magenta is allowed in Keyed pictures alone; in the other two it counts as bad.
            if (finish == Finish::Keyed && key)
                continue;
            if (key || NearKey(r, g, b)) {
                // Only the first bad pixel is printed, so a wholly wrong picture gives one
                // message.
                if (bad == 0)
                    fprintf(stderr, "artgen: %s: pixel (%d,%d) = (%d,%d,%d) is too close to magenta\n",
                            name.c_str(), x, y, r, g, b);
                bad++;
            }
        }
    }
    return bad == 0;
}

bool WritePng(cairo_surface_t *picture, const std::string &path)
{
    std::error_code ec;
    // The error code is not examined: a folder that could not be made shows up as the failed write
    // below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (cairo_surface_write_to_png(picture, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

void SetColor(cairo_t *cr, Rgb c, double alpha)
{
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// Rounds each channel to nearest, so halfway from 0 to 255 gives 128. t is not clamped.
Rgb Mix(Rgb a, Rgb b, double t)
{
    return {int(std::lround(a.r + (b.r - a.r) * t)), int(std::lround(a.g + (b.g - a.g) * t)),
            int(std::lround(a.b + (b.b - a.b) * t))};
}

void RoundedRect(cairo_t *cr, double x, double y, double w, double h, double radius)
{
    // Keeps opposite corners from overlapping: a 40 x 20 box asked for radius 15 gets 10.
    double r = std::min(radius, std::min(w, h) / 2);
    // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
    // straight sides come from cairo joining one arc to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// ---- fonts -----------------------------------------------------------------

namespace {

const char *const kFontDir = "/usr/share/fonts/truetype/dejavu/";

struct FontFile {
    Face face;
    const char *file;
};
// Every Face value needs a row here, since the row count also sizes gFaces, which is indexed by
// Face. The order of rows is free.
const FontFile kFontFiles[] = {
    {Face::Sans, "DejaVuSans.ttf"},
    {Face::SansBold, "DejaVuSans-Bold.ttf"},
    {Face::CondensedBold, "DejaVuSansCondensed-Bold.ttf"},
    {Face::Condensed, "DejaVuSansCondensed.ttf"},
};
const int kFaceCount = sizeof kFontFiles / sizeof kFontFiles[0];

FT_Library gFreeType = nullptr;
cairo_font_face_t *gFaces[kFaceCount] = {};
// cairo identifies user data by this key's address; its contents do not matter.
const cairo_user_data_key_t kFaceKey = {};

void DoneFace(void *face)
{
    FT_Done_Face(static_cast<FT_Face>(face));
}

}  // namespace

// Stops at the first failure; faces loaded until then stay in gFaces for ReleaseFonts to drop.
bool LoadFonts()
{
    if (FT_Init_FreeType(&gFreeType) != 0) {
        fprintf(stderr, "artgen: cannot start FreeType\n");
        return false;
    }
    for (int i = 0; i < kFaceCount; i++) {
        std::string path = std::string(kFontDir) + kFontFiles[i].file;
        FT_Face face;
        if (FT_New_Face(gFreeType, path.c_str(), 0, &face) != 0) {
            fprintf(stderr, "artgen: cannot load the font %s\n", path.c_str());
            return false;
        }
        cairo_font_face_t *cf = cairo_ft_font_face_create_for_ft_face(face, 0);
        // cairo may keep the face beyond our own reference: free the FreeType
        // face only when cairo lets go of it.
        cairo_font_face_set_user_data(cf, &kFaceKey, face, DoneFace);
        gFaces[int(kFontFiles[i].face)] = cf;
    }
    return true;
}

// The order matters. Our references go first, then cairo's caches, which may hold the last ones
// and so trigger DoneFace; FreeType itself goes last because closing it frees any faces left. No
// cairo object may still be in use when this is called.
void ReleaseFonts()
{
    for (auto &f : gFaces) {
        if (f)
            cairo_font_face_destroy(f);
        f = nullptr;
    }
    cairo_debug_reset_static_data();
    if (gFreeType)
        FT_Done_FreeType(gFreeType);
    gFreeType = nullptr;
}

void UseFont(cairo_t *cr, Face face, double size)
{
    cairo_set_font_face(cr, gFaces[int(face)]);
    cairo_set_font_size(cr, size);
    // Unhinted outlines and metrics: the same shapes at every size and place.
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double TextWidth(cairo_t *cr, const std::string &text)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The advance, not the inked width: it includes side bearings and trailing spaces.
    return e.x_advance;
}

// Leaves the context set to the returned size. Unhinted text scales in proportion, so one step is
// enough: 200 wide at size 40 with 150 allowed gives 40 * 150 / 200 = 30.
double FitSize(cairo_t *cr, Face face, double maxSize, const std::string &text, double maxWidth)
{
    UseFont(cr, face, maxSize);
    double w = TextWidth(cr, text);
    double size = w > maxWidth ? maxSize * maxWidth / w : maxSize;
    UseFont(cr, face, size);
    return size;
}

namespace {

// Replaces the current path. With x = 200, a width of 100 and align 0.5, the text starts at 150.
void TextPath(cairo_t *cr, const std::string &text, double x, double baseline, double align)
{
    double w = TextWidth(cr, text);
    cairo_new_path(cr);
    cairo_move_to(cr, x - align * w, baseline);
    cairo_text_path(cr, text.c_str());
}

// Keeps the path for the fill that follows. A stroke is centred on the glyph's edge and the fill
// covers its inner half, so about half of outlineWidth stays visible.
void StrokeOutline(cairo_t *cr, Rgb outline, double outlineWidth)
{
    if (outlineWidth <= 0)
        return;
    SetColor(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
}

}  // namespace

void DrawText(cairo_t *cr, const std::string &text, double x, double baseline, double align, Rgb fill,
              Rgb outline, double outlineWidth)
{
    TextPath(cr, text, x, baseline, align);
    StrokeOutline(cr, outline, outlineWidth);
    SetColor(cr, fill);
    cairo_fill(cr);
}

void DrawGradientText(cairo_t *cr, const std::string &text, double x, double baseline, double align,
                      Rgb top, Rgb bottom, Rgb outline, double outlineWidth)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    TextPath(cr, text, x, baseline, align);
    StrokeOutline(cr, outline, outlineWidth);
    // y_bearing is measured from the baseline and is negative above it: baseline 100, bearing -30
    // and height 38 run the gradient from 70 to 108. The span follows the ink of this particular
    // text.
    cairo_pattern_t *g = cairo_pattern_create_linear(0, baseline + e.y_bearing, 0, baseline + e.y_bearing + e.height);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// ---- words -----------------------------------------------------------------

namespace {

std::vector<std::string> gMisfits;

}  // namespace

void NoteMisfit(const char *english, const std::string &shown, double width, double room)
{
    const std::string language = LanguageInUse().empty() ? "en" : LanguageInUse();
    char line[512];
    snprintf(line, sizeof line, "%s: \"%s\" (for \"%s\") is %.1f pixels wide, its room %.1f", language.c_str(),
             shown.c_str(), english, width, room);
    gMisfits.push_back(line);
}

// The caller selects the font first. The small tolerance absorbs rounding: in a room of 100, a
// width of 100.04 passes and 100.1 is noted.
std::string Fit(cairo_t *cr, const char *english, double room)
{
    const std::string shown = Tr(english);
    const double width = TextWidth(cr, shown);
    if (width > room + 0.05)
        NoteMisfit(english, shown, width, room);
    return shown;
}

// Leaves the context at the returned size. If size 40 is 200 wide in a room of 100, fitting needs
// 20; with minSize 24 the result is 24, and the noted width is measured again at 24, about 120.
double FitHeading(cairo_t *cr, Face face, double maxSize, double minSize, const char *english, double room)
{
    const std::string shown = Tr(english);
    double size = FitSize(cr, face, maxSize, shown, room);
    if (size < minSize) {
        UseFont(cr, face, minSize);
        NoteMisfit(english, shown, TextWidth(cr, shown), room);
        size = minSize;
    }
    return size;
}

std::vector<std::string> TakeMisfits()
{
    std::vector<std::string> taken;
    // Swapping empties the shared list, so each misfit is handed out once.
    taken.swap(gMisfits);
    return taken;
}
