// The game-type menu: rotating, sliding, or both, turned with LEFT and RIGHT.
#include "app/state.h"
#include "assets/sound.h"
#include "screens/menus.h"
#include "screens/screens.h"

void GameTypeMenuScreen()
{
    // The level set is kept when the player takes the game type they already had.
    const int typeOnEntry = GameType;
    RunMenuScreen(STATE_GAME_TYPE_MENU, GAME_TYPE_MENU, GameType, [typeOnEntry](Menu &menu, const Input &input) {
        bool back = false;
        if (HandleCarouselInput(menu, input, &back)) {
            PlaySound(SOUND_SELECT);
            GameType = menu.selection;
            if (GameType != typeOnEntry)
                LevelType = LEVEL_TUTORIAL;
            if (const MenuItem *item = menu.Selected())
                GameState = item->nextState;
        } else if (back) {
            GameState = STATE_TITLE;
        }
    });
}
