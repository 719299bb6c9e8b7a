// The game-type menu: rotating, sliding, or both, turned with LEFT and RIGHT.
#include "app/state.h"
#include "assets/sound.h"
#include "screens/menus.h"
#include "screens/screens.h"

void GameTypeMenuScreen()
{
    // The level set is kept when the player takes the game type they already had.
    const int typeOnEntry = GameType;
    RunMenuScreen<GameTypeMenu>(STATE_GAME_TYPE_MENU, GameType,
                                [typeOnEntry](GameTypeMenu &menu, const Input &input) {
        bool back = false;
        if (HandleCarouselInput(menu, input, &back)) {
            if (SoundOn)
                PlaySound(SOUND_SELECT);
            GameType = menu.selection;
            if (GameType != typeOnEntry)
                LevelType = LEVEL_TUTORIAL;
            GameState = STATE_LEVEL_TYPE_MENU;
        } else if (back) {
            GameState = STATE_TITLE;
        }
    });
}
