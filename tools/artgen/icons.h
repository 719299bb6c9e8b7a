// The menu icon at every size a desktop looks for, in the hicolor theme's
// layout: hicolor/<N>x<N>/apps/plumbix.png and hicolor/scalable/apps/plumbix.svg.
#pragma once
#include <string>

#include "theme.h"

// The sizes of the PNG icons, smallest first.
extern const int ICON_SIZES[];
extern const int ICON_SIZE_COUNT;

// Writes every size and the SVG under `dir`; false (and a message on stderr)
// when a file cannot be written.
bool WriteIcons(const Theme &theme, const std::string &dir);
