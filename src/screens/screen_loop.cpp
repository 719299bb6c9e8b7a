#include "screens/screen_loop.h"

#include "assets/images.h"

namespace {

const int HELP_PAGES = 2;  // how to play, controls: the intro's second and third pages
bool helpAsked = false;

// While the help pages show, they take the input: a press or a click turns
// the page, a back press closes them; closing the window still reaches the
// screen. True when the input was theirs.
bool HelpTakes(int *helpPage, const Input &input)
{
    if (*helpPage == 0 || IsQuit(input))
        return false;
    if (IsBackPress(input))
        *helpPage = 0;
    else if (AnyPress(input) && !IsHelp(input))
        *helpPage = *helpPage >= HELP_PAGES ? 0 : *helpPage + 1;
    return true;
}

// Hands every pending input to the screen, or to its help pages; true when
// there was any.
bool HandleAllInput(const ScreenLoop &loop, int *helpPage)
{
    bool any = false;
    Input input;
    while (ReadInput(&input)) {
        any = true;
        if (HelpTakes(helpPage, input))
            continue;
        if (loop.offersHelp && IsHelp(input)) {
            *helpPage = 1;
            continue;
        }
        helpAsked = false;
        loop.handle(input);
        if (helpAsked && loop.offersHelp)
            *helpPage = 1;
        helpAsked = false;
    }
    return any;
}

void DrawHelpPage(SDL_Surface *frame, int page)
{
    DrawPicture(frame, ImgTitleScreen, 0, 0);
    DrawPicture(frame, page == 1 ? ImgIntro2 : ImgIntro3, 0, 0);
}

// A screen that does not fade shows its pictures opaque from the start.
int FirstFade(const ScreenLoop &loop, SDL_Surface *work)
{
    if (loop.fadeIn)
        return 0;
    if (work)
        SDL_SetAlpha(work, 0, 255);
    return 255;
}

}  // namespace

void AskForHelp()
{
    helpAsked = true;
}

void ScreenLoop::Run()
{
    // A direction held down since before this screen opened (the press that
    // ended the last screen, or one held through it) is no step here: it
    // steps again only once it has come up and been pressed anew.
    LetGoOfDirections();
    SDL_Surface *work = MakeWorkSurface();
    if (GameState == state) {
        SDL_Surface *frame = FrameSurface(work);
        int fade = FirstFade(*this, work);
        bool changed = true;
        int helpPage = 0;  // the help page over the screen; 0 while none shows
        for (;;) {
            KeepMusicPlaying(music);
            if (!inputAfterFrame && HandleAllInput(*this, &helpPage))
                changed = true;
            const bool compose = changed || fade != 255;
            if (compose) {
                if (helpPage > 0) {
                    DrawHelpPage(frame, helpPage);
                } else {
                    if (update)
                        update();
                    draw(frame);
                }
                FadeStep(work, &fade);
            }
            // Nothing drawn: Buffer holds this very picture already, so it
            // is neither copied again nor composed and compared.
            if (compose)
                ShowFrame(work);
            else
                ShowSameFrame();
            changed = inputAfterFrame && HandleAllInput(*this, &helpPage);
            // A quit or a choice taken in this frame is not overruled by
            // what the screen does after it.
            if (GameState != state)
                break;
            switch (afterFrame ? afterFrame() : FRAME_STILL) {
            case FRAME_STILL: break;
            case FRAME_REDRAW: changed = true; break;
            case FRAME_NEW_PAGE:
                fade = FirstFade(*this, work);
                changed = true;
                break;
            }
            if (GameState != state)
                break;
        }
    }
    FreeWorkSurface(work);
}
