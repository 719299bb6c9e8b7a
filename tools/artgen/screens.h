// The backgrounds and the menu pictures.
#pragma once
#include <cairo.h>

#include "theme.h"

const int SCREEN_W = 320, SCREEN_H = 240;

// The title backdrop (glow, faint grid, the tube that frames the lower
// part) shared by the title picture and the intro pages.
void DrawTitleBackdrop(cairo_t *cr, const Theme &theme, bool tubeFrame);
// The name of the game, centred on `cx`, in tube-metal lettering.
void DrawLogo(cairo_t *cr, const Theme &theme, double cx, double baseline, double size);
// A plate with a dark edge, a ring and a vertical gradient inside.
void DrawPlate(cairo_t *cr, const Theme &theme, double x, double y, double w, double h, double radius,
               Rgb ring, Rgb top, Rgb bottom);

cairo_surface_t *DrawBoardBackground(const Theme &theme);  // back.png
cairo_surface_t *DrawTitleScreen(const Theme &theme);      // titlescreen.png
// play1/2, credits1/2, quit1/2: 162x40, lit = the highlighted picture
cairo_surface_t *DrawTitleItem(const Theme &theme, const char *label, bool lit);
// select.png, select2.png: 206x100 frame around one item at (54, 38), its
// last line saying how to change the item; selecttouch.png and
// select2touch.png say it for a touch screen.
extern const char *const MENU_CHANGE_WORDS;        // "Left / Right to change"
extern const char *const MENU_CHANGE_TOUCH_WORDS;  // "Tap the arrows to change"
cairo_surface_t *DrawMenuFrame(const Theme &theme, const char *caption, const char *change = MENU_CHANGE_WORDS);
// the level-type and game-type items: 98x24, every one of MENU_ITEM_LABELS
// at the same size
extern const char *const MENU_ITEM_LABELS[11];
cairo_surface_t *DrawMenuItem(const Theme &theme, const char *label);
// nolevelsfound.png: 244x50
cairo_surface_t *DrawNoLevelsNotice(const Theme &theme);
