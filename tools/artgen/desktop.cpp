/*
 * Draws the icon picture and composes one contact sheet: picture groups as labelled thumbnails,
 * then mock-ups of game screens built from the same pictures. DrawContactSheet works in two
 * passes, first computing positions, which give the sheet's height, then painting at those
 * positions. Pictures reach the sheet through Blit or BlitCell, which use AsShown to make a
 * temporary surface with the key colour cleared. The mock-ups come from the kMocks table and draw
 * in screen coordinates, while DrawContactSheet shifts and clips them. Pictures are found by file
 * name, and a missing one is simply not drawn.
 */
#include "desktop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <queue>

#include "canvas.h"
#include "icons.h"
#include "lettering.h"
#include "screens.h"
#include "tiles.h"

// The layer is returned as drawn, without FinishLayer, so it keeps its per-pixel alpha; the caller
// has to destroy it.
cairo_surface_t *DrawIcon(const Theme &theme)
{
    cairo_surface_t *layer = NewLayer(128, 128);
    cairo_t *cr = cairo_create(layer);
    DrawIconAt(cr, theme, 128);
    cairo_destroy(cr);
    return layer;
}

namespace {

const Rgb kSheetBack = {52, 54, 60};
const Rgb kSheetText = {235, 235, 235};
const Rgb kSheetDim = {170, 172, 180};

// The picture as the game shows it: keyed magenta made transparent.
cairo_surface_t *AsShown(const Picture &p)
{
    cairo_surface_t *s = p.pixels;
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_surface_t *out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo may still hold pending drawing for a surface, so both are flushed before their memory
    // is touched directly.
    cairo_surface_flush(s);
    cairo_surface_flush(out);
    for (int y = 0; y < h; y++) {
        const uint32_t *src = reinterpret_cast<const uint32_t *>(cairo_image_surface_get_data(s) +
                                                                 y * cairo_image_surface_get_stride(s));
        uint32_t *dst = reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(out) +
                                                     y * cairo_image_surface_get_stride(out));
        for (int x = 0; x < w; x++) {
            // An RGB24 surface leaves the top byte of a pixel undefined. The key test therefore
            // masks it off, and solid pixels get it set to 0xff. Only exact magenta becomes
            // transparent: 0xff00ff is cleared, 0xff01ff stays solid. Alpha pictures already hold
            // valid ARGB pixels and are copied as they are.
            uint32_t px = src[x];
            if (p.finish == Finish::Alpha)
                dst[x] = px;
            else if (p.finish == Finish::Keyed && (px & 0xffffff) == 0xff00ff)
                dst[x] = 0;
            else
                dst[x] = px | 0xff000000u;
        }
    }
    // Tells cairo that the pixels were changed behind its back; without this it could go on using
    // stale contents.
    cairo_surface_mark_dirty(out);
    return out;
}

// Draws a picture with its top left corner at (x, y). A null picture draws nothing, so callers can
// pass the result of FindPicture unchecked.
void Blit(cairo_t *cr, const Picture *p, double x, double y, double scale = 1.0)
{
    if (!p)
        return;
    cairo_surface_t *shown = AsShown(*p);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, shown, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source. At
    // scale 1 pixels are copied without smoothing; other scales are resampled.
    cairo_pattern_set_filter(cairo_get_source(cr), scale == 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(shown);
}

// Backdrop that makes the transparent parts of a picture visible. Squares are 8 units wide and odd
// rows start one square further right. The clip trims squares that stick out: at a height of 20
// the third row shows only 4 units.
void Checker(cairo_t *cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColor(cr, {90, 92, 98});
    cairo_paint(cr);
    SetColor(cr, {110, 112, 118});
    for (int j = 0; j * 8 < h; j++)
        for (int i = j % 2; i * 8 < w; i += 2)
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

int Width(const Picture &p)
{
    return cairo_image_surface_get_width(p.pixels);
}
int Height(const Picture &p)
{
    return cairo_image_surface_get_height(p.pixels);
}

// Small pictures are shown twice as large so their pixels can be judged.
double ShowScale(const Picture &p)
{
    // Both limits are inclusive: 110x170 is doubled to 220x340, while 111x20 keeps its size.
    return (Width(p) <= 110 && Height(p) <= 170) ? 2.0 : 1.0;
}

// kHeading is the room above a group for its title, and kLabel the room below a picture for two
// text lines, whose baselines lie 13 and 24 below it.
const int kSheetWidth = 1060, kMargin = 16, kLabel = 28, kGap = 14, kHeading = 34;

// Top left corner of a thumbnail in sheet coordinates; its label goes underneath.
struct Placed {
    double x, y;
};

// Lays out one group's pictures in rows; returns the height used.
double LayoutGroup(const std::vector<Picture> &pictures, double top, std::vector<Placed> *places)
{
    double x = kMargin, y = top + kHeading, rowH = 0;
    for (const Picture &p : pictures) {
        // A narrow picture still takes 96 units of the row, to leave room for its label.
        double s = ShowScale(p), w = std::max(Width(p) * s, 96.0), h = Height(p) * s + kLabel;
        // Pictures 220 wide start at 16, 250, 484 and 718; a fifth at 952 would end at 1172, past
        // the limit of 1044, and opens a new row. One too wide even for an empty row is placed all
        // the same.
        if (x + w > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowH + kGap;
            rowH = 0;
        }
        // One place per picture, in the same order, because DrawContactSheet pairs the two lists
        // by index.
        places->push_back({x, y});
        x += w + kGap;
        rowH = std::max(rowH, h);
    }
    return y + rowH + kGap - top;
}

// ---- screen mock-ups ---------------------------------------------------------

// A small level: a tree of tubes round a source, a few tiles turned wrong.
const int kMockTiles[4][4] = {
    // rows top to bottom, cells left to right, at board cells (3..6, 3..6)
    {17, 14, 16, 23},
    {15, 5, 17, 23},
    {22, 11, 15, 24},
    {0, 18, 16, 23},
};
// Board cell of the top left mock tile: kMockTiles[r][c] lies at column kMockX + c, row kMockY +
// r.
const int kMockX = 3, kMockY = 3;

// Finds the tiles that water reaches, by a breadth-first walk from the source. Water passes
// between neighbours only if both have an opening on their shared side. The result is indexed
// [row][column], while the queue holds (column, row).
void MockFlow(bool wet[4][4])
{
    // The parameter is really a pointer, so sizeof wet would give the pointer's size; the 16 cells
    // are counted out instead.
    std::memset(wet, 0, sizeof(bool) * 16);
    std::queue<std::pair<int, int>> todo;
    todo.push({1, 1});  // the source
    wet[1][1] = true;
    // Directions in the order up, left, down, right; open[] and back[] below have to keep to it.
    const int dx[4] = {0, -1, 0, 1}, dy[4] = {-1, 0, 1, 0};
    while (!todo.empty()) {
        // The pair is copied out before pop destroys the queue's element.
        auto [c, r] = todo.front();
        todo.pop();
        Openings o = TileOpenings(kMockTiles[r][c]);
        bool open[4] = {o.up, o.left, o.down, o.right};
        for (int d = 0; d < 4; d++) {
            int nc = c + dx[d], nr = r + dy[d];
            // The bounds are tested before wet is read, so a tube that points off the 4x4 area is
            // just a dead end.
            if (!open[d] || nc < 0 || nr < 0 || nc > 3 || nr > 3 || wet[nr][nc])
                continue;
            Openings n = TileOpenings(kMockTiles[nr][nc]);
            // The neighbour's openings listed by opposite side: a step up (d = 0) needs its lower
            // opening, a step left its right one.
            bool back[4] = {n.down, n.right, n.up, n.left};
            if (back[d]) {
                // Marked when queued, not when taken out, so no cell enters the queue twice and
                // loops of tubes end.
                wet[nr][nc] = true;
                todo.push({nc, nr});
            }
        }
    }
}

void BlitCell(cairo_t *cr, const Picture *sheet, int col, int row, double x, double y)
{
    if (!sheet)
        return;
    cairo_surface_t *shown = AsShown(*sheet);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, CELL, CELL);
    cairo_clip(cr);
    // Shifts the whole sheet so that the wanted cell lands on (x, y); the clip hides the rest. For
    // column 2, row 1 the sheet starts two cells left of x and one above y.
    cairo_set_source_surface(cr, shown, x - col * CELL, y - row * CELL);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(shown);
}

// Draws the tubes and, if `arrows` is set, the arrows around them and the cursor. `allWet` shows
// the full picture for all tiles, whatever MockFlow found.
void MockBoard(cairo_t *cr, const std::vector<Picture> &set, bool arrows, bool allWet)
{
    bool wet[4][4];
    MockFlow(wet);
    const Picture *dry = FindPicture(set, "tubes.png"), *full = FindPicture(set, "tubesconnected.png");
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) {
            int t = kMockTiles[r][c];
            if (t == 0)
                continue;
            bool w = allWet ? true : wet[r][c];
            // Tile numbers start at 1 and run four to a row in the sheet: tile 17 is column 0, row
            // 4, and tile 24 is column 3, row 5. Tile 0 is an empty cell and was skipped above.
            BlitCell(cr, w ? full : dry, (t - 1) % 4, (t - 1) / 4, (kMockX + c) * CELL, (kMockY + r) * CELL);
        }
    if (!arrows)
        return;
    const Picture *sheet = FindPicture(set, "arrows.png");
    // The source has to match the start cell (1, 1) in MockFlow. The cursor's column 7 is the one
    // just right of the tiles, so it sits on an arrow.
    const int sourceX = kMockX + 1, sourceY = kMockY + 1, cursorX = 7, cursorY = 5;
    for (int i = 0; i < 4; i++) {
        int x = kMockX + i, y = kMockY + i;
        // The source's own column and row get no arrows.
        if (x != sourceX) {
            BlitCell(cr, sheet, 3, 1, x * CELL, (kMockY - 1) * CELL);
            BlitCell(cr, sheet, 1, 1, x * CELL, (kMockY + 4) * CELL);
        }
        if (y != sourceY) {
            BlitCell(cr, sheet, 0, 1, (kMockX - 1) * CELL, y * CELL);
            // True only for row 5, where the cursor stands; that arrow comes from row 0 of the
            // sheet, the others from row 1.
            bool lit = cursorX == kMockX + 4 && cursorY == y;
            BlitCell(cr, sheet, 2, lit ? 0 : 1, (kMockX + 4) * CELL, y * CELL);
        }
    }
    // Drawn last so that the cursor lies over the arrow it points at.
    Blit(cr, FindPicture(set, "cursor.png"), cursorX * CELL, cursorY * CELL);
}

// Writes text line by line in the panel, splitting at newlines. Empty lines draw nothing but still
// move down 11, so blank lines in the text set the vertical position.
void PanelText(cairo_t *cr, const Theme &theme, const char *text)
{
    UseFont(cr, Face::Condensed, 9);
    double y = 1 + 9;
    const char *p = text;
    while (true) {
        const char *end = std::strchr(p, '\n');
        std::string line = end ? std::string(p, end) : std::string(p);
        if (!line.empty())
            DrawText(cr, line, 243, y, 0, theme.panelText, theme.outline, 0);
        y += 11;
        if (!end)
            break;
        p = end + 1;
    }
}

void Zoomed(cairo_t *cr, const Picture *p, double factor, double cx, double cy)
{
    if (!p)
        return;
    double w = Width(*p) * factor, h = Height(*p) * factor;
    // Centres the scaled picture on (cx, cy) at whole-pixel positions. At factor 0.87 a width of
    // 220 becomes 191.4, cut to 191; half of that is 95, so with cx = 120 it starts at 25.
    Blit(cr, p, int(cx - int(w) / 2), int(cy - int(h) / 2), factor);
}

// Common signature for the kMocks table; a mock-up that has no use for the theme leaves that
// parameter unnamed.
typedef void (*MockDraw)(cairo_t *, const Theme &, const std::vector<Picture> &);

void MockTitle(cairo_t *cr, const Theme &, const std::vector<Picture> &s)
{
    Blit(cr, FindPicture(s, "titlescreen.png"), 0, 0);
    Blit(cr, FindPicture(s, "play1.png"), 79, 73);
    Blit(cr, FindPicture(s, "credits2.png"), 79, 121);
    Blit(cr, FindPicture(s, "quit2.png"), 79, 167);
}
void MockGameType(cairo_t *cr, const Theme &, const std::vector<Picture> &s)
{
    Blit(cr, FindPicture(s, "titlescreen.png"), 0, 0);
    Blit(cr, FindPicture(s, "select2.png"), 57, 108);
    Blit(cr, FindPicture(s, "slidingrotating.png"), 111, 146);
}
void MockLevelType(cairo_t *cr, const Theme &, const std::vector<Picture> &s)
{
    Blit(cr, FindPicture(s, "titlescreen.png"), 0, 0);
    Blit(cr, FindPicture(s, "select.png"), 57, 108);
    Blit(cr, FindPicture(s, "randommedium.png"), 111, 146);
}
void MockPlay(cairo_t *cr, const Theme &t, const std::vector<Picture> &s)
{
    Blit(cr, FindPicture(s, "back.png"), 0, 0);
    MockBoard(cr, s, true, false);
    // The run of blank lines puts "Select with:" on the 17th line, at baseline 10 + 16 * 11 = 186.
    PanelText(cr, t,
              "Game Type:\nSlide & Rotate\n\nLevel Type:\nEasy\n\nLevel Number:\n3\n\nMoves:\n12\n\n\n\n\n\n"
              "Select with:\nJoystick\n\nTo Slide/Rotate:\nPress Button");
}
void MockCompleted(cairo_t *cr, const Theme &t, const std::vector<Picture> &s)
{
    Blit(cr, FindPicture(s, "back.png"), 0, 0);
    MockBoard(cr, s, false, true);
    PanelText(cr, t, "Game Type:\nRotating\n\nLevel Type:\nEasy\n\nLevel Number:\n3\n\nLevel Completed");
    // The x positions are those that the letter widths in LETTERS are made for, so the two tables
    // have to change together.
    const struct {
        const char *file;
        int x;
    } word[14] = {{"l1.png", 4},  {"e.png", 22},  {"v.png", 38},  {"e.png", 54},   {"l2.png", 70},
                  {"c.png", 88},  {"o.png", 109}, {"m.png", 127}, {"p.png", 151},  {"l2.png", 169},
                  {"e.png", 178}, {"t.png", 194}, {"e.png", 205}, {"d.png", 221}};
    for (const auto &l : word) {
        bool tall = false;
        for (const LetterShape &shape : LETTERS)
            if (l.file == std::string(shape.file))
                tall = shape.tall;
        // DrawLetter puts a short letter's baseline higher in its picture by TALL_HEIGHT -
        // SHORT_HEIGHT. The 10 between these two tops has to equal that difference for the word to
        // sit on one line.
        Blit(cr, FindPicture(s, l.file), l.x, tall ? 100 : 110);
    }
}
void MockCongratulations(cairo_t *cr, const Theme &t, const std::vector<Picture> &s)
{
    Blit(cr, FindPicture(s, "back.png"), 0, 0);
    Zoomed(cr, FindPicture(s, "congratulations.png"), 0.87, 120, 86);
    Zoomed(cr, FindPicture(s, "youhavefinishedthe.png"), 0.77, 120, 120);
    Zoomed(cr, FindPicture(s, "mediumlevels.png"), 0.68, 120, 154);
    PanelText(cr, t, "Levels finished!\n\n\nCongratulations !");
}
void MockCredits(cairo_t *cr, const std::vector<Picture> &s, const char *page)
{
    Blit(cr, FindPicture(s, "titlescreen.png"), 0, 0);
    Blit(cr, FindPicture(s, page), 17, 110);
}
// MockDraw has no parameter for the page, so each credits page has its own small function.
void MockCredits1(cairo_t *cr, const Theme &, const std::vector<Picture> &s)
{
    MockCredits(cr, s, "creditsinfo1.png");
}
void MockCredits2(cairo_t *cr, const Theme &, const std::vector<Picture> &s)
{
    MockCredits(cr, s, "creditsinfo2.png");
}
void MockCredits3(cairo_t *cr, const Theme &, const std::vector<Picture> &s)
{
    MockCredits(cr, s, "creditsinfo3.png");
}
void MockNoLevels(cairo_t *cr, const Theme &, const std::vector<Picture> &s)
{
    Blit(cr, FindPicture(s, "titlescreen.png"), 0, 0);
    Blit(cr, FindPicture(s, "nolevelsfound.png"), 38, 118);
}

struct Mock {
    const char *name;
    MockDraw draw;
    bool board;  // shows the tubes and the cursor
};
const Mock kMocks[] = {
    {"title menu", MockTitle, false},           {"game-type menu", MockGameType, false},
    {"level-type menu", MockLevelType, false},  {"play (slide & rotate)", MockPlay, true},
    {"level completed", MockCompleted, true},   {"congratulations", MockCongratulations, false},
    {"credits 1", MockCredits1, false},         {"credits 2", MockCredits2, false},
    {"credits 3", MockCredits3, false},         {"no levels", MockNoLevels, false},
};

const int kMockCount = sizeof kMocks / sizeof kMocks[0];

// Returns indexes into kMocks: nothing for None, and for Board entries 3 and 4, the two marked as
// showing the board.
std::vector<int> MocksOf(const PictureGroup &g)
{
    std::vector<int> list;
    for (int m = 0; m < kMockCount; m++)
        if (g.mocks == Mocks::All || (g.mocks == Mocks::Board && kMocks[m].board))
            list.push_back(m);
    return list;
}

// The group's pictures, with the first group's for every file it lacks.
std::vector<Picture> WithFallback(const PictureGroup &g, const PictureGroup &base)
{
    std::vector<Picture> set = *g.pictures;
    // Only files the group lacks are added, so its own pictures win. For the first group itself
    // nothing is added.
    for (const Picture &p : *base.pictures)
        if (!FindPicture(set, p.file))
            set.push_back(p);
    return set;
}

}  // namespace

// Needs valid pictures and theme pointers in the groups, and frees none of them; the caller owns
// the returned sheet.
cairo_surface_t *DrawContactSheet(const std::vector<PictureGroup> &groups)
{
    // first the layout, to know the height
    std::vector<std::vector<Placed>> places(groups.size());
    double y = kMargin;
    std::vector<double> tops;
    for (size_t g = 0; g < groups.size(); g++) {
        tops.push_back(y);
        y += LayoutGroup(*groups[g].pictures, y, &places[g]);
    }
    const int perRow = 3;
    const double mockW = SCREEN_W, mockH = SCREEN_H + kLabel;
    // Spreads what is left of the row over the gaps between mock-ups: a screen 320 wide would
    // leave (1060 - 32 - 960) / 2 = 34 for each.
    double mockGap = (kSheetWidth - 2 * kMargin - perRow * mockW) / (perRow - 1);
    std::vector<double> mockTops;
    for (const PictureGroup &g : groups) {
        // Stored even for a group without mock-ups, so that mockTops keeps the same index as
        // groups.
        mockTops.push_back(y);
        // The row count below is an integer division rounded up: 10 mock-ups take 12 / 3 = 4 rows,
        // 2 take one.
        int count = int(MocksOf(g).size());
        if (count > 0)
            y += kHeading + (count + perRow - 1) / perRow * (mockH + kGap);
    }
    int height = int(y + kMargin);

    cairo_surface_t *sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
    cairo_t *cr = cairo_create(sheet);
    SetColor(cr, kSheetBack);
    cairo_paint(cr);
    for (size_t g = 0; g < groups.size(); g++) {
        // Set again for each group, because the labels below switch the font.
        UseFont(cr, Face::SansBold, 18);
        DrawText(cr, groups[g].title, kMargin, tops[g] + 22, 0, kSheetText, kSheetBack, 0);
        const std::vector<Picture> &pictures = *groups[g].pictures;
        for (size_t i = 0; i < pictures.size(); i++) {
            const Picture &p = pictures[i];
            double s = ShowScale(p), px = places[g][i].x, py = places[g][i].y;
            double w = Width(p) * s, h = Height(p) * s;
            Checker(cr, px, py, w, h);
            Blit(cr, &p, px, py, s);
            UseFont(cr, Face::Sans, 11);
            DrawText(cr, p.file, px, py + h + 13, 0, kSheetText, kSheetBack, 0);
            char size[64];
            const char *kind = p.finish == Finish::Keyed ? "keyed" : p.finish == Finish::Opaque ? "opaque" : "alpha";
            snprintf(size, sizeof size, "%dx%d %s%s", Width(p), Height(p), kind, s > 1 ? ", shown x2" : "");
            UseFont(cr, Face::Sans, 9);
            DrawText(cr, size, px, py + h + 24, 0, kSheetDim, kSheetBack, 0);
        }
    }
    for (size_t g = 0; g < groups.size(); g++) {
        std::vector<int> mocks = MocksOf(groups[g]);
        if (mocks.empty())
            continue;
        // The first group stands in for the default pictures, so the order of the groups matters.
        std::vector<Picture> set = WithFallback(groups[g], groups[0]);
        UseFont(cr, Face::SansBold, 18);
        std::string title = "On screen: " + groups[g].title;
        DrawText(cr, title, kMargin, mockTops[g] + 22, 0, kSheetText, kSheetBack, 0);
        for (size_t i = 0; i < mocks.size(); i++) {
            double mx = kMargin + (i % perRow) * (mockW + mockGap);
            double my = mockTops[g] + kHeading + (i / perRow) * (mockH + kGap);
            cairo_save(cr);
            // The clip is set in sheet coordinates, before the origin moves to the mock-up's
            // corner. From there the mock-up draws as if on a screen starting at (0, 0), and
            // whatever runs over the edge is cut off.
            cairo_rectangle(cr, mx, my, SCREEN_W, SCREEN_H);
            cairo_clip(cr);
            cairo_translate(cr, mx, my);
            SetColor(cr, {0, 0, 0});
            cairo_paint(cr);
            kMocks[mocks[i]].draw(cr, *groups[g].theme, set);
            // Lifts the clip and the shift; the name below lies outside the screen area and would
            // otherwise be cut away.
            cairo_restore(cr);
            UseFont(cr, Face::Sans, 11);
            DrawText(cr, kMocks[mocks[i]].name, mx, my + SCREEN_H + 14, 0, kSheetText, kSheetBack, 0);
        }
    }
    cairo_destroy(cr);
    return sheet;
}
