// Small marks of the additions to play: the padlock over a locked tile and
// the title's help button.
#pragma once
#include <cairo.h>

#include "theme.h"

cairo_surface_t *DrawLockMark(const Theme &theme);  // 24x24, keyed

// The title's help button: a "?" on a round plate, for a click.
cairo_surface_t *DrawHelpButton(const Theme &theme);  // 22x22, keyed
