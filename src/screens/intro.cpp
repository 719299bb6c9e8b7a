// The intro: three pictures of 3.5 seconds each, then the title menu. Any of
// the usual confirm or back keys, or a click, skips straight to the title.
#include "app/state.h"
#include "assets/images.h"
#include "screens/menus.h"
#include "screens/screens.h"

static const Uint32 PAGE_MS = 3500;
static const int PAGES = 3;

void IntroScreen()
{
    PagedTimer pages(PAGE_MS);
    bool lHeld = false;
    RunScreenLoop(
        STATE_INTRO, NO_MUSIC,
        [&lHeld](const Input &input) {
            if (IsQuit(input))
                GameState = STATE_QUIT;
            else if (IsChoosePress(input) || IsBackPress(input) || IsClick(input))
                GameState = STATE_TITLE;
            else if (!HandlePictureMoving(input, &lHeld))
                HandleSkinAndVolume(input);
        },
        [&pages](SDL_Surface *frame) {
            SDL_Surface *pictures[PAGES] = {ImgIntro1, ImgIntro2, ImgIntro3};
            DrawPicture(frame, pictures[pages.page - 1], 0, 0);
        },
        [&pages]() {
            if (!pages.Turn())
                return false;
            if (pages.page > PAGES) {
                GameState = STATE_TITLE;
                pages.page = PAGES;
            }
            return true;
        });
}
