// The intro pages (title, how to play, controls) and the credits pages.
#pragma once
#include <cairo.h>

#include "theme.h"

cairo_surface_t *DrawIntroPage(const Theme &theme, int page);    // 1 to 3, 320x240
cairo_surface_t *DrawCreditsPage(const Theme &theme, int page);  // 1 to 3, 286x120
