// The title menu: Play, Credits, Quit over the title picture. On a TV, L held
// with the pad moves the picture on the screen.
#include "app/state.h"
#include "assets/sound.h"
#include "assets/text.h"
#include "screens/menus.h"
#include "screens/screens.h"

static void ChooseTitleItem(const TitleMenu &menu)
{
    if (SoundOn)
        PlaySound(SOUND_SELECT);
    switch (menu.selection) {
    case 1: GameState = STATE_GAME_TYPE_MENU; break;
    case 2: GameState = STATE_CREDITS; break;
    case 3: GameState = STATE_QUIT; break;
    }
}

// The item (1 Play, 2 Credits, 3 Quit) under the pointer, 0 for none.
static int ItemAt(const Input &input)
{
    static const int tops[] = {73, 121, 167};
    for (int item = 1; item <= 3; item++) {
        if (PointerIn(input, 79, tops[item - 1], 162, 40))
            return item;
    }
    return 0;
}

// Pointing at an item highlights it, heard like a step of the highlight.
static void PointAt(TitleMenu &menu, int item)
{
    if (item == 0 || item == menu.selection)
        return;
    menu.selection = item;
    if (SoundOn)
        PlaySound(SOUND_MENU);
}

void TitleScreen()
{
    bool lHeld = false;  // L is never held when the menu opens
    RunMenuScreen<TitleMenu>(STATE_TITLE, 1, [&lHeld](TitleMenu &menu, const Input &input) {
        if (IsQuit(input)) {
            GameState = STATE_QUIT;
        } else if (input.kind == INPUT_POINTER_MOVE) {
            PointAt(menu, ItemAt(input));
        } else if (Clicked(input, MOUSE_LEFT)) {
            if (ItemAt(input)) {
                PointAt(menu, ItemAt(input));
                ChooseTitleItem(menu);
            }
        } else if (Clicked(input, MOUSE_RIGHT)) {
            GameState = STATE_QUIT;
        } else if (WheelStep(input) == WHEEL_BACK) {
            menu.Previous();
        } else if (WheelStep(input) == WHEEL_ON) {
            menu.Next();
        } else if (Pressed(input, BUTTON_UP)) {
            menu.Previous();
        } else if (Pressed(input, BUTTON_DOWN)) {
            menu.Next();
        } else if (IsChoosePress(input)) {
            ChooseTitleItem(menu);
        } else if (IsBackPress(input)) {
            GameState = STATE_QUIT;
        } else if (!HandlePictureMoving(input, &lHeld)) {
            HandleSkinAndVolume(input);
        }
    });
}
