// How well a skin's water shows without its colour. For each tube cell the
// board is looked at as it draws the cell: the dry tube over the board's
// ground, and for a watered cell its water over that. Over the pixels that
// change, the mean relative luminance (WCAG 2.1) of the dry and the watered
// cell gives a contrast ratio, (lighter + 0.05) / (darker + 0.05); every
// cell of a shipped skin must reach 3:1, WCAG's least for the parts of a
// picture a player must tell apart, in each vision below.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "theme.h"

enum class Vision { Normal, Greyscale, Protanopia, Deuteranopia, Tritanopia };
const int VISION_COUNT = 5;
const char *VisionName(Vision vision);

const double LEAST_WATER_CONTRAST = 3.0;

// WCAG's relative luminance of a colour as seen in one vision.
double RelativeLuminance(Rgb c, Vision vision);

// The contrast of each of the 26 tube cells (tile 1 first) in one vision:
// `dry` and `wet` are the two tube sheets (magenta see-through), `ground`
// the board background whose top-left cell lies under every tile. 1 for a
// cell whose water changes no pixel.
std::vector<double> WaterContrast(cairo_surface_t *dry, cairo_surface_t *wet, cairo_surface_t *ground,
                                  Vision vision);

// Prints the skin's line, "water contrast of "NAME" (min/median/max over 26
// cells): normal a/b/c, greyscale ..., protanopia ..., deuteranopia ...,
// tritanopia ...", on stdout, and a line on stderr for every cell below
// LEAST_WATER_CONTRAST; false when there is one.
bool ReportWaterContrast(const std::string &name, cairo_surface_t *dry, cairo_surface_t *wet,
                         cairo_surface_t *ground);

// The same for a run directory: "graphics/" as "default" and every folder
// under "skins/" in name order, a picture a skin lacks taken from
// "graphics/". False when a picture cannot be read or a cell falls short.
bool ReportRunDirectory(const std::string &runDir);
