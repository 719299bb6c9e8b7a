// The notice for a level set without any level: any press goes back to the
// level-type menu.
#include "app/state.h"
#include "assets/images.h"
#include "screens/menus.h"
#include "screens/screens.h"

void NoLevelsScreen()
{
    ScreenLoop loop(STATE_NO_LEVELS, NO_MUSIC);
    loop.handle = [](const Input &input) {
        if (IsQuit(input))
            GameState = STATE_QUIT;
        else if (AnyPress(input))
            GameState = STATE_LEVEL_TYPE_MENU;
    };
    loop.draw = [](SDL_Surface *frame) {
        DrawPicture(frame, ImgTitleScreen, 0, 0);
        DrawPicture(frame, ImgNoLevelsFound, 38, 118);
    };
    loop.Run();
}
