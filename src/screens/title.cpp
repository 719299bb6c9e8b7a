// The title menu: Play, Credits, Quit over the title picture. On a TV, L held
// with the pad moves the picture on the screen. S (or a click on the word
// "Statistics") opens the statistics page.
#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "screens/menus.h"
#include "screens/screens.h"
#include "screens/skin_and_volume.h"
#include "screens/statistics_page.h"

static void ChooseTitleItem(const Menu &menu)
{
    PlaySound(SOUND_SELECT);
    if (const MenuItem *item = menu.Selected())
        GameState = item->nextState;
}

// Pointing at an item highlights it, heard like a step of the highlight.
static void PointAt(Menu &menu, const MenuItem *item)
{
    if (!item || item->value == menu.selection)
        return;
    menu.selection = item->value;
    PlaySound(SOUND_MENU);
}

// The "?" in the top right corner, clear of the name and the items: a
// click shows the help pages (F1 and H do from the keys). It shows only
// while a pointer is in use: the handheld, the keys and a pad cannot press it.
static const SDL_Rect HELP_BUTTON = {294, 4, 22, 22};

// The word "Statistics" in the top left corner, beside the menu's items,
// names the page for every device (S opens it from the keys) and takes a
// click.
static void DrawBesideTheItems(SDL_Surface *frame)
{
    if (IsPointerDevice(LastInputDevice()))
        DrawPicture(frame, ImgHelpButton, HELP_BUTTON.x, HELP_BUTTON.y);
    DrawStatisticsWord(frame, TITLE_STATISTICS_WORD);
}

void TitleScreen()
{
    bool lHeld = false;  // L is never held when the menu opens
    RunMenuScreen(STATE_TITLE, TITLE_MENU, 1, [&lHeld](Menu &menu, const Input &input) {
        if (IsQuit(input)) {
            GameState = STATE_QUIT;
        } else if (input.kind == INPUT_POINTER_MOVE) {
            PointAt(menu, menu.ItemAt(input));
        } else if (Clicked(input, MOUSE_LEFT) && PointerIn(input, HELP_BUTTON)) {
            PlaySound(SOUND_SELECT);
            AskForHelp();
        } else if (IsCommand(input, COMMAND_STATISTICS) ||
                   (Clicked(input, MOUSE_LEFT) && PointerIn(input, TITLE_STATISTICS_WORD))) {
            OpenStatistics(STATE_TITLE);
        } else if (Clicked(input, MOUSE_LEFT)) {
            if (const MenuItem *item = menu.ItemAt(input)) {
                PointAt(menu, item);
                ChooseTitleItem(menu);
            }
        } else if (Clicked(input, MOUSE_RIGHT)) {
            GameState = STATE_QUIT;
        } else if (WheelStep(input) == WHEEL_BACK) {
            menu.Previous();
        } else if (WheelStep(input) == WHEEL_ON) {
            menu.Next();
        } else if (Pressed(input, BUTTON_UP)) {
            menu.Previous();
        } else if (Pressed(input, BUTTON_DOWN)) {
            menu.Next();
        } else if (IsChoosePress(input)) {
            ChooseTitleItem(menu);
        } else if (IsBackPress(input)) {
            GameState = STATE_QUIT;
        } else if (!HandlePictureMoving(input, &lHeld)) {
            HandleSkinAndVolume(input);
        }
    }, DrawBesideTheItems);
}
