#include "tiles.h"

#include <cmath>

#include "canvas.h"

namespace {

// up, left, down, right for each tile number.
const Openings kOpenings[27] = {
    {0, 0, 0, 0},                                            // empty
    {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}, {0, 1, 1, 1},  // source T-junctions
    {1, 0, 1, 0}, {0, 1, 0, 1},                              // source straights
    {0, 0, 1, 1}, {1, 0, 0, 1}, {1, 1, 0, 0}, {0, 1, 1, 0},  // source corners
    {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}, {0, 1, 1, 1},  // T-junctions
    {1, 0, 1, 0}, {0, 1, 0, 1},                              // straights
    {0, 0, 1, 1}, {1, 0, 0, 1}, {1, 1, 0, 0}, {0, 1, 1, 0},  // corners
    {0, 0, 0, 1}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0},  // dead ends
    {1, 1, 1, 1},                                            // cross
    {1, 1, 1, 1},                                            // source cross
};

const double kMid = CELL / 2.0;
const double kTube = 12;  // tube thickness on the sheets

struct Side {
    double x, y;    // middle of the cell edge
    double dx, dy;  // pointing out of the cell
};
const Side kUp = {kMid, 0, 0, -1}, kLeft = {0, kMid, -1, 0}, kDown = {kMid, CELL, 0, 1},
           kRight = {CELL, kMid, 1, 0};

int OpenCount(const Openings &o)
{
    return o.up + o.left + o.down + o.right;
}

// A corner joins two neighbouring sides; its elbow bends round the cell
// corner between them.
bool IsCorner(const Openings &o, double *cx, double *cy)
{
    if (OpenCount(o) != 2 || (o.up && o.down) || (o.left && o.right))
        return false;
    *cx = o.right ? CELL : 0;
    *cy = o.down ? CELL : 0;
    return true;
}

// Layers of a tube seen from above, each a share of the thickness, widest
// first: the outline, the walls and a dark seam inside them are the same dry
// or filled; inside the seam the bore (the theme's boreWidth of the
// thickness) holds its own layers, as shares of the bore. Empty it is dark,
// filled it shows the water with a light core, so a filled tube stands out
// by lightness alone; the seam keeps the light walls from brightening the
// empty bore's edge where the two blend.
struct Layer {
    double fraction;
    Rgb Theme::*color;
};
const Layer kWallLayers[] = {{1.0, &Theme::outline}, {0.84, &Theme::pipeLight}};
const double kBoreSeam = 0.1;
const Layer kDryBore[] = {{1.0, &Theme::boreDark}, {0.74, &Theme::bore}, {0.26, &Theme::boreGlint}};
const Layer kWetBore[] = {{1.0, &Theme::waterDark}, {0.74, &Theme::water}, {0.26, &Theme::waterLight}};

void Flange(cairo_t *cr, const Theme &theme, const Side &s)
{
    // A coupling ring where the tube leaves the cell; two neighbours' rings
    // meet at the cell border like a joint.
    double half = kTube / 2 + 1.5, depth = 2.5;
    double x0, y0, w, h;
    if (s.dx == 0) {
        x0 = s.x - half;
        w = 2 * half;
        y0 = s.dy < 0 ? -2 : CELL - depth;
        h = depth + 2;
    } else {
        y0 = s.y - half;
        h = 2 * half;
        x0 = s.dx < 0 ? -2 : CELL - depth;
        w = depth + 2;
    }
    cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, w - 1, h - 1);
    SetColor(cr, theme.pipeLight);
    cairo_fill_preserve(cr);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A round window onto the bore, of `radius` to the middle of its ring: a
// dark ground and the ring, the same dry or filled, and inside, `inner` from
// the middle, the dark bore or the water. On the sheets the inside is drawn
// crisp to the pixel, so that no pixel of it is only partly changed by the
// water and the window shows its water in full; enlarged (the icon), it
// stays smooth.
void Window(cairo_t *cr, const Theme &theme, double x, double y, double radius, Rgb ring, double ringWidth,
            double inner, bool wet)
{
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    SetColor(cr, theme.outline);
    cairo_fill_preserve(cr);
    SetColor(cr, ring);
    cairo_set_line_width(cr, ringWidth);
    cairo_stroke(cr);
    cairo_save(cr);
    double unit = 1, zero = 0;
    cairo_user_to_device_distance(cr, &unit, &zero);
    if (std::fabs(unit - 1) < 1e-9)
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_arc(cr, x, y, inner, 0, 2 * M_PI);
    SetColor(cr, wet ? theme.waterLight : theme.boreDark);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Hub(cairo_t *cr, const Theme &theme, bool wet)
{
    // The fitting where three or four tubes meet.
    double size = 13, x = kMid - size / 2;
    RoundedRect(cr, x, x, size, size, 3.5);
    cairo_pattern_t *g = cairo_pattern_create_linear(x, x, x + size, x + size);
    Rgb a = theme.pipeShine, b = theme.pipeDark;
    cairo_pattern_add_color_stop_rgb(g, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r / 255.0, b.g / 255.0, b.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // a window in the middle that shows the water
    Window(cr, theme, kMid, kMid, 3, theme.outline, 1, 2.05, wet);
}

void Cap(cairo_t *cr, const Theme &theme, bool wet)
{
    // The domed cap that closes a dead end.
    double r = 7.5;
    cairo_arc(cr, kMid, kMid, r, 0, 2 * M_PI);
    cairo_pattern_t *g = cairo_pattern_create_radial(kMid - 2.5, kMid - 2.5, 0.5, kMid, kMid, r);
    Rgb a = theme.pipeShine, b = theme.pipeMid, c = theme.pipeDark;
    cairo_pattern_add_color_stop_rgb(g, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.55, b.r / 255.0, b.g / 255.0, b.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Window(cr, theme, kMid, kMid, 3, theme.outline, 1, 2.05, wet);
}

void TilePath(cairo_t *cr, const Openings &o)
{
    cairo_new_path(cr);
    double cx, cy;
    if (IsCorner(o, &cx, &cy)) {
        // an elbow of radius half a cell round the corner (cx, cy)
        const Side &a = o.up ? kUp : kDown;
        const Side &b = o.left ? kLeft : kRight;
        double a0 = std::atan2(a.y - cy, a.x - cx);
        double a1 = std::atan2(b.y - cy, b.x - cx);
        cairo_move_to(cr, a.x + 3 * a.dx, a.y + 3 * a.dy);
        cairo_line_to(cr, a.x, a.y);
        double turn = std::remainder(a1 - a0, 2 * M_PI);
        if (turn > 0)
            cairo_arc(cr, cx, cy, kMid, a0, a0 + turn);
        else
            cairo_arc_negative(cr, cx, cy, kMid, a0, a0 + turn);
        cairo_line_to(cr, b.x + 3 * b.dx, b.y + 3 * b.dy);
        return;
    }
    const Side *sides[] = {o.up ? &kUp : nullptr, o.left ? &kLeft : nullptr, o.down ? &kDown : nullptr,
                           o.right ? &kRight : nullptr};
    for (const Side *s : sides) {
        if (!s)
            continue;
        cairo_move_to(cr, s->x + 3 * s->dx, s->y + 3 * s->dy);
        cairo_line_to(cr, kMid, kMid);
    }
}

}  // namespace

Openings TileOpenings(int tile)
{
    if (tile < 0 || tile > 26)
        return kOpenings[0];
    return kOpenings[tile];
}

bool IsSourceTile(int tile)
{
    return (tile >= 1 && tile <= 10) || tile == 26;
}

void StrokeTube(cairo_t *cr, const Theme &theme, bool wet, double width)
{
    cairo_path_t *path = cairo_copy_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto stroke = [&](const Layer &layer, double share) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        SetColor(cr, theme.*(layer.color));
        cairo_set_line_width(cr, width * share * layer.fraction);
        cairo_stroke(cr);
    };
    for (const Layer &layer : kWallLayers)
        stroke(layer, 1.0);
    stroke({1.0, &Theme::outline}, theme.boreWidth + kBoreSeam);
    for (const Layer &layer : wet ? kWetBore : kDryBore)
        stroke(layer, theme.boreWidth);
    cairo_path_destroy(path);
}

void DrawValve(cairo_t *cr, const Theme &theme, double x, double y, double radius, bool wet)
{
    // A handwheel: rim and four spokes, outlined, round a light hub.
    double rim = radius - 1.5;
    auto wheel = [&]() {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, rim, 0, 2 * M_PI);
        for (int i = 0; i < 4; i++) {
            double a = M_PI / 4 + i * M_PI / 2;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rim * std::cos(a), y + rim * std::sin(a));
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    wheel();
    SetColor(cr, theme.outline);
    cairo_set_line_width(cr, 4.6);
    cairo_stroke(cr);
    wheel();
    SetColor(cr, theme.valve);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // light along the upper-left of the rim
    cairo_new_path(cr);
    cairo_arc(cr, x, y, rim, M_PI * 1.0, M_PI * 1.5);
    SetColor(cr, theme.valveLight);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // the hub, a window onto the water
    Window(cr, theme, x, y, radius * 0.36, theme.valveDark, 1.2, radius * 0.36 - 0.6, wet);
}

void DrawTile(cairo_t *cr, const Theme &theme, int tile, bool wet)
{
    Openings o = TileOpenings(tile);
    int open = OpenCount(o);
    if (open == 0)
        return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, CELL, CELL);
    cairo_clip(cr);

    TilePath(cr, o);
    StrokeTube(cr, theme, wet, kTube);

    const Side *sides[] = {o.up ? &kUp : nullptr, o.left ? &kLeft : nullptr, o.down ? &kDown : nullptr,
                           o.right ? &kRight : nullptr};
    for (const Side *s : sides)
        if (s)
            Flange(cr, theme, *s);

    double cx, cy;
    bool corner = IsCorner(o, &cx, &cy);
    if (IsSourceTile(tile)) {
        double vx = kMid, vy = kMid, radius = 6.8;
        if (corner) {
            // A wheel on the elbow would hide the bend, and the bend is what
            // tells a corner's turn; so the wheel sits against the elbow's
            // outer wall, in the empty corner of the cell across from it,
            // clear of the cursor's brackets.
            double dx = kMid - cx, dy = kMid - cy, len = std::sqrt(dx * dx + dy * dy);
            const double across = kMid + kTube / 2 + 5;
            radius = 5.2;
            vx = cx + across * dx / len;
            vy = cy + across * dy / len;
            // the wheel's spindle, out of the elbow's wall
            const double wall = kMid + kTube / 2 - 1.5;
            cairo_new_path(cr);
            cairo_move_to(cr, cx + wall * dx / len, cy + wall * dy / len);
            cairo_line_to(cr, vx, vy);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            SetColor(cr, theme.outline);
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            SetColor(cr, theme.pipeLight);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
        }
        DrawValve(cr, theme, vx, vy, radius, wet);
    } else if (open == 1) {
        Cap(cr, theme, wet);
    } else if (open >= 3) {
        Hub(cr, theme, wet);
    }
    cairo_restore(cr);
}

cairo_surface_t *DrawTubeSheet(const Theme &theme, bool wet)
{
    cairo_surface_t *layer = NewLayer(4 * CELL, 7 * CELL);
    cairo_t *cr = cairo_create(layer);
    for (int t = 1; t <= 26; t++) {
        cairo_save(cr);
        cairo_translate(cr, ((t - 1) % 4) * CELL, ((t - 1) / 4) * CELL);
        DrawTile(cr, theme, t, wet);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return layer;
}

cairo_surface_t *DrawArrowSheet(const Theme &theme)
{
    cairo_surface_t *layer = NewLayer(4 * CELL, 2 * CELL);
    cairo_t *cr = cairo_create(layer);
    // columns: left of the play area, below, right, above; each arrow points
    // away from the play area, the way the line moves
    const double angles[4] = {M_PI, M_PI / 2, 0, -M_PI / 2};
    for (int row = 0; row < 2; row++) {
        bool lit = row == 0;
        for (int col = 0; col < 4; col++) {
            cairo_save(cr);
            cairo_translate(cr, col * CELL + kMid, row * CELL + kMid);
            if (lit) {
                RoundedRect(cr, -kMid + 1.5, -kMid + 1.5, CELL - 3, CELL - 3, 5);
                SetColor(cr, theme.accentDark);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            cairo_rotate(cr, angles[col]);
            // pointing right before the rotation
            cairo_new_path(cr);
            cairo_move_to(cr, -8, -2.6);
            cairo_line_to(cr, 0, -2.6);
            cairo_line_to(cr, 0, -7.5);
            cairo_line_to(cr, 8.5, 0);
            cairo_line_to(cr, 0, 7.5);
            cairo_line_to(cr, 0, 2.6);
            cairo_line_to(cr, -8, 2.6);
            cairo_close_path(cr);
            cairo_restore(cr);  // the path keeps its rotated shape

            cairo_path_t *arrow = cairo_copy_path(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            SetColor(cr, theme.outline);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_append_path(cr, arrow);
            double y0 = row * CELL + 4, y1 = row * CELL + CELL - 4;
            cairo_pattern_t *g = cairo_pattern_create_linear(0, y0, 0, y1);
            Rgb top = lit ? theme.accentLight : theme.pipeShine;
            Rgb bottom = lit ? theme.accent : theme.pipeMid;
            cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
            cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_path_destroy(arrow);
        }
    }
    cairo_destroy(cr);
    return layer;
}

cairo_surface_t *DrawCursor(const Theme &theme)
{
    cairo_surface_t *layer = NewLayer(CELL, CELL);
    cairo_t *cr = cairo_create(layer);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Four corner brackets and nothing between them: a player reads a tile
    // by where its tubes meet the cell's edges, so the middle of every edge,
    // as wide as a tube with its coupling ring, stays clear. Each bracket is
    // bright warm pixels along the cell's border with a dark edge on its
    // inner side and at its ends, so it stands out on dry tubes, on water and
    // on empty cells alike.
    const int arm = CURSOR_ARM, thick = 2;
    for (int corner = 0; corner < 4; corner++) {
        cairo_save(cr);
        // draw the top-left bracket, mirrored into the other corners
        cairo_translate(cr, corner % 2 ? CELL : 0, corner / 2 ? CELL : 0);
        cairo_scale(cr, corner % 2 ? -1 : 1, corner / 2 ? -1 : 1);
        SetColor(cr, theme.outline);
        cairo_rectangle(cr, 0, 0, arm + 1, thick + 1);
        cairo_rectangle(cr, 0, 0, thick + 1, arm + 1);
        cairo_fill(cr);
        SetColor(cr, theme.accent);
        cairo_rectangle(cr, 0, 0, arm, thick);
        cairo_rectangle(cr, 0, 0, thick, arm);
        cairo_fill(cr);
        // a lighter corner pixel, where the eye finds the bracket first
        SetColor(cr, theme.accentLight);
        cairo_rectangle(cr, 0, 0, 1, 1);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return layer;
}
