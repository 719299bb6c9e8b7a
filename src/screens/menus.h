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

// Title menu: 1 Play, 2 Credits, 3 Quit, drawn as a column of items.
class TitleMenu {
public:
    int32_t selection;

    explicit TitleMenu(int32_t initial);
    ~TitleMenu();
    void Next();
    void Previous();
    void Draw(SDL_Surface *target);
};

// Game-type menu: the selection is the GameType itself, one item shown at a time.
class GameTypeMenu {
public:
    int32_t selection;

    explicit GameTypeMenu(int32_t initial);
    ~GameTypeMenu();
    void Next();
    void Previous();
    void Draw(SDL_Surface *target);
};

// Level-type menu: the selection is the LevelType itself, one item shown at a time.
class LevelTypeMenu {
public:
    int32_t selection;

    explicit LevelTypeMenu(int32_t initial);
    ~LevelTypeMenu();
    void Next();
    void Previous();
    void Draw(SDL_Surface *target);
};

// Blits a picture whole with its top-left corner at (x, y) of the 320x240
// layout (multiplied by Scale). A missing picture is skipped.
void DrawPicture(SDL_Surface *target, SDL_Surface *picture, int x, int y);

// The title music keeps running on the menus and the credits: started again
// whenever it has ended.
void KeepTitleMusic();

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
template <class Menu, class HandleInput>
void RunMenuScreen(int state, int32_t initialSelection, HandleInput handleInput)
{
    Menu menu(initialSelection);
    RunScreenLoop(
        state, MUSIC_TITLE, [&](const Input &input) { handleInput(menu, input); },
        [&](SDL_Surface *frame) { menu.Draw(frame); }, NoAfterFrame);
}

// Where the carousel menus' parts lie in the picture (the frame at (57, 108),
// the choice at (111, 146)): the arrows left and right of the choice, and
// the choice itself.
const SDL_Rect CAROUSEL_LEFT_ARROW = {57, 136, 54, 44};
const SDL_Rect CAROUSEL_RIGHT_ARROW = {209, 136, 54, 44};
const SDL_Rect CAROUSEL_CHOICE = {111, 146, 98, 24};

inline bool PointerIn(const Input &input, const SDL_Rect &area)
{
    return PointerIn(input, area.x, area.y, area.w, area.h);
}

// The table the game-type and level-type menus share: LEFT and RIGHT (a
// click on the arrows, the wheel) turn the carousel, L/R switch skins, the
// volume buttons, and quitting. Returns true for a choosing press or a click
// on the choice; `back` is set for a back press or a right click.
template <class Menu>
bool HandleCarouselInput(Menu &menu, const Input &input, bool *back)
{
    *back = false;
    if (IsQuit(input)) {
        GameState = STATE_QUIT;
    } else if (Clicked(input, MOUSE_LEFT)) {
        if (PointerIn(input, CAROUSEL_LEFT_ARROW))
            menu.Previous();
        else if (PointerIn(input, CAROUSEL_RIGHT_ARROW))
            menu.Next();
        else if (PointerIn(input, CAROUSEL_CHOICE))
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
        HandleSkinAndVolume(input);
    }
    return false;
}
