// The level-type menu: the eight level sets, turned with LEFT and RIGHT.
#include "app/state.h"
#include "assets/sound.h"
#include "screens/menus.h"
#include "screens/screens.h"

void LevelTypeMenuScreen()
{
    RunMenuScreen(STATE_LEVEL_TYPE_MENU, LEVEL_TYPE_MENU, LevelType, [](Menu &menu, const Input &input) {
        bool back = false;
        if (HandleCarouselInput(menu, input, &back)) {
            PlaySound(SOUND_SELECT);
            LevelType = menu.selection;
            LevelNumber = 1;  // a chosen set always starts at its first level
            if (const MenuItem *item = menu.Selected())
                GameState = item->nextState;
        } else if (back) {
            GameState = STATE_GAME_TYPE_MENU;
        }
    });
}
