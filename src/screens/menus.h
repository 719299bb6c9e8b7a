// The three menus between the title picture and the level selector, and the
// pieces the menu-like screens (intro, credits, notices) share with them.
#pragma once
#include <SDL.h>
#include <stdint.h>

#include "app/state.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "screens/screen_common.h"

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

// START, A, B, Y, X, RETURN or SPACE pressed: take the highlighted item.
bool IsChoosePress(const SDL_Event &event);
// SELECT or ESCAPE pressed: one menu back.
bool IsBackPress(const SDL_Event &event);

// On a TV the picture can be moved on the screen: while L is held, releasing
// UP, LEFT, DOWN or RIGHT moves Buffer by 2 pixels on OutputBuffer, never
// beyond the screen's edges. Pressing L also switches the skin, but only
// without TV-out. Handles L pressed, L released and the direction releases;
// true when the event was one of these.
bool HandlePictureMoving(const SDL_Event &event, bool *lHeld);

// The loop all three menu screens run: the work surface, the title music,
// every pending event through `handleEvent`, the menu's picture fading in
// over the previous screen's last one, until GameState leaves `state`.
template <class Menu, class HandleEvent>
void RunMenuScreen(int state, int32_t initialSelection, HandleEvent handleEvent)
{
    SDL_Surface *work = MakeWorkSurface();
    Menu *menu = new Menu(initialSelection);
    if (GameState == state) {
        int fade = 0;
        do {
            KeepTitleMusic();
            SDL_Event event;
            while (PollInput(&event))
                handleEvent(*menu, event);
            menu->Draw(FrameSurface(work));
            FadeStep(work, &fade);
            ShowFrame(work);
        } while (GameState == state);
    }
    delete menu;
    FreeWorkSurface(work);
}

// The table the game-type and level-type menus share: LEFT and RIGHT turn
// the carousel, L/R switch skins, the volume buttons, and SDL_QUIT. Returns
// true for a choosing press; `back` is set for a SELECT or ESCAPE press.
template <class Menu>
bool HandleCarouselEvent(Menu &menu, const SDL_Event &event, bool *back)
{
    *back = false;
    if (event.type == SDL_QUIT) {
        GameState = STATE_QUIT;
    } else if (ButtonDown(event, BUTTON_LEFT) || KeyDown(event, SDLK_LEFT)) {
        menu.Previous();
    } else if (ButtonDown(event, BUTTON_RIGHT) || KeyDown(event, SDLK_RIGHT)) {
        menu.Next();
    } else if (IsChoosePress(event)) {
        return true;
    } else if (IsBackPress(event)) {
        *back = true;
    } else {
        HandleSkinAndVolume(event);
    }
    return false;
}
