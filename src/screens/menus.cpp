/*
 * Holds the tables of the title, game-type and level-type menus and turns input into a changed
 * selection or a request to leave. A screen builds a Menu on one table; drawing, hit testing and
 * choosing then match each item's value against the selection, not its array index.
 * HandleCarouselInput reports a choice or a step back to its caller, which sets GameState, and
 * sets GameState itself only for quitting. HandlePictureMoving works apart from the menus, on
 * StartScreenX and StartScreenY.
 */
#include "screens/menus.h"
#include "screens/skin_and_volume.h"

#include "display/display.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "assets/skin_switch.h"

// One 2-pixel step of Buffer's place on OutputBuffer, refused when it would
// push part of the picture off the screen.
static void MovePicture(int direction)
{
    switch (direction) {
    case BUTTON_UP:
        // A step that does not fit is refused, not shortened: from 1 the picture stays at 1.
        if (StartScreenY - 2 >= 0)
            StartScreenY -= 2;
        break;
    case BUTTON_LEFT:
        if (StartScreenX - 2 >= 0)
            StartScreenX -= 2;
        break;
    case BUTTON_DOWN:
        // The picture's own height counts: a Buffer 240 high on a Screen 272 high gets down to 32
        // at most.
        if (Buffer->h + StartScreenY + 2 <= Screen->h)
            StartScreenY += 2;
        break;
    case BUTTON_RIGHT:
        if (Buffer->w + StartScreenX + 2 <= Screen->w)
            StartScreenX += 2;
        break;
    }
}

// The caller owns `lHeld` and must keep it between calls, since L and the direction arrive as
// separate inputs.
bool HandlePictureMoving(const Input &input, bool *lHeld)
{
    if (input.device != DEVICE_BUTTONS)
        return false;
    if (Pressed(input, BUTTON_L)) {
        *lHeld = true;
        // On a TV, L is the key that moves the picture: no skin switch then.
        if (!TvOut)
            NextSkin();
        return true;
    }
    if (Released(input, BUTTON_L)) {
        *lHeld = false;
        return true;
    }
    if (!*lHeld)
        return false;
    static const int directions[] = {BUTTON_UP, BUTTON_LEFT, BUTTON_DOWN, BUTTON_RIGHT};
    for (int direction : directions) {
        // Only the release is taken; a direction's press falls through to false, even with L held.
        if (Released(input, direction)) {
            MovePicture(direction);
            return true;
        }
    }
    return false;
}

// --- The menus' tables -----------------------------------------------------

namespace {

const int TITLE_ITEM_X = 79, TITLE_ITEM_WIDTH = 162, TITLE_ITEM_HEIGHT = 40;
// The hit areas must not overlap, as ItemAt takes the first match: Play ends at 73 + 40 = 113,
// above Credits at 121.
const MenuItem TITLE_ITEMS[] = {
    {&ImgPlay1, &ImgPlay2, TITLE_ITEM_X, 73, TITLE_ITEM_WIDTH, TITLE_ITEM_HEIGHT, 1, STATE_GAME_TYPE_MENU},
    {&ImgCredits1, &ImgCredits2, TITLE_ITEM_X, 121, TITLE_ITEM_WIDTH, TITLE_ITEM_HEIGHT, 2, STATE_CREDITS},
    {&ImgQuit1, &ImgQuit2, TITLE_ITEM_X, 167, TITLE_ITEM_WIDTH, TITLE_ITEM_HEIGHT, 3, STATE_QUIT},
};

// The carousels' frame lies at (57, 108) and shows the choice at (111, 146),
// with an arrow left and right of it.
const int FRAME_X = 57, FRAME_Y = 108;
const int CHOICE_X = 111, CHOICE_Y = 146, CHOICE_WIDTH = 98, CHOICE_HEIGHT = 24;
// The arrows adjoin the choice: 57 + 54 = 111 is its left edge, and 111 + 98 = 209 is where the
// next arrow starts.
const SDL_Rect PREVIOUS_ARROW = {57, 136, 54, 44};
const SDL_Rect NEXT_ARROW = {209, 136, 54, 44};

#define CHOICE(picture, value, next) {&picture, nullptr, CHOICE_X, CHOICE_Y, CHOICE_WIDTH, CHOICE_HEIGHT, value, next}
const MenuItem GAME_TYPE_ITEMS[] = {
    CHOICE(ImgRotating, GAME_ROTATING, STATE_LEVEL_TYPE_MENU),
    CHOICE(ImgSliding, GAME_SLIDING, STATE_LEVEL_TYPE_MENU),
    CHOICE(ImgSlidingRotating, GAME_SLIDING_ROTATING, STATE_LEVEL_TYPE_MENU),
};
// Rows must stay in rising order of value without gaps, because Step takes its ends from the first
// and last row. The asserts below check only the number of rows.
const MenuItem LEVEL_TYPE_ITEMS[] = {
    CHOICE(ImgTutorial, LEVEL_TUTORIAL, STATE_LEVEL_SELECT),
    CHOICE(ImgEasy, LEVEL_EASY, STATE_LEVEL_SELECT),
    CHOICE(ImgMedium, LEVEL_MEDIUM, STATE_LEVEL_SELECT),
    CHOICE(ImgHard, LEVEL_HARD, STATE_LEVEL_SELECT),
    CHOICE(ImgCustom, LEVEL_CUSTOM, STATE_LEVEL_SELECT),
    CHOICE(ImgRandomEasy, LEVEL_RANDOM_EASY, STATE_LEVEL_SELECT),
    CHOICE(ImgRandomMedium, LEVEL_RANDOM_MEDIUM, STATE_LEVEL_SELECT),
    CHOICE(ImgRandomHard, LEVEL_RANDOM_HARD, STATE_LEVEL_SELECT),
};
#undef CHOICE

// Taking the array by reference lets the compiler deduce N; a plain pointer would not compile.
template <class T, int N>
constexpr int CountOf(const T (&)[N])
{
    return N;
}
static_assert(CountOf(GAME_TYPE_ITEMS) == GAME_TYPE_COUNT, "one game-type item per game type");
static_assert(CountOf(LEVEL_TYPE_ITEMS) == LEVEL_TYPE_COUNT, "one level-type item per level type");

}  // namespace

const MenuTable TITLE_MENU = {nullptr, nullptr, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, TITLE_ITEMS, CountOf(TITLE_ITEMS)};
const MenuTable GAME_TYPE_MENU = {&ImgSelect2,    &ImgSelect2Touch, FRAME_X,         FRAME_Y,
                                  PREVIOUS_ARROW, NEXT_ARROW,       GAME_TYPE_ITEMS, CountOf(GAME_TYPE_ITEMS)};
const MenuTable LEVEL_TYPE_MENU = {&ImgSelect,     &ImgSelectTouch, FRAME_X,          FRAME_Y,
                                   PREVIOUS_ARROW, NEXT_ARROW,      LEVEL_TYPE_ITEMS, CountOf(LEVEL_TYPE_ITEMS)};

// --- Menu -----------------------------------------------------------------

Menu::Menu(const MenuTable &table, int32_t initial) : selection(initial), table_(&table) {}

void Menu::Step(int step)
{
    // With the title's values 1 to 3, a step on from 3 gives 4 and wraps to 1, and a step back
    // from 1 gives 0 and wraps to 3.
    const int first = table_->items[0].value, last = table_->items[table_->count - 1].value;
    selection += step;
    if (selection > last)
        selection = first;
    if (selection < first)
        selection = last;
    PlaySound(SOUND_MENU);
}

void Menu::Next()
{
    Step(1);
}

void Menu::Previous()
{
    Step(-1);
}

const MenuItem *Menu::Selected() const
{
    for (int i = 0; i < table_->count; i++) {
        if (table_->items[i].value == selection)
            return &table_->items[i];
    }
    return nullptr;
}

void Menu::Draw(SDL_Surface *target) const
{
    DrawPicture(target, ImgTitleScreen, 0, 0);
    if (table_->frame)
        DrawPicture(target, PictureForDevice(*table_->frame, table_->touchFrame ? *table_->touchFrame : nullptr),
                    table_->frameX, table_->frameY);
    for (int i = 0; i < table_->count; i++) {
        const MenuItem &item = table_->items[i];
        // The tables hold the addresses of the picture variables, so the surface is looked up at
        // each draw and may be set after the tables are built.
        SDL_Surface **picture = item.value == selection ? item.lit : item.plain;
        if (picture)
            DrawPicture(target, *picture, item.x, item.y);
    }
}

const MenuItem *Menu::ItemAt(const Input &input) const
{
    for (int i = 0; i < table_->count; i++) {
        const MenuItem &item = table_->items[i];
        // Carousel items all share one place, so without this test a click would always find the
        // first row.
        const bool shown = item.value == selection || item.plain;
        if (shown && PointerIn(input, item.x, item.y, item.hitWidth, item.hitHeight))
            return &item;
    }
    return nullptr;
}

bool HandleCarouselInput(Menu &menu, const Input &input, bool *back)
{
    *back = false;
    // Quitting returns false with `back` clear, so a caller that acts on those two leaves
    // STATE_QUIT standing.
    if (IsQuit(input)) {
        GameState = STATE_QUIT;
    } else if (Clicked(input, MOUSE_LEFT)) {
        if (PointerIn(input, menu.Table().previousArrow))
            menu.Previous();
        else if (PointerIn(input, menu.Table().nextArrow))
            menu.Next();
        else if (menu.ItemAt(input))
            return true;
    } else if (Clicked(input, MOUSE_RIGHT)) {
        *back = true;
    } else if (WheelStep(input) == WHEEL_BACK) {
        menu.Previous();
    } else if (WheelStep(input) == WHEEL_ON) {
        menu.Next();
    } else if (Pressed(input, BUTTON_LEFT)) {
        menu.Previous();
    } else if (Pressed(input, BUTTON_RIGHT)) {
        menu.Next();
    } else if (IsChoosePress(input)) {
        return true;
    } else if (IsBackPress(input)) {
        *back = true;
    } else {
        // Skin and volume come last, so an input the menu uses never reaches them.
        HandleSkinAndVolume(input);
    }
    return false;
}
