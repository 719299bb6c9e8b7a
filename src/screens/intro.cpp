// The intro: three pictures of 3.5 seconds each, then the title menu. Any of
// the usual confirm or back keys, or a click, skips straight to the title.
#include "app/state.h"
#include "assets/images.h"
#include "screens/menus.h"
#include "screens/screens.h"
#include "screens/skin_and_volume.h"

static const Uint32 PAGE_MS = 3500;
static const int PAGES = 3;

void IntroScreen()
{
    PagedTimer pages(PAGE_MS);
    bool lHeld = false;
    ScreenLoop loop(STATE_INTRO, NO_MUSIC);
    loop.handle = [&lHeld](const Input &input) {
        if (IsQuit(input))
            GameState = STATE_QUIT;
        else if (IsChoosePress(input) || IsBackPress(input) || IsClick(input))
            GameState = STATE_TITLE;
        else if (!HandlePictureMoving(input, &lHeld))
            HandleSkinAndVolume(input);
    };
    loop.draw = [&pages](SDL_Surface *frame) {
        // The first page asks for a press, or on a touch screen a tap.
        SDL_Surface *pictures[PAGES] = {PictureForDevice(ImgIntro1, ImgIntro1Touch), ImgIntro2, ImgIntro3};
        DrawPicture(frame, pictures[pages.page - 1], 0, 0);
    };
    loop.afterFrame = [&pages]() {
        if (!pages.Turn())
            return FRAME_STILL;
        if (pages.page > PAGES) {
            GameState = STATE_TITLE;
            pages.page = PAGES;
        }
        return FRAME_NEW_PAGE;
    };
    loop.Run();
}
