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

void TitleScreen()
{
    bool lHeld = false;  // L is never held when the menu opens
    RunMenuScreen<TitleMenu>(STATE_TITLE, 1, [&lHeld](TitleMenu &menu, const Input &input) {
        if (IsQuit(input)) {
            GameState = STATE_QUIT;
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
