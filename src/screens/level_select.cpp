// The level selector: puts the level to be played on the board, shows it as a
// preview beside the text panel, steps through the levels of a set (or makes
// new random ones) and starts the play screen on an open level. It is also
// where a set ends: a missing level file on entry leads to the no-levels
// notice or to the congratulations.
#include <stdio.h>

#include "display/display.h"
#include "app/game.h"
#include "app/settings.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "platform/buttons.h"
#include "puzzle/board.h"
#include "screens/board_view.h"
#include "screens/screen_loop.h"
#include "screens/screens.h"

std::string LevelSelectPanel(int gameType, int levelType, int levelNumber)
{
    static const char *const formats[LEVEL_TYPE_COUNT] = {
        "Level Selector\n\nGame Type:\n%s\n\nLevel Type:\nTutorial\n\nLevel Number:\n%d\n\n%s\n\n\n\n\n"
        "Select with:\nLeft or Right\n\nTo Play:\nPress Button",
        "Level Selector\n\nGame Type:\n%s\n\nLevel Type:\nEasy\n\nLevel Number:\n%d\n\n%s\n\n\n\n\n"
        "Select with:\nLeft or Right\n\nTo Play:\nPress Button",
        "Level Selector\n\nGame Type:\n%s\n\nLevel Type:\nMedium\n\nLevel Number:\n%d\n\n%s\n\n\n\n\n"
        "Select with:\nLeft or Right\n\nTo Play:\nPress Button",
        "Level Selector\n\nGame Type:\n%s\n\nLevel Type:\nHard\n\nLevel Number:\n%d\n\n%s\n\n\n\n\n"
        "Select with:\nLeft or Right\n\nTo Play:\nPress Button",
        "Level Selector\n\nGame Type:\n%s\n\nLevel Type:\nCustom\n\nLevel Number:\n%d\n\n%s\n\n\n\n\n"
        "Select with:\nLeft or Right\n\nTo Play:\nPress Button",
        "Level Selector\n\nGame Type:\n%s\n\nLevel Type:\nRandom Easy\n\nLevel Number:\n%d\n\n%s\n\n\n\n\n"
        "Select new with:\nLeft or Right\n\nTo Play:\nPress Button",
        "Level Selector\n\nGame Type:\n%s\n\nLevel Type:\nRandom Medium\n\nLevel Number:\n%d\n\n%s\n\n\n\n\n"
        "Select new with:\nLeft or Right\n\nTo Play:\nPress Button",
        "Level Selector\n\nGame Type:\n%s\n\nLevel Type:\nRandom Hard\n\nLevel Number:\n%d\n\n%s\n\n\n\n\n"
        "Select new with:\nLeft or Right\n\nTo Play:\nPress Button",
    };
    if (levelType < 0 || levelType >= LEVEL_TYPE_COUNT)
        return std::string();
    char text[512];
    snprintf(text, sizeof text, formats[levelType], GameTypeName(gameType), levelNumber,
             LockText(gameType, levelType, levelNumber));
    return text;
}

static void PlayEffect(int sound)
{
    if (SoundOn)
        PlaySound(sound);
}

// Entry: the level of LevelNumber from its file, or a new random level. A
// missing first level means the set has none; a missing later one means the
// player has solved the last level of the set.
static void PutLevelOnBoard()
{
    if (!LevelTypeFromFiles(LevelType)) {
        GameBoard->MakeRandomLevel(GameType, LevelType);
        return;
    }
    if (GameBoard->LoadLevel(GameType, LevelType, LevelNumber))
        return;
    if (LevelNumber <= 1) {
        GameState = STATE_NO_LEVELS;
        return;
    }
    // Solving the last level raised the progress to the number of a level
    // that does not exist; take that step back.
    if (LevelType != LEVEL_CUSTOM && GameType >= 0 && GameType < GAME_TYPE_COUNT)
        Progress[GameType][LevelType]--;
    GameState = STATE_CONGRATULATIONS;
}

static void PreviousLevel()
{
    if (!LevelTypeFromFiles(LevelType)) {
        GameBoard->MakeRandomLevel(GameType, LevelType);
        PlayEffect(SOUND_MENU);
        return;
    }
    if (LevelNumber < 2)
        return;
    LevelNumber--;
    // A file gone missing below the current level leaves the board as it was.
    GameBoard->LoadLevel(GameType, LevelType, LevelNumber);
    PlayEffect(SOUND_MENU);
}

static void NextLevel()
{
    if (!LevelTypeFromFiles(LevelType)) {
        GameBoard->MakeRandomLevel(GameType, LevelType);
        PlayEffect(SOUND_MENU);
        return;
    }
    LevelNumber++;
    if (GameBoard->LoadLevel(GameType, LevelType, LevelNumber)) {
        PlayEffect(SOUND_MENU);
    } else {
        // Past the last level file: stay where we were, silently.
        LevelNumber--;
    }
}

static void StartLevel()
{
    if (!LevelOpen(GameType, LevelType, LevelNumber)) {
        PlayEffect(SOUND_ERROR);
        return;
    }
    if (SoundOn) {
        PlaySound(SOUND_SELECT);
        FadeOutMusic();
    }
    GameState = STATE_GAME;
}

// Returns true when the input switched the skin, whose pictures the panel
// background then no longer shows.
static bool HandleInput(const Input &input)
{
    if (IsQuit(input)) {
        GameState = STATE_QUIT;
    } else if (Pressed(input, BUTTON_LEFT)) {
        PreviousLevel();
    } else if (Pressed(input, BUTTON_RIGHT)) {
        NextLevel();
    } else if (IsChoosePress(input)) {
        StartLevel();
    } else if (IsBackPress(input)) {
        GameState = STATE_LEVEL_TYPE_MENU;
    } else if (HandleSkinAndVolume(input)) {
        return true;
    }
    return false;
}

void LevelSelectScreen()
{
    PutLevelOnBoard();
    PanelBackground panel;
    RunScreenLoop(
        STATE_LEVEL_SELECT, MUSIC_TITLE,
        [&panel](const Input &input) {
            if (HandleInput(input))
                panel.Forget();
        },
        [&panel](SDL_Surface *frame) {
            // The background and the panel text (which no tile ever covers),
            // then the preview of the level with the water it holds now.
            panel.Draw(frame, LevelSelectPanel(GameType, LevelType, LevelNumber));
            GameBoard->DrawTiles(frame);
            GameBoard->FlowFromSource(frame);
            if (GameTypeSlides(GameType))
                GameBoard->DrawArrows(frame, 0, 0);
        },
        NoAfterFrame);
}
