#include "screens/menus.h"

#include "display/display.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "assets/text.h"

// Moves the highlight one step and wraps around at the ends; every move is
// heard.
static int32_t Step(int32_t selection, int step, int first, int last)
{
    selection += step;
    if (selection > last)
        selection = first;
    if (selection < first)
        selection = last;
    if (SoundOn)
        PlaySound(SOUND_MENU);
    return selection;
}

void DrawPicture(SDL_Surface *target, SDL_Surface *picture, int x, int y)
{
    if (!picture || !target)
        return;
    SDL_Rect at = {(Sint16)(x * Scale), (Sint16)(y * Scale), 0, 0};
    SDL_BlitSurface(picture, nullptr, target, &at);
}

void KeepTitleMusic()
{
    KeepMusic(MUSIC_TITLE);
}

// One 2-pixel step of Buffer's place on OutputBuffer, refused when it would
// push part of the picture off the screen.
static void MovePicture(int direction)
{
    switch (direction) {
    case BUTTON_UP:
        if (StartScreenY - 2 >= 0)
            StartScreenY -= 2;
        break;
    case BUTTON_LEFT:
        if (StartScreenX - 2 >= 0)
            StartScreenX -= 2;
        break;
    case BUTTON_DOWN:
        if (Buffer->h + StartScreenY + 2 <= Screen->h)
            StartScreenY += 2;
        break;
    case BUTTON_RIGHT:
        if (Buffer->w + StartScreenX + 2 <= Screen->w)
            StartScreenX += 2;
        break;
    }
}

bool HandlePictureMoving(const Input &input, bool *lHeld)
{
    if (input.device != DEVICE_BUTTONS)
        return false;
    if (Pressed(input, BUTTON_L)) {
        *lHeld = true;
        // On a TV, L is the key that moves the picture: no skin switch then.
        if (!TvOut)
            NextSkin();
        return true;
    }
    if (Released(input, BUTTON_L)) {
        *lHeld = false;
        return true;
    }
    if (!*lHeld)
        return false;
    static const int directions[] = {BUTTON_UP, BUTTON_LEFT, BUTTON_DOWN, BUTTON_RIGHT};
    for (int direction : directions) {
        if (Released(input, direction)) {
            MovePicture(direction);
            return true;
        }
    }
    return false;
}

// --- Title menu -----------------------------------------------------------

TitleMenu::TitleMenu(int32_t initial) : selection(initial) {}
TitleMenu::~TitleMenu() {}

void TitleMenu::Next()
{
    selection = Step(selection, 1, 1, 3);
}

void TitleMenu::Previous()
{
    selection = Step(selection, -1, 1, 3);
}

void TitleMenu::Draw(SDL_Surface *target)
{
    DrawPicture(target, ImgTitleScreen, 0, 0);
    DrawPicture(target, selection == 1 ? ImgPlay1 : ImgPlay2, 79, 73);
    DrawPicture(target, selection == 2 ? ImgCredits1 : ImgCredits2, 79, 121);
    DrawPicture(target, selection == 3 ? ImgQuit1 : ImgQuit2, 79, 167);
}

// --- Game-type menu -------------------------------------------------------

GameTypeMenu::GameTypeMenu(int32_t initial) : selection(initial) {}
GameTypeMenu::~GameTypeMenu() {}

void GameTypeMenu::Next()
{
    selection = Step(selection, 1, 0, GAME_TYPE_COUNT - 1);
}

void GameTypeMenu::Previous()
{
    selection = Step(selection, -1, 0, GAME_TYPE_COUNT - 1);
}

void GameTypeMenu::Draw(SDL_Surface *target)
{
    SDL_Surface *items[GAME_TYPE_COUNT] = {ImgRotating, ImgSliding, ImgSlidingRotating};
    DrawPicture(target, ImgTitleScreen, 0, 0);
    DrawPicture(target, ImgSelect2, 57, 108);
    if (selection >= 0 && selection < GAME_TYPE_COUNT)
        DrawPicture(target, items[selection], 111, 146);
}

// --- Level-type menu ------------------------------------------------------

LevelTypeMenu::LevelTypeMenu(int32_t initial) : selection(initial) {}
LevelTypeMenu::~LevelTypeMenu() {}

void LevelTypeMenu::Next()
{
    selection = Step(selection, 1, 0, LEVEL_TYPE_COUNT - 1);
}

void LevelTypeMenu::Previous()
{
    selection = Step(selection, -1, 0, LEVEL_TYPE_COUNT - 1);
}

void LevelTypeMenu::Draw(SDL_Surface *target)
{
    SDL_Surface *items[LEVEL_TYPE_COUNT] = {ImgTutorial,   ImgEasy,         ImgMedium,         ImgHard,
                                            ImgCustom,     ImgRandomEasy,   ImgRandomMedium,   ImgRandomHard};
    DrawPicture(target, ImgTitleScreen, 0, 0);
    DrawPicture(target, ImgSelect, 57, 108);
    if (selection >= 0 && selection < LEVEL_TYPE_COUNT)
        DrawPicture(target, items[selection], 111, 146);
}
