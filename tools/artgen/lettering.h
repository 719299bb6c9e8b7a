// The letters of the level-completed title and the congratulation lines.
#pragma once
#include <cairo.h>

#include "theme.h"

// One letter picture of "Level Completed".
struct LetterShape {
    const char *file;   // "l1.png" ...
    const char *glyph;  // the letter it shows
    bool tall;          // tall letters are drawn 10 pixels higher than short ones
    int width;          // room up to the next letter on the screen
};
extern const LetterShape LETTERS[10];

// Tall letters are 30 pixels high and short ones 20, and both stand on the
// same baseline: 30 pixels below where a tall letter is drawn.
const int TALL_HEIGHT = 30, SHORT_HEIGHT = 20;

cairo_surface_t *DrawLetter(const Theme &theme, const LetterShape &letter);

enum class BannerStyle { Gold, Plain, Water };
// A line of the congratulations screen: 220x40, `english` drawn in the
// language being drawn.
cairo_surface_t *DrawBanner(const Theme &theme, const char *english, BannerStyle style);
