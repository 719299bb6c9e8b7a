// The intro pages (title, how to play, controls) and the credits pages.
#pragma once
#include <cairo.h>

#include "theme.h"

// 1 to 3, 320x240; `touch` draws the first page for a touch screen
// (intro1touch.png), whose last line asks for a tap instead of a button.
cairo_surface_t *DrawIntroPage(const Theme &theme, int page, bool touch = false);
// The credits pages lie at (17, 110) over the title picture; 110 high, they
// end above the tube along its bottom and the tap on it.
const int CREDITS_PAGE_W = 286, CREDITS_PAGE_H = 110;
cairo_surface_t *DrawCreditsPage(const Theme &theme, int page);  // 1 to 3
