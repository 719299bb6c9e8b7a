// Drawing helpers on top of cairo: layers, colours, fonts loaded by path,
// outlined text, and turning a drawn layer into the pixels the game loads.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "theme.h"

// How the game treats a picture when it loads it.
enum class Finish {
    Keyed,   // magenta is transparent: every pixel solid or exactly magenta
    Opaque,  // a plain opaque background
    Alpha,   // per-pixel alpha kept
};

// The transparent colour of keyed pictures.
const int KEY_R = 255, KEY_G = 0, KEY_B = 255;
// Any other colour of a picture stays at least this far from magenta in at
// least one channel, so that a 16-bit screen cannot merge it with the key.
const int KEY_MARGIN = 40;
bool NearKey(int r, int g, int b);

// A new fully transparent ARGB layer of the given size.
cairo_surface_t *NewLayer(int width, int height);

// Turns a drawn layer into the finished picture (the layer is not freed):
// Keyed gives an RGB24 surface in which pixels of at least half coverage
// become solid, their partial coverage blended into `edge`, and all others
// exact magenta; Opaque gives RGB24 of the layer over black; Alpha a copy.
cairo_surface_t *FinishLayer(cairo_surface_t *layer, Finish finish, Rgb edge);

// Checks a finished picture: false (and a message on stderr) when a visible
// pixel comes near magenta without being the key itself.
bool CheckKeySafety(cairo_surface_t *picture, Finish finish, const std::string &name);

// Writes a finished picture as PNG, creating folders as needed.
bool WritePng(cairo_surface_t *picture, const std::string &path);

// Colours.
void SetColor(cairo_t *cr, Rgb c, double alpha = 1.0);
Rgb Mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b

// Rounded rectangle path.
void RoundedRect(cairo_t *cr, double x, double y, double w, double h, double radius);

// Fonts, loaded from the DejaVu files by path.
enum class Face { Sans, SansBold, CondensedBold, Condensed };
bool LoadFonts();
void ReleaseFonts();
void UseFont(cairo_t *cr, Face face, double size);

// Width of a text line in the current font of `cr`.
double TextWidth(cairo_t *cr, const std::string &text);
// Largest size up to `maxSize` at which `text` fits into `maxWidth`.
double FitSize(cairo_t *cr, Face face, double maxSize, const std::string &text, double maxWidth);

// Text at a baseline: an outline of width `outlineWidth` (none when 0) around
// a plain fill. `align` is 0 for left, 0.5 for centred, 1 for right.
void DrawText(cairo_t *cr, const std::string &text, double x, double baseline, double align, Rgb fill,
              Rgb outline, double outlineWidth);
// The same with a vertical gradient fill from `top` to `bottom` over the
// glyphs' height.
void DrawGradientText(cairo_t *cr, const std::string &text, double x, double baseline, double align,
                      Rgb top, Rgb bottom, Rgb outline, double outlineWidth);

// ---- words -------------------------------------------------------------------
//
// The words drawn into pictures are marked N_("...") where they are written
// (xgettext takes them into po/plumbix.pot) and looked up as they are drawn,
// in the language whose picture set is being drawn (catalogue.h's Tr; English
// draws the words as written).

// `english` in the language being drawn, measured in the current font of `cr`
// against `room`, the width its place in the picture has: a word wider than
// its room is noted (NotedMisfits) and drawn all the same.
std::string Fit(cairo_t *cr, const char *english, double room);
// A heading that may shrink to its room, as the design's headings do, but no
// further than `minSize`: the size to draw `english` in `face` (at most
// `maxSize`), with a word that needs less than `minSize` noted.
double FitHeading(cairo_t *cr, Face face, double maxSize, double minSize, const char *english, double room);
// Notes `shown` (for `english`), `width` pixels wide where its room is `room`.
void NoteMisfit(const char *english, const std::string &shown, double width, double room);
// One line per word that did not fit since the last call, each naming the
// language, the word, its width and its room.
std::vector<std::string> TakeMisfits();
