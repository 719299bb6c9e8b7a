// The credits: three pages over the title picture, 3.5 seconds each, then a
// short pause and back to the title menu. They cannot be skipped.
#include "app/state.h"
#include "assets/images.h"
#include "platform/clock.h"
#include "screens/menus.h"
#include "screens/screens.h"
#include "screens/skin_and_volume.h"

static const Uint32 PAGE_MS = 3500;
static const Uint32 CLOSING_MS = 1500;
static const int PAGES = 3;

void CreditsScreen()
{
    PagedTimer pages(PAGE_MS);
    ScreenLoop loop(STATE_CREDITS, MUSIC_TITLE);
    loop.handle = [](const Input &input) {
        if (IsQuit(input))
            GameState = STATE_QUIT;
        else
            HandleSkinAndVolume(input);
    };
    loop.draw = [&pages](SDL_Surface *frame) {
        SDL_Surface *pictures[PAGES] = {ImgCreditsInfo1, ImgCreditsInfo2, ImgCreditsInfo3};
        DrawPicture(frame, ImgTitleScreen, 0, 0);
        DrawPicture(frame, pictures[pages.page - 1], 17, 110);
    };
    loop.afterFrame = [&pages]() {
        if (!pages.Turn())
            return FRAME_STILL;
        if (pages.page > PAGES) {
            // The last page stays a moment longer; nothing is read meanwhile.
            Delay(CLOSING_MS);
            GameState = STATE_TITLE;
            pages.page = PAGES;
        }
        return FRAME_NEW_PAGE;
    };
    loop.Run();
}
