// The three menus between the title picture and the level selector, and the
// pieces the menu-like screens (intro, credits, notices) share with them.
#pragma once
#include <SDL.h>
#include <stdint.h>

#include "app/state.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "screens/screen_common.h"
#include "screens/screen_loop.h"

// One item of a menu: its pictures, its place in the 320x240 picture, and
// where choosing it leads. The place is where the item is drawn and, from
// there, the area a click takes it in.
struct MenuItem {
    SDL_Surface **lit;    // drawn while it is the selection
    SDL_Surface **plain;  // drawn otherwise; null in a carousel, which shows the selection alone
    int x, y;             // its top-left corner
    int hitWidth, hitHeight;
    int value;            // the menu's selection while it is highlighted
    int nextState;        // the GameState choosing it leads to
};

// A menu: the items over the title picture, as a column with one of them
// highlighted, or as a carousel that shows one item at a time in a frame
// with arrows left and right of it.
struct MenuTable {
    SDL_Surface **frame;       // the carousel's frame; null for a column
    SDL_Surface **touchFrame;  // ... as a touch screen shows it (its words for a finger)
    int frameX, frameY;
    SDL_Rect previousArrow, nextArrow;  // the carousel's arrows, where a click turns it
    const MenuItem *items;
    int count;
};

// Title menu: 1 Play, 2 Credits, 3 Quit, drawn as a column of items.
extern const MenuTable TITLE_MENU;
// Game-type menu: the selection is the GameType itself, one item shown at a time.
extern const MenuTable GAME_TYPE_MENU;
// Level-type menu: the selection is the LevelType itself, one item shown at a time.
extern const MenuTable LEVEL_TYPE_MENU;

class Menu {
public:
    int32_t selection;

    Menu(const MenuTable &table, int32_t initial);
    // Moves the highlight one step, wrapping around at the ends; every move is heard.
    void Next();
    void Previous();
    void Draw(SDL_Surface *target) const;
    // The item shown under the pointer, or null.
    const MenuItem *ItemAt(const Input &input) const;
    // The item of the selection, or null when the selection is none of them.
    const MenuItem *Selected() const;
    const MenuTable &Table() const { return *table_; }

private:
    void Step(int step);

    const MenuTable *table_;
};

// On a TV the picture can be moved on the screen: while L is held, releasing
// UP, LEFT, DOWN or RIGHT moves Buffer by 2 pixels on OutputBuffer, never
// beyond the screen's edges. Pressing L also switches the skin, but only
// without TV-out. These are the handheld's buttons only (a keyboard's page
// key switches the skin as on every screen). Handles L pressed, L released
// and the direction releases; true when the input was one of these.
bool HandlePictureMoving(const Input &input, bool *lHeld);

// The loop all three menu screens run: the title music, every pending input
// through `handleInput`, the menu's picture fading in over the previous
// screen's last one, until GameState leaves `state`.
// `drawOver` draws what a menu shows beside its items (the title's "?").
// Every menu offers the help pages.
template <class HandleInput>
void RunMenuScreen(int state, const MenuTable &table, int32_t initialSelection, HandleInput handleInput,
                   void (*drawOver)(SDL_Surface *) = nullptr)
{
    Menu menu(table, initialSelection);
    ScreenLoop loop(state, MUSIC_TITLE);
    loop.offersHelp = true;
    loop.handle = [&](const Input &input) { handleInput(menu, input); };
    loop.draw = [&](SDL_Surface *frame) {
        menu.Draw(frame);
        if (drawOver)
            drawOver(frame);
    };
    loop.Run();
}

inline bool PointerIn(const Input &input, const SDL_Rect &area)
{
    return PointerIn(input, area.x, area.y, area.w, area.h);
}

// The table the game-type and level-type menus share: LEFT and RIGHT (a
// click on the arrows, the wheel) turn the carousel, L/R switch skins, the
// volume buttons, and quitting. Returns true for a choosing press or a click
// on the choice; `back` is set for a back press or a right click.
bool HandleCarouselInput(Menu &menu, const Input &input, bool *back);
