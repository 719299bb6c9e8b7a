// The notice for a level set without any level: any press goes back to the
// level-type menu.
#include "app/state.h"
#include "assets/images.h"
#include "screens/menus.h"
#include "screens/screens.h"

void NoLevelsScreen()
{
    SDL_Surface *work = MakeWorkSurface();
    if (GameState != STATE_NO_LEVELS) {
        FreeWorkSurface(work);
        return;
    }
    int fade = 0;
    while (GameState == STATE_NO_LEVELS) {
        SDL_Event event;
        while (PollInput(&event)) {
            if (event.type == SDL_QUIT)
                GameState = STATE_QUIT;
            else if (AnyButtonDown(event) || AnyKeyDown(event))
                GameState = STATE_LEVEL_TYPE_MENU;
        }
        SDL_Surface *surface = FrameSurface(work);
        DrawPicture(surface, ImgTitleScreen, 0, 0);
        DrawPicture(surface, ImgNoLevelsFound, 38, 118);
        FadeStep(work, &fade);
        ShowFrame(work);
    }
    FreeWorkSurface(work);
}
