// The letters of the level-completed title and the congratulation lines.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "pictureset.h"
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

// The English letters stand from x = 4 to 239; the word space between
// "Level" and "Completed" is 9 pixels.
const int TITLE_LEFT = 4, TITLE_ROOM = 235, TITLE_WORD_SPACE = 9;

// "Level Completed" in the language being drawn, in the English letters'
// lettering: each distinct letter once ("letter01.png", "letter02.png", ...
// in the order they first come, Alpha) and the text of "letters.dat" that
// places them, one line a letter: "letter03.png 57 short", its picture, its
// x and whether it is drawn at the letters' row (tall) or 10 pixels lower
// (short). The letters stand side by side as wide as their ink, narrowed
// as the English letters are and further, within a bound, where the title
// needs it, a word space between words, centred on the English letters'
// room. False, and
// nothing drawn, where the language keeps the English words; a title
// wider than the room is noted (TakeMisfits) and drawn all the same.
bool DrawTitleLetters(const Theme &theme, std::vector<Picture> *pictures, std::string *places);

enum class BannerStyle { Gold, Plain, Water };
// A line of the congratulations screen: 220x40, `english` drawn in the
// language being drawn.
cairo_surface_t *DrawBanner(const Theme &theme, const char *english, BannerStyle style);
