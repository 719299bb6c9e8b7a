#include "pages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "canvas.h"
#include "screens.h"
#include "tiles.h"

namespace {

// A page's heading, within the page's panels (8 pixels in from either side).
void Heading(cairo_t *cr, const Theme &theme, const char *english, double baseline)
{
    UseFont(cr, Face::SansBold, 20);
    DrawText(cr, Fit(cr, english, SCREEN_W - 16), SCREEN_W / 2.0, baseline, 0.5, theme.accent, theme.outline, 3.5);
}

// A tile at `scale` times its size with its top-left corner at (x, y).
void Tile(cairo_t *cr, const Theme &theme, int tile, bool wet, double x, double y, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    DrawTile(cr, theme, tile, wet);
    cairo_restore(cr);
}

// A board cell with a tile on it (none for tile 0).
void Cell(cairo_t *cr, const Theme &theme, int tile, double x, double y, double scale = 1, bool wet = false)
{
    RoundedRect(cr, x + 1, y + 1, CELL * scale - 2, CELL * scale - 2, 2.5 * scale);
    SetColor(cr, theme.bgCell);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.bgDeep);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (tile)
        Tile(cr, theme, tile, wet, x, y, scale);
}

// A round arrow about (x, y), clockwise (dir 1) or counter-clockwise (-1).
void TurnArrow(cairo_t *cr, const Theme &theme, double x, double y, double r, int dir = 1)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, dir, 1);
    double a0 = -M_PI * 0.8, a1 = M_PI * 0.3;
    double hx = r * std::cos(a1), hy = r * std::sin(a1);
    double tx = -std::sin(a1), ty = std::cos(a1);  // along the turn
    double nx = std::cos(a1), ny = std::sin(a1);   // away from the centre
    auto head = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, hx + tx * 5.5, hy + ty * 5.5);
        cairo_line_to(cr, hx + nx * 4.5, hy + ny * 4.5);
        cairo_line_to(cr, hx - nx * 4.5, hy - ny * 4.5);
        cairo_close_path(cr);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const struct {
        Rgb color;
        double width;
    } passes[] = {{theme.outline, 5}, {theme.accent, 2.2}};
    for (const auto &pass : passes) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r, a0, a1);
        SetColor(cr, pass.color);
        cairo_set_line_width(cr, pass.width);
        cairo_stroke(cr);
        head();
        cairo_set_line_width(cr, pass.width - 2.2);
        if (pass.width > 2.2)
            cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A flat arrow pointing right, centred at (x, y), in `fill`.
void FlatArrow(cairo_t *cr, const Theme &theme, double x, double y, double size, Rgb fill)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x - size, y - size * 0.3);
    cairo_line_to(cr, x, y - size * 0.3);
    cairo_line_to(cr, x, y - size * 0.8);
    cairo_line_to(cr, x + size, y);
    cairo_line_to(cr, x, y + size * 0.8);
    cairo_line_to(cr, x, y + size * 0.3);
    cairo_line_to(cr, x - size, y + size * 0.3);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    SetColor(cr, fill);
    cairo_fill(cr);
}

// "Becomes": a plain arrow between the two halves of a before-and-after.
void Becomes(cairo_t *cr, const Theme &theme, double x, double y)
{
    FlatArrow(cr, theme, x, y, 7, theme.textDim);
}

// The slide arrow beside a row, as the board shows it, in a cell at (x, y).
void ArrowCell(cairo_t *cr, const Theme &theme, double x, double y, double scale)
{
    FlatArrow(cr, theme, x + CELL * scale / 2, y + CELL * scale / 2, 7 * scale, theme.accent);
}

// A plate behind one part of a page.
void Panel(cairo_t *cr, const Theme &theme, double x, double y, double w, double h)
{
    RoundedRect(cr, x, y, w, h, 8);
    SetColor(cr, theme.plate, 0.85);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.pipeDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The title page's last line says how to go on: a press of a button, or on
// a touch screen a tap.
void IntroTitle(cairo_t *cr, const Theme &theme, bool touch)
{
    DrawTitleBackdrop(cr, theme, true);
    DrawLogo(cr, theme, 160, 84, 58);
    UseFont(cr, Face::Sans, 13);
    DrawText(cr, Fit(cr, N_("a water-tube puzzle"), SCREEN_W - 40), 160, 110, 0.5, theme.text, theme.outline, 2.5);
    // a short run of tubes with the tap in the middle, all filled
    const int run[] = {21, 16, 16, 6, 16, 16, 23};
    const double scale = 1.25, size = CELL * scale;
    double x0 = 160 - 7 * size / 2;
    for (int i = 0; i < 7; i++)
        Tile(cr, theme, run[i], true, x0 + i * size, 130, scale);
    // between the tubes down both sides
    UseFont(cr, Face::Sans, 10);
    DrawText(cr, Fit(cr, touch ? N_("Tap to start") : N_("Press a button to start"), SCREEN_W - 40), 160, 196, 0.5,
             theme.textDim, theme.outline, 2);
}

// The page is on screen for three and a half seconds: one short line for
// the goal and one per game type, each beside a picture of its move, before
// and after.
void IntroHowToPlay(cairo_t *cr, const Theme &theme)
{
    DrawTitleBackdrop(cr, theme, false);
    Heading(cr, theme, N_("How to play"), 28);

    // The goal: a run of tubes with one tile turned wrong, then the same
    // run joined up and full of water.
    UseFont(cr, Face::SansBold, 12);
    DrawText(cr, Fit(cr, N_("Fill every tube from the tap"), SCREEN_W - 16), SCREEN_W / 2.0, 51, 0.5, theme.text,
             theme.outline, 2.5);
    const int before[] = {21, 6, 16, 24}, after[] = {21, 6, 16, 23};
    const double goalY = 59;
    for (int i = 0; i < 4; i++) {
        Cell(cr, theme, before[i], 44 + i * CELL, goalY);
        Cell(cr, theme, after[i], 180 + i * CELL, goalY, 1, true);
    }
    Becomes(cr, theme, 160, goalY + CELL / 2.0);

    struct Way {
        const char *name, *how;
    };
    const Way ways[] = {
        {N_("Rotating"), N_("Turn a tile")},
        {N_("Sliding"), N_("Push a row along")},
        {N_("Slide & Rotate"), N_("Both")},
    };
    const double rowH = 44, first = 92, pictureX = 150, cell = 0.85 * CELL;
    // The words end before the first picture of any row (the sliding row's,
    // at pictureX - 16) begins.
    const double wordsRoom = pictureX - 16 - 4 - 18;
    for (int i = 0; i < 3; i++) {
        double top = first + i * (rowH + 4), mid = top + rowH / 2;
        Panel(cr, theme, 8, top, SCREEN_W - 16, rowH);
        UseFont(cr, Face::SansBold, 13);
        DrawText(cr, Fit(cr, ways[i].name, wordsRoom), 18, top + 19, 0, theme.accent, theme.outline, 2.5);
        UseFont(cr, Face::Sans, 11);
        DrawText(cr, Fit(cr, ways[i].how, wordsRoom), 18, top + 35, 0, theme.text, theme.outline, 0);

        double y = mid - cell / 2;
        if (i == 0) {
            // a corner, the turn, the corner a quarter turn on
            Cell(cr, theme, 17, pictureX + 14, y, 0.85);
            TurnArrow(cr, theme, pictureX + 60, mid, 8);
            Cell(cr, theme, 20, pictureX + 86, y, 0.85);
        } else if (i == 1) {
            // a row and its arrow; the tile pushed off the end comes back in
            // at the other
            const int row[] = {16, 20, 15}, pushed[] = {15, 16, 20};
            const double small = 0.75, step = CELL * small, y2 = mid - step / 2;
            for (int c = 0; c < 3; c++) {
                Cell(cr, theme, row[c], pictureX - 16 + c * step, y2, small);
                Cell(cr, theme, pushed[c], pictureX + 86 + c * step, y2, small);
            }
            ArrowCell(cr, theme, pictureX - 16 + 3 * step - 1, y2, small);
            ArrowCell(cr, theme, pictureX + 86 + 3 * step - 1, y2, small);
            Becomes(cr, theme, pictureX + 70, mid);
        } else {
            Cell(cr, theme, 12, pictureX + 14, y, 0.85);
            TurnArrow(cr, theme, pictureX + 48, mid, 7);
            UseFont(cr, Face::SansBold, 13);
            DrawText(cr, "+", pictureX + 72, mid + 5, 0.5, theme.text, theme.outline, 2.5);
            Cell(cr, theme, 16, pictureX + 86, y, 0.85);
            Cell(cr, theme, 19, pictureX + 86 + cell, y, 0.85);
            ArrowCell(cr, theme, pictureX + 86 + 2 * cell - 2, y, 0.7);
        }
    }
}

// ---- the controls page --------------------------------------------------------

// A key of a keyboard, `w` wide, its top-left at (x, y), with a label or,
// for the labels "<", ">", "^", "v" and "ret", a drawn symbol.
void KeyCap(cairo_t *cr, const Theme &theme, double x, double y, double w, const std::string &label)
{
    const double h = 15;
    RoundedRect(cr, x, y, w, h, 3);
    SetColor(cr, theme.outline);
    cairo_fill(cr);
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 3, 2.5);
    cairo_pattern_t *g = cairo_pattern_create_linear(0, y + 1, 0, y + h - 2);
    Rgb top = theme.pipeShine, bottom = theme.pipeLight;
    cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);

    double cx = x + w / 2, cy = y + (h - 2) / 2 + 0.5;
    SetColor(cr, theme.outline);
    cairo_new_path(cr);
    if (label == "<" || label == ">" || label == "^" || label == "v") {
        double dx = label == "<" ? -1 : label == ">" ? 1 : 0, dy = label == "^" ? -1 : label == "v" ? 1 : 0;
        double s = 3.5;
        cairo_move_to(cr, cx + dx * s, cy + dy * s);
        cairo_line_to(cr, cx - dx * s + dy * s, cy - dy * s + dx * s);
        cairo_line_to(cr, cx - dx * s - dy * s, cy - dy * s - dx * s);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (label == "ret") {
        // the return key's bent arrow
        cairo_move_to(cr, cx + 4, cy - 4);
        cairo_line_to(cr, cx + 4, cy + 1);
        cairo_line_to(cr, cx - 2, cy + 1);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 5, cy + 1);
        cairo_line_to(cr, cx - 1.5, cy - 2.5);
        cairo_line_to(cr, cx - 1.5, cy + 4.5);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        UseFont(cr, Face::CondensedBold, 10);
        DrawText(cr, label, cx, y + 10.5, 0.5, theme.outline, theme.outline, 0);
    }
}

// A mouse seen from above, centred at (x, y), with its left (-1) or right
// (1) button lit, or neither (0).
void MouseIcon(cairo_t *cr, const Theme &theme, double x, double y, int lit)
{
    const double w = 14, h = 20, left = x - w / 2, top = y - h / 2;
    RoundedRect(cr, left, top, w, h, 6.5);
    SetColor(cr, theme.pipeLight);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (lit) {
        cairo_save(cr);
        RoundedRect(cr, left, top, w, h, 6.5);
        cairo_clip(cr);
        cairo_rectangle(cr, lit < 0 ? left : x, top, w / 2, 8);
        SetColor(cr, theme.accent);
        cairo_fill(cr);
        cairo_restore(cr);
        RoundedRect(cr, left, top, w, h, 6.5);
        SetColor(cr, theme.outline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left, top + 8);
    cairo_line_to(cr, left + w, top + 8);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, top + 8);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The mouse pointer, its tip at (x, y): the mouse needs no cursor, it
// points at the tile itself.
void Pointer(cairo_t *cr, const Theme &theme, double x, double y)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 17);
    cairo_line_to(cr, x + 4.2, y + 13);
    cairo_line_to(cr, x + 7.5, y + 19.5);
    cairo_line_to(cr, x + 10.2, y + 18.2);
    cairo_line_to(cr, x + 7, y + 12);
    cairo_line_to(cr, x + 12.4, y + 12);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    SetColor(cr, theme.text);
    cairo_fill(cr);
}

// A pad's d-pad, centred at (x, y).
void DPad(cairo_t *cr, const Theme &theme, double x, double y)
{
    const double arm = 9, half = 3.5;
    cairo_new_path(cr);
    cairo_move_to(cr, x - half, y - arm);
    cairo_line_to(cr, x + half, y - arm);
    cairo_line_to(cr, x + half, y - half);
    cairo_line_to(cr, x + arm, y - half);
    cairo_line_to(cr, x + arm, y + half);
    cairo_line_to(cr, x + half, y + half);
    cairo_line_to(cr, x + half, y + arm);
    cairo_line_to(cr, x - half, y + arm);
    cairo_line_to(cr, x - half, y + half);
    cairo_line_to(cr, x - arm, y + half);
    cairo_line_to(cr, x - arm, y - half);
    cairo_line_to(cr, x - half, y - half);
    cairo_close_path(cr);
    SetColor(cr, theme.accent);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A pad's four face buttons in their diamond, centred at (x, y); the ones
// named in `lit` ("l", "r", "t", "b" for left, right, top, bottom) lit.
// Buttons count by their place, so they carry no letters: pads name them
// differently, the handheld's left and bottom are A and X, right and top
// B and Y.
void FaceButtons(cairo_t *cr, const Theme &theme, double x, double y, const std::string &lit)
{
    const struct {
        char name;
        double dx, dy;
    } buttons[] = {{'t', 0, -6.5}, {'l', -6.5, 0}, {'r', 6.5, 0}, {'b', 0, 6.5}};
    for (const auto &b : buttons) {
        cairo_new_path(cr);
        cairo_arc(cr, x + b.dx, y + b.dy, 3.6, 0, 2 * M_PI);
        bool on = lit.find(b.name) != std::string::npos;
        SetColor(cr, on ? theme.accent : theme.pipeDark);
        cairo_fill_preserve(cr);
        SetColor(cr, theme.outline);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

// A pill with a button's name on it, centred at (x, y).
void NamedButton(cairo_t *cr, const Theme &theme, double x, double y, const char *name)
{
    UseFont(cr, Face::CondensedBold, 9.5);
    double w = TextWidth(cr, name) + 10;
    RoundedRect(cr, x - w / 2, y - 6.5, w, 13, 6.5);
    SetColor(cr, theme.accent);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    DrawText(cr, name, x, y + 3.4, 0.5, theme.outline, theme.outline, 0);
}

// Keys in a row, centred on `x`, each as wide as its label needs.
void KeyRow(cairo_t *cr, const Theme &theme, double x, double y, const std::vector<std::string> &keys)
{
    std::vector<double> widths;
    double total = 0;
    for (const std::string &k : keys) {
        UseFont(cr, Face::CondensedBold, 10);
        double w = k.size() == 1 || k == "ret" ? 15 : TextWidth(cr, k) + 10;
        widths.push_back(w);
        total += w;
    }
    total += 3 * (keys.size() - 1);
    double left = x - total / 2;
    for (size_t i = 0; i < keys.size(); i++) {
        KeyCap(cr, theme, left, y - 7.5, widths[i], keys[i]);
        left += widths[i] + 3;
    }
}

// Draws `draw` scaled by `scale` about (x, y): the row icons are the same
// pictures as anywhere else, made to fit a row of the controls table.
template <class Draw>
void Scaled(cairo_t *cr, double x, double y, double scale, Draw draw)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -x, -y);
    draw();
    cairo_restore(cr);
}

// The middle button of the mouse (the wheel) lit.
void MiddleClick(cairo_t *cr, const Theme &theme, double x, double y)
{
    MouseIcon(cr, theme, x, y, 0);
    RoundedRect(cr, x - 2, y - 8.5, 4, 6, 2);
    SetColor(cr, theme.accent);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A few words in a column where a picture would say less, centred on `x`
// and within `room`.
void Note(cairo_t *cr, const Theme &theme, double x, double y, const char *english, double room)
{
    UseFont(cr, Face::Condensed, 9.5);
    DrawText(cr, Fit(cr, english, room), x, y + 3.5, 0.5, theme.textDim, theme.outline, 0);
}

// The width of a row of keys (KeyRow).
double KeyRowWidth(cairo_t *cr, const std::vector<std::string> &keys)
{
    double total = 0;
    for (const std::string &k : keys) {
        UseFont(cr, Face::CondensedBold, 10);
        total += k.size() == 1 || k == "ret" ? 15 : TextWidth(cr, k) + 10;
    }
    return total + 3 * (keys.size() - 1);
}

// Keyboard, mouse and pad side by side, a row per thing to do, pictures
// in place of words wherever a picture says it; every key, button and
// click of the game is on the page. The rows are low enough for all ten
// to fit, the design's four first. The key caps and the pad's buttons carry
// the names printed on them; the rest is words, each within the room
// between its neighbours.
void IntroControls(cairo_t *cr, const Theme &theme)
{
    DrawTitleBackdrop(cr, theme, false);
    Heading(cr, theme, N_("Controls"), 24);

    const double colKeys = 112, colMouse = 214, colPad = 276, labelX = 14;
    // A column's heading keeps to its half of the way to the next column
    // (or to the panels' edge).
    const double pageLeft = 8, pageRight = SCREEN_W - 8;
    auto headRoom = [](double left, double centre, double right) {
        return 2 * std::min(centre - left, right - centre) - 4;
    };
    UseFont(cr, Face::SansBold, 12);
    DrawText(cr, Fit(cr, N_("Keyboard"), headRoom(pageLeft, colKeys, (colKeys + colMouse) / 2)), colKeys, 42, 0.5,
             theme.accent, theme.outline, 2.5);
    DrawText(cr, Fit(cr, N_("Mouse"), headRoom((colKeys + colMouse) / 2, colMouse, (colMouse + colPad) / 2)),
             colMouse, 42, 0.5, theme.accent, theme.outline, 2.5);
    DrawText(cr, Fit(cr, N_("Pad"), headRoom((colMouse + colPad) / 2, colPad, pageRight)), colPad, 42, 0.5,
             theme.accent, theme.outline, 2.5);

    const double rowH = 16, first = 47;
    const char *labels[] = {N_("Move"), N_("Turn"), N_("Turn"), N_("Back"), N_("Undo"),
                            N_("Redo"), N_("Restart"), N_("Hint"), N_("Lock"), N_("Help")};
    const int rows = sizeof labels / sizeof labels[0];
    // What each row shows on the keyboard (the key caps' own names).
    const std::vector<std::string> keys[] = {
        {"<", "^", "v", ">"}, {"Z"}, {"X", "Space", "ret"}, {"Esc"}, {"Bksp", "Ctrl+Z"},
        {"Ctrl+Y", "Ctrl+Shift+Z"}, {"R"}, {"G"}, {"C"}, {"F1", "H"},
    };
    // the turn arrows in front of the keys of rows 1 and 2
    const double arrowX = 58, arrowLeft = arrowX - 7 * 0.8 - 2;
    // where the pad's badges of a row begin
    auto pillLeft = [&](double x, const char *name) {
        UseFont(cr, Face::CondensedBold, 9.5);
        return x - (TextWidth(cr, name) + 10) / 2;
    };
    auto textWidth = [&](Face face, double size, const std::string &text) {
        UseFont(cr, face, size);
        return TextWidth(cr, text);
    };
    for (int row = 0; row < rows; row++) {
        double top = first + row * (rowH + 2), mid = top + rowH / 2;
        Panel(cr, theme, 8, top, SCREEN_W - 16, rowH);
        const double keysLeft = colKeys - KeyRowWidth(cr, keys[row]) / 2;
        const double keysRight = colKeys + KeyRowWidth(cr, keys[row]) / 2;
        const double labelRight = row == 1 || row == 2 ? arrowLeft : keysLeft;
        UseFont(cr, Face::SansBold, 11);
        DrawText(cr, Fit(cr, labels[row], labelRight - 3 - labelX), labelX, mid + 4, 0, theme.text, theme.outline,
                 2.5);
        // A note in the mouse's column keeps clear of the keys and of what
        // the pad's column shows (the English word there, or its badge); one
        // in the pad's column clear of the mouse's note as drawn and of the
        // badge after it.
        auto mouseNote = [&](const char *english, double padLeft) {
            Note(cr, theme, colMouse, mid, english,
                 2 * std::min(colMouse - (keysRight + 3), padLeft - 3 - colMouse));
            return colMouse + textWidth(Face::Condensed, 9.5, Tr(english)) / 2;
        };
        auto padNote = [&](const char *english, double mouseRight, double badgeLeft) {
            const double x = colPad - 26;
            Note(cr, theme, x, mid, english, 2 * std::min(x - (mouseRight + 3), badgeLeft - 3 - x));
        };
        auto padNoteLeft = [&](const char *english) {
            return colPad - 26 - textWidth(Face::Condensed, 9.5, english) / 2;
        };
        switch (row) {
        case 0:
            KeyRow(cr, theme, colKeys, mid, keys[row]);
            Scaled(cr, colMouse, mid, 0.75, [&] { Pointer(cr, theme, colMouse - 5, mid - 10); });
            Scaled(cr, colPad, mid, 0.8, [&] { DPad(cr, theme, colPad, mid); });
            break;
        case 1:
            Scaled(cr, arrowX, mid, 0.8, [&] { TurnArrow(cr, theme, arrowX, mid, 7, -1); });
            KeyRow(cr, theme, colKeys, mid, keys[row]);
            Scaled(cr, colMouse, mid, 0.75, [&] { MouseIcon(cr, theme, colMouse, mid, -1); });
            Scaled(cr, colPad, mid, 0.75, [&] { FaceButtons(cr, theme, colPad, mid, "lb"); });
            break;
        case 2:
            Scaled(cr, arrowX, mid, 0.8, [&] { TurnArrow(cr, theme, arrowX, mid, 7, 1); });
            KeyRow(cr, theme, colKeys, mid, keys[row]);
            Scaled(cr, colMouse, mid, 0.75, [&] { MouseIcon(cr, theme, colMouse, mid, 1); });
            Scaled(cr, colPad, mid, 0.75, [&] { FaceButtons(cr, theme, colPad, mid, "rt"); });
            break;
        case 3: {
            KeyRow(cr, theme, colKeys, mid, keys[row]);
            // "menus" ends well before the pad's badges begin
            Scaled(cr, colMouse - 17, mid, 0.75, [&] { MouseIcon(cr, theme, colMouse - 17, mid, 1); });
            const double menusRoom = pillLeft(colPad - 20, "Back") - 3 - (colMouse - 8);
            UseFont(cr, Face::Condensed, 9);
            DrawText(cr, Fit(cr, N_("menus"), menusRoom), colMouse - 8, mid + 3.5, 0, theme.textDim, theme.outline,
                     0);
            // a desktop pad's Back, the handheld's Select
            NamedButton(cr, theme, colPad - 20, mid, "Back");
            NamedButton(cr, theme, colPad + 16, mid, "Select");
            break;
        }
        case 4: {
            KeyRow(cr, theme, colKeys, mid, keys[row]);
            const double mouseRight = mouseNote(N_("click Undo"), padNoteLeft("tap"));
            padNote(N_("tap"), mouseRight, pillLeft(colPad + 8, "Start"));
            NamedButton(cr, theme, colPad + 8, mid, "Start");
            break;
        }
        case 5:
            KeyRow(cr, theme, colKeys, mid, keys[row]);
            mouseNote(N_("click Redo"), pageRight);
            break;
        case 6:
            KeyRow(cr, theme, colKeys, mid, keys[row]);
            mouseNote(N_("click Restart"), pageRight);
            break;
        case 7: {
            // Start held half a second; a tap is undo
            KeyRow(cr, theme, colKeys, mid, keys[row]);
            const double mouseRight = mouseNote(N_("click Hint"), padNoteLeft("hold"));
            padNote(N_("hold"), mouseRight, pillLeft(colPad + 8, "Start"));
            NamedButton(cr, theme, colPad + 8, mid, "Start");
            break;
        }
        case 8:
            KeyRow(cr, theme, colKeys, mid, keys[row]);
            Scaled(cr, colMouse, mid, 0.75, [&] { MiddleClick(cr, theme, colMouse, mid); });
            break;
        case 9:
            KeyRow(cr, theme, colKeys, mid, keys[row]);
            mouseNote(N_("click ? on the title"), pageRight);
            break;
        }
    }
    // sliding needs no key of its own; the line keeps clear of its arrow
    double y = first + rows * (rowH + 2) + 5;
    const double lineX = SCREEN_W / 2.0 + 10, arrowRight = 40 + CELL * 0.6 / 2 + 7 * 0.6 + 1.5;
    UseFont(cr, Face::Sans, 10);
    DrawText(cr, Fit(cr, N_("On an arrow, a turn pushes the row"), 2 * std::min(lineX - arrowRight - 3, pageRight - lineX)),
             lineX, y + 4, 0.5, theme.text, theme.outline, 0);
    ArrowCell(cr, theme, 40, y - 6, 0.6);
}

}  // namespace

cairo_surface_t *DrawIntroPage(const Theme &theme, int page, bool touch)
{
    cairo_surface_t *layer = NewLayer(SCREEN_W, SCREEN_H);
    cairo_t *cr = cairo_create(layer);
    if (page == 1)
        IntroTitle(cr, theme, touch);
    else if (page == 2)
        IntroHowToPlay(cr, theme);
    else
        IntroControls(cr, theme);
    cairo_destroy(cr);
    return layer;
}

cairo_surface_t *DrawCreditsPage(const Theme &theme, int page)
{
    // The screen puts the page at (17, 110) over the title picture; it ends
    // above the tube along the bottom and the tap on it.
    const int w = CREDITS_PAGE_W, h = CREDITS_PAGE_H;
    cairo_surface_t *layer = NewLayer(w, h);
    cairo_t *cr = cairo_create(layer);
    RoundedRect(cr, 1, 1, w - 2, h - 2, 10);
    SetColor(cr, theme.plate, 0.9);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.pipeMid);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    const char *titles[] = {N_("Credits"), N_("Libraries"), N_("Font and tools")};
    UseFont(cr, Face::SansBold, 14);
    DrawText(cr, Fit(cr, titles[page - 1], w - 24), w / 2.0, 21, 0.5, theme.accent, theme.outline, 3);

    if (page == 1) {
        const char *lines[] = {
            N_("Plumbix, a water-tube puzzle,"),
            N_("is made by the Plumbix developers."),
            "",
            N_("Levels, pictures, sounds and music:"),
            N_("all made for this game."),
        };
        double y = 42;
        for (const char *line : lines) {
            UseFont(cr, Face::Sans, 11);
            // the empty line stays empty (an empty msgid is the catalogue's header)
            const std::string shown = *line ? Fit(cr, line, w - 16) : std::string();
            DrawText(cr, shown, w / 2.0, y, 0.5, theme.text, theme.outline, 0);
            y += 14;
        }
    } else if (page == 2) {
        struct Entry {
            const char *name, *licence;
        };
        const Entry entries[] = {
            {N_("SDL 1.2 (through sdl12-compat)"), N_("zlib licence")},
            {"SDL_image, SDL_mixer, SDL_ttf", N_("zlib licence")},
            {"SDL_gfx", N_("zlib licence")},
            {N_("FreeType (inside SDL_ttf)"), N_("FreeType licence")},
            {N_("libpng, zlib (inside SDL_image)"), N_("libpng, zlib licences")},
            {N_("libogg, libvorbis (music)"), N_("BSD licence")},
        };
        double y = 38;
        for (const Entry &e : entries) {
            UseFont(cr, Face::Condensed, 10.5);
            // the licence keeps to the right of the name, with a gap of 8
            const std::string licence = Tr(e.licence);
            const std::string name = Fit(cr, e.name, w - 24 - 8 - TextWidth(cr, licence));
            DrawText(cr, name, 12, y, 0, theme.text, theme.outline, 0);
            DrawText(cr, licence, w - 12, y, 1, theme.accentLight, theme.outline, 0);
            y += 13;
        }
    } else {
        struct Entry {
            const char *name, *note;
        };
        const Entry entries[] = {
            {N_("DejaVu fonts"), N_("Bitstream Vera and DejaVu free licence")},
            {N_("cairo (draws the pictures at build time)"), N_("LGPL 2.1 or MPL 1.1")},
            {N_("libsndfile (makes the sounds at build time)"), "LGPL 2.1"},
        };
        double y = 39;
        for (const Entry &e : entries) {
            UseFont(cr, Face::CondensedBold, 10.5);
            DrawText(cr, Fit(cr, e.name, w - 24), 12, y, 0, theme.text, theme.outline, 0);
            UseFont(cr, Face::Condensed, 10.5);
            DrawText(cr, Fit(cr, e.note, w - 36), 24, y + 12, 0, theme.accentLight, theme.outline, 0);
            y += 24;
        }
    }
    cairo_destroy(cr);
    return layer;
}
