#include "screens/screen_loop.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "display/display.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/text.h"
#include "platform/desktop_keys.h"
#include "platform/host.h"
#include "screens/change_note.h"

// TRANSLATORS: help page. The third help page, every line drawn as it is from the page's left
// edge: keep the lines as they are broken (no more lines, none wider than the page).
// The keys (Tab, Home, End, D, S, PgUp, ...) are the keyboard's names; each %s is a list of
// the keys in use for a command, which the messages "Escape", "C", "G", "F11 or Alt+Enter",
// "F1 or H" and "F1, H or Escape" give for the keys the game comes with.
const char *const MORE_CONTROLS = N_("More Controls\n"
    "\n"
    "Level Selector: Left, Right step; Home the first,\n"
    "   End the last open level; Tab (Up on the handheld,\n"
    "   the page's Levels button) all levels of the set\n"
    "All Levels: arrows or pointer choose, Return or\n"
    "   a click goes there, %s or a right click back\n"
    "Play with the mouse: click Undo, Redo, Restart,\n"
    "   Hint, Back; middle click or %s locks the tile\n"
    "Touch screen: a tap is a click, a held finger a\n"
    "   right click; Back, Undo, Restart, Hint, Levels\n"
    "Hint: %s (hold Start)   Daily puzzle: D (random sets)\n"
    "Statistics: S (title menu, All Levels); Left, Right\n"
    "   turn its pages, %s closes it\n"
    "Skins: PgUp, PgDn (L, R)   Volume: +, - (Vol+, Vol-)\n"
    "Full screen: %s\n"
    "Help: %s; Left, Right or the mouse buttons\n"
    "   turn the pages; %s close them");

// The lists of keys the third help page names with the keys the game comes
// with, each a word of the catalogue (a remapped key's list is shown as the
// keyboard names it).
const char *const DEFAULT_KEY_LISTS[] = {
    // TRANSLATORS: help page. The keys that go back, on the third help page, as your keyboards name them.
    N_("Escape"),
    // TRANSLATORS: help page. The key that locks a tile, on the third help page.
    N_("C"),
    // TRANSLATORS: help page. The key that gives a hint, on the third help page.
    N_("G"),
    // TRANSLATORS: help page. The keys that switch to full screen and back, on the third help page.
    N_("F11 or Alt+Enter"),
    // TRANSLATORS: help page. The keys that open the help pages, on the third help page.
    N_("F1 or H"),
    // TRANSLATORS: help page. The keys that close the help pages, on the third help page.
    N_("F1, H or Escape"),
};

namespace {

// A command's keys in use as the third help page lists them: in the
// catalogue's words while they are the game's own.
std::string KeyList(const std::vector<std::string> &names)
{
    return Tr(OrList(names).c_str());
}

}  // namespace

std::string MoreControlsText()
{
    std::vector<std::string> closing = KeyNamesInUse(-1, COMMAND_HELP);
    for (const std::string &name : KeyNamesInUse(BUTTON_SELECT, COMMAND_NONE))
        closing.push_back(name);
    const std::string back = KeyList(KeyNamesInUse(BUTTON_SELECT, COMMAND_NONE));
    return Printed(Tr(MORE_CONTROLS), back.c_str(), KeyList(KeyNamesInUse(-1, COMMAND_LOCK)).c_str(),
                   KeyList(KeyNamesInUse(-1, COMMAND_HINT)).c_str(), back.c_str(),
                   KeyList(KeyNamesInUse(-1, COMMAND_FULLSCREEN)).c_str(), KeyList(KeyNamesInUse(-1, COMMAND_HELP)).c_str(),
                   KeyList(closing).c_str());
}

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
        const std::string text = MoreControlsText();
        DrawText(frame, SmallFont, text.c_str(), (int)text.size(), 8 * Scale, 8 * Scale, 1, TextColor);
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
            ShowFrameParts(helpPage > 0 ? FrameParts() : parts);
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
