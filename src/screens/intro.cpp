// The intro: three pictures of 3.5 seconds each, then the title menu. Any of
// the usual confirm or back keys skips straight to the title.
#include "app/state.h"
#include "assets/images.h"
#include "assets/text.h"
#include "platform/clock.h"
#include "screens/menus.h"
#include "screens/screens.h"

static const Uint32 PAGE_MS = 3500;
static const int PAGES = 3;

static bool IsSkipPress(const SDL_Event &event)
{
    return KeyDown(event, SDLK_RETURN) || KeyDown(event, SDLK_ESCAPE) || KeyDown(event, SDLK_SPACE) ||
           ButtonDown(event, BUTTON_START) || ButtonDown(event, BUTTON_SELECT) || ButtonDown(event, BUTTON_A) ||
           ButtonDown(event, BUTTON_B) || ButtonDown(event, BUTTON_Y) || ButtonDown(event, BUTTON_X);
}

void IntroScreen()
{
    SDL_Surface *work = MakeWorkSurface();
    if (GameState != STATE_INTRO) {
        FreeWorkSurface(work);
        return;
    }
    int page = 1;
    Uint32 pageStart = Ticks();
    int fade = 0;
    bool lHeld = false;
    while (GameState == STATE_INTRO) {
        SDL_Event event;
        while (PollInput(&event)) {
            if (event.type == SDL_QUIT)
                GameState = STATE_QUIT;
            else if (IsSkipPress(event))
                GameState = STATE_TITLE;
            else if (!HandlePictureMoving(event, &lHeld))
                HandleSkinAndVolume(event);
        }

        SDL_Surface *pictures[PAGES] = {ImgIntro1, ImgIntro2, ImgIntro3};
        DrawPicture(FrameSurface(work), pictures[page - 1], 0, 0);
        FadeStep(work, &fade);
        ShowFrame(work);

        // A quit or skip taken in this frame is not overruled by the page clock.
        if (GameState == STATE_INTRO && Ticks() - pageStart > PAGE_MS) {
            page++;
            if (page > PAGES) {
                GameState = STATE_TITLE;
                page = PAGES;
            }
            pageStart = Ticks();
            fade = 0;
        }
    }
    FreeWorkSurface(work);
}
