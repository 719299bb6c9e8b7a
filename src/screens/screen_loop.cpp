#include "screens/screen_loop.h"

#include <stdio.h>
#include <string.h>

#include "display/display.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/text.h"
#include "platform/host.h"
#include "screens/change_note.h"

// TRANSLATORS: help page. The third help page, every line drawn as it is from the page's left
// edge: keep the lines as they are broken (no more lines, none wider than the page).
// The keys (Tab, Home, End, G, D, S, C, PgUp, F1, ...) are the keyboard's names.
const char *const MORE_CONTROLS = N_("More Controls\n"
    "\n"
    "Level Selector: Left, Right step; Home the first,\n"
    "   End the last open level; Tab (Up on the handheld,\n"
    "   the page's Levels button) all levels of the set\n"
    "All Levels: arrows or pointer choose, Return or\n"
    "   a click goes there, Escape or a right click back\n"
    "Play with the mouse: click Undo, Redo, Restart,\n"
    "   Hint, Back; middle click or C locks the tile\n"
    "Touch screen: a tap is a click, a held finger a\n"
    "   right click; Back, Undo, Restart, Hint, Levels\n"
    "Hint: G (hold Start)   Daily puzzle: D (random sets)\n"
    "Statistics: S (title menu, All Levels); Left, Right\n"
    "   turn its pages, Escape closes it\n"
    "Skins: PgUp, PgDn (L, R)   Volume: +, - (Vol+, Vol-)\n"
    "Full screen: F11 or Alt+Enter\n"
    "Help: F1 or H; Left, Right or the mouse buttons\n"
    "   turn the pages; F1, H or Escape close them");

namespace {

// How to play and the controls (the intro's second and third pages), then
// the controls beyond the design's, which the game writes itself.
const int HELP_PAGES = 3;
bool helpAsked = false;

// While the help pages show, they take the input: a press, Right or a left
// click turns to the next page (after the last one they close), Left or a
// right click back to the one before; a back press, F1 or H closes them;
// closing the window still reaches the screen. True when the input was theirs.
bool HelpTakes(int *helpPage, const Input &input)
{
    if (*helpPage == 0 || IsQuit(input))
        return false;
    if (IsBackPress(input) || IsHelp(input)) {
        *helpPage = 0;
    } else if (Pressed(input, BUTTON_LEFT) || Clicked(input, MOUSE_RIGHT) || WheelStep(input) == WHEEL_BACK) {
        if (*helpPage > 1)
            *helpPage -= 1;
    } else if (AnyPress(input) || WheelStep(input) == WHEEL_ON) {
        *helpPage = *helpPage >= HELP_PAGES ? 0 : *helpPage + 1;
    }
    return true;
}

// Hands one input to the screen, or to its help pages.
void HandleOne(const ScreenLoop &loop, int *helpPage, const Input &input)
{
    if (HelpTakes(helpPage, input)) {
        // A press the help pages took ends with them: START's release
        // after it is no tap for the screen behind (play's undo).
        if (Pressed(input, BUTTON_START))
            LetGoOfDirections();
        return;
    }
    if (loop.offersHelp && IsHelp(input)) {
        *helpPage = 1;
        return;
    }
    helpAsked = false;
    loop.handle(input);
    if (helpAsked && loop.offersHelp)
        *helpPage = 1;
    helpAsked = false;
}

// Hands every pending input to the screen, or to its help pages; true when
// there was any.
bool HandleAllInput(const ScreenLoop &loop, int *helpPage)
{
    bool any = false;
    Input input;
    while (ReadInput(&input)) {
        any = true;
        const bool helpWasShown = *helpPage > 0;
        HandleOne(loop, helpPage, input);
        if (loop.helpShown && helpWasShown != (*helpPage > 0))
            loop.helpShown(*helpPage > 0);
    }
    return any;
}

void DrawHelpPage(SDL_Surface *frame, int page)
{
    DrawPicture(frame, ImgTitleScreen, 0, 0);
    if (page == 1 || page == 2) {
        DrawPicture(frame, page == 1 ? ImgIntro2 : ImgIntro3, 0, 0);
    } else {
        FillWithPanelColour(frame);
        const char *text = Tr(MORE_CONTROLS);
        DrawText(frame, SmallFont, text, (int)strlen(text), 8 * Scale, 8 * Scale, 1, TextColor);
    }
    // Which page of how many, in the bottom right corner.
    char number[16];
    snprintf(number, sizeof number, "%d/%d", page, HELP_PAGES);
    int w = 0, h = 0;
    if (SmallFont && TTF_SizeText(SmallFont, number, &w, &h) == 0)
        DrawText(frame, SmallFont, number, (int)strlen(number), 316 * Scale - w, 238 * Scale - h, 0, TextColor);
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
    // The panel's words are the screen's own: none until it shows some.
    ShowPanelText("");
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
            // A note of a changed volume or skin that has run its time goes.
            if (TakeChangeNoteEnd())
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
                DrawChangeNote(frame);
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
