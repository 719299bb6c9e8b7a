#include "lettering.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

// The outline around `path` (the current path of `cr`), then the path
// filled with the accent gradient from `top` to `baseline`.
void Paint(cairo_t *cr, const Theme &theme, cairo_path_t *path, double top, double baseline)
{
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, kOutline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_pattern_t *g = cairo_pattern_create_linear(0, top, 0, baseline);
    Rgb a = theme.accentLight, b = theme.accent, c = theme.accentDark;
    cairo_pattern_add_color_stop_rgb(g, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.5, b.r / 255.0, b.g / 255.0, b.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_append_path(cr, path);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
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

    // the gradient runs over the height of a tall letter for every letter, so
    // the word reads as one band of colour
    Paint(cr, theme, path, baseline - (baselineTall - kInset), baseline);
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

namespace {

// The letters of a UTF-8 text, each as its own UTF-8 string.
std::vector<std::string> Characters(const std::string &text)
{
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = (unsigned char)text[i];
        const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

unsigned CodePoint(const std::string &character)
{
    const unsigned char c = (unsigned char)character[0];
    const size_t length = character.size();
    unsigned point = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < length; k++)
        point = point << 6 | ((unsigned char)character[k] & 0x3F);
    return point;
}

std::string Utf8(unsigned point)
{
    std::string s;
    if (point < 0x80) {
        s.push_back(char(point));
    } else if (point < 0x800) {
        s.push_back(char(0xC0 | point >> 6));
        s.push_back(char(0x80 | (point & 0x3F)));
    } else {
        s.push_back(char(0xE0 | point >> 12));
        s.push_back(char(0x80 | ((point >> 6) & 0x3F)));
        s.push_back(char(0x80 | (point & 0x3F)));
    }
    return s;
}

// The small letter a marked small letter is drawn on ("é" on "e", "i" on a
// dotless "ı", "й" on "и"): its height, not the mark's, decides whether the
// letter takes the small letters' scale. Other letters are their own.
unsigned BaseLetter(unsigned point)
{
    static const struct {
        unsigned first, last, base;
    } marked[] = {
        {0xE0, 0xE6, 'a'},    {0xE7, 0xE7, 'c'},    {0xE8, 0xEB, 'e'},    {0xEC, 0xEF, 0x131},
        {0xF1, 0xF1, 'n'},    {0xF2, 0xF6, 'o'},    {0xF8, 0xF8, 'o'},    {0xF9, 0xFC, 'u'},
        {0xFD, 0xFD, 'y'},    {0xFF, 0xFF, 'y'},    {'i', 'i', 0x131},    {'j', 'j', 0x237},
        {0x101, 0x105, 'a'},  {0x107, 0x10D, 'c'},  {0x113, 0x11B, 'e'},  {0x11D, 0x123, 'g'},
        {0x129, 0x12F, 0x131}, {0x135, 0x135, 0x237}, {0x144, 0x148, 'n'}, {0x14D, 0x151, 'o'},
        {0x153, 0x153, 'o'},  {0x155, 0x159, 'r'},  {0x15B, 0x161, 's'},  {0x169, 0x173, 'u'},
        {0x175, 0x175, 'w'},  {0x177, 0x177, 'y'},  {0x17A, 0x17E, 'z'},  {0x451, 0x451, 0x435},
        {0x439, 0x439, 0x438}, {0x456, 0x457, 0x131}, {0x45E, 0x45E, 0x443},
    };
    for (const auto &m : marked)
        // In the Latin Extended-A rows the small letters are the odd points.
        if (point >= m.first && point <= m.last && (m.first < 0x100 || m.first >= 0x400 || point % 2 == m.first % 2))
            return m.base;
    return point;
}

const double kBaselineTall = TALL_HEIGHT - kInset;  // every letter's baseline in a tall picture

// One letter of the title in a language, in the English letters' lettering:
// the same baseline, outline and gradient band, the tall letters' scale
// for capitals and letters with ascenders, the small letters' for the rest
// (a small letter's accent or dot then reaches into the tall letters' top
// ten pixels, and the letter is drawn as high as they are).
class PhraseLetter {
public:
    explicit PhraseLetter(const std::string &glyph) : glyph_(glyph)
    {
        cairo_surface_t *probe = NewLayer(1, 1);
        cairo_t *pc = cairo_create(probe);
        UseFont(pc, Face::CondensedBold, kGlyphSize);
        const Ink tallRef = Measure(pc, "l"), shortRef = Measure(pc, "x");
        ink_ = Measure(pc, glyph.c_str());
        const Ink base = Measure(pc, Utf8(BaseLetter(CodePoint(glyph))).c_str());
        cairo_destroy(pc);
        cairo_surface_destroy(probe);

        const double baselineShort = kBaselineTall - (TALL_HEIGHT - SHORT_HEIGHT);
        // A small letter's top is at most a little above the x's (round
        // letters overshoot it).
        const bool small = base.y0 >= shortRef.y0 * 1.08;
        sy_ = small ? (baselineShort - kInset) / -shortRef.y0 : (kBaselineTall - kInset) / -tallRef.y0;
        tall_ = !small || -ink_.y0 * sy_ > baselineShort;
        baseline_ = tall_ ? kBaselineTall : baselineShort;
        // a mark over a capital keeps within the picture
        sy_ = std::min(sy_, (baseline_ - kInset) / -ink_.y0);
        fullWidth_ = (kBaselineTall - kInset) / -tallRef.y0 * 0.86;
    }
    bool Tall() const { return tall_; }
    // As wide as its ink at `narrowing` times the English letters' width
    // factor, the outline's room either side.
    int Width(double narrowing) const
    {
        return int(std::ceil((ink_.x1 - ink_.x0) * fullWidth_ * narrowing + 2 * kInset));
    }
    cairo_surface_t *Draw(const Theme &theme, double narrowing) const
    {
        const double sx = fullWidth_ * narrowing, inkWidth = (ink_.x1 - ink_.x0) * sx;
        const int width = Width(narrowing);
        int height = tall_ ? TALL_HEIGHT : SHORT_HEIGHT;
        if (ink_.y1 * sy_ > 2)  // a descender
            height = int(std::ceil(baseline_ + ink_.y1 * sy_ + kInset));
        cairo_surface_t *layer = NewLayer(width, height);
        cairo_t *cr = cairo_create(layer);
        UseFont(cr, Face::CondensedBold, kGlyphSize);
        cairo_save(cr);
        cairo_translate(cr, (width - inkWidth) / 2 - ink_.x0 * sx, baseline_);
        cairo_scale(cr, sx, sy_);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_text_path(cr, glyph_.c_str());
        cairo_restore(cr);
        cairo_path_t *path = cairo_copy_path(cr);
        Paint(cr, theme, path, baseline_ - (kBaselineTall - kInset), baseline_);
        cairo_path_destroy(path);
        cairo_destroy(cr);
        return layer;
    }

private:
    std::string glyph_;
    Ink ink_;
    double sy_, baseline_, fullWidth_;
    bool tall_;
};

// The English letters are narrowed to their rooms, on the whole to nine
// tenths of their width factor: a language's letters are drawn so, and
// narrowed further, down to three quarters, only where the title would not
// fit the English letters' room.
const double kNarrowing = 0.90, kNarrowest = 0.75;

}  // namespace

bool DrawTitleLetters(const Theme &theme, std::vector<Picture> *pictures, std::string *places)
{
    // TRANSLATORS: the level-completed screen's title, drawn in big letters
    // that drop in and bob: at most as wide as "Level Completed" there.
    const char *english = N_("Level Completed");
    const std::string words = Tr(english);
    if (words == english)
        return false;
    std::vector<std::string> glyphs;
    std::vector<PhraseLetter> shapes;
    std::vector<int> order;  // each place's letter; -1 a word space
    for (const std::string &glyph : Characters(words)) {
        if (glyph == " ") {
            order.push_back(-1);
            continue;
        }
        const size_t i = std::find(glyphs.begin(), glyphs.end(), glyph) - glyphs.begin();
        if (i == glyphs.size()) {
            glyphs.push_back(glyph);
            shapes.emplace_back(glyph);
        }
        order.push_back((int)i);
    }
    auto widthAt = [&](double narrowing) {
        int width = 0;
        for (int i : order)
            width += i < 0 ? TITLE_WORD_SPACE : shapes[i].Width(narrowing);
        return width;
    };
    // In hundredths, so that every run takes the same steps.
    int hundredths = int(kNarrowing * 100 + 0.5);
    while (widthAt(hundredths / 100.0) > TITLE_ROOM && hundredths > int(kNarrowest * 100 + 0.5))
        hundredths--;
    const double narrowing = hundredths / 100.0;
    const int width = widthAt(narrowing);
    if (width > TITLE_ROOM)
        NoteMisfit(english, words, width, TITLE_ROOM);
    // centred on the English letters' room
    int x = TITLE_LEFT + (TITLE_ROOM - width) / 2;
    char line[64];
    *places = "# The letters of \"" + words + "\" on the level-completed screen, in order:\n"
              "# picture, x, and tall (drawn at the letters' row) or short (10 pixels lower).\n";
    for (int i : order) {
        if (i < 0) {
            x += TITLE_WORD_SPACE;
            continue;
        }
        snprintf(line, sizeof line, "letter%02d.png %d %s\n", i + 1, x, shapes[i].Tall() ? "tall" : "short");
        *places += line;
        x += shapes[i].Width(narrowing);
    }
    for (size_t i = 0; i < shapes.size(); i++) {
        snprintf(line, sizeof line, "letter%02zu.png", i + 1);
        cairo_surface_t *layer = shapes[i].Draw(theme, narrowing);
        pictures->push_back({line, Finish::Alpha, FinishLayer(layer, Finish::Alpha, theme.outline)});
        cairo_surface_destroy(layer);
    }
    return true;
}
