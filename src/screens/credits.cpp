// The credits: three pages over the title picture, 3.5 seconds each, then a
// short pause and back to the title menu. They cannot be skipped.
#include "app/state.h"
#include "assets/images.h"
#include "platform/clock.h"
#include "screens/menus.h"
#include "screens/screens.h"

static const Uint32 PAGE_MS = 3500;
static const Uint32 CLOSING_MS = 1500;
static const int PAGES = 3;

void CreditsScreen()
{
    SDL_Surface *work = MakeWorkSurface();
    if (GameState != STATE_CREDITS) {
        FreeWorkSurface(work);
        return;
    }
    int page = 1;
    Uint32 pageStart = Ticks();
    int fade = 0;
    while (GameState == STATE_CREDITS) {
        KeepTitleMusic();
        SDL_Event event;
        while (PollInput(&event)) {
            if (event.type == SDL_QUIT)
                GameState = STATE_QUIT;
            else
                HandleSkinAndVolume(event);
        }

        SDL_Surface *pictures[PAGES] = {ImgCreditsInfo1, ImgCreditsInfo2, ImgCreditsInfo3};
        SDL_Surface *surface = FrameSurface(work);
        DrawPicture(surface, ImgTitleScreen, 0, 0);
        DrawPicture(surface, pictures[page - 1], 17, 110);
        FadeStep(work, &fade);
        ShowFrame(work);

        if (GameState == STATE_CREDITS && Ticks() - pageStart > PAGE_MS) {
            page++;
            if (page > PAGES) {
                // The last page stays a moment longer; nothing is read meanwhile.
                Delay(CLOSING_MS);
                GameState = STATE_TITLE;
                page = PAGES;
            }
            pageStart = Ticks();
            fade = 0;
        }
    }
    FreeWorkSurface(work);
}
