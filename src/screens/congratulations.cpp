// The congratulations for a finished level set: three pulsing pictures over
// the background until a press moves on to the next set.
#include <SDL_rotozoom.h>
#include <string.h>

#include "display/display.h"
#include "app/game.h"
#include "app/state.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/picture_table.h"
#include "assets/sound.h"
#include "assets/text.h"
#include "puzzle/board.h"
#include "puzzle/game_types.h"
#include "puzzle/progress.h"
#include "screens/screen_loop.h"
#include "screens/screens.h"
#include "screens/skin_and_volume.h"

// One pulsing zoom factor: it swings between about 0.68 and 0.87, one step
// per frame.
struct Pulse {
    double factor;
    double step;

    void Advance()
    {
        factor += step;
        if (factor <= 0.7)
            step = -step;
        if (factor >= 0.85)
            step = -step;
    }
};

// Draws `picture` zoomed by `factor` (smoothed) with its centre at (x, y).
// A picture that cannot be zoomed is left out of this frame.
static void DrawZoomedCentred(SDL_Surface *frame, SDL_Surface *picture, double factor, int x, int y)
{
    if (!picture)
        return;
    SDL_Surface *zoomed = zoomSurface(picture, factor, factor, SMOOTHING_ON);
    if (!zoomed)
        return;
    SDL_Rect at = {(Sint16)(x * Scale - zoomed->w / 2), (Sint16)(y * Scale - zoomed->h / 2), 0, 0};
    SDL_BlitSurface(zoomed, nullptr, frame, &at);
    SDL_FreeSurface(zoomed);
}

// Where the picture that names the finished set is held (its row of the
// level types names the file); null for the generated sets, which never
// end. The place, not the picture: a skin switched on this screen loads a
// new one into it.
static SDL_Surface **FinishedSetPicture()
{
    const LevelTypeFacts *set = LevelTypeOf(LevelType);
    if (!set || !set->finishedPicture)
        return nullptr;
    for (const PictureFile &picture : PICTURE_FILES)
        if (strcmp(picture.file, set->finishedPicture) == 0)
            return picture.image;
    return nullptr;
}

// On to the set after the finished one, at its first level, or back to the
// title once there is none (WhereFinishingLeads).
static void ContinueToNextSet()
{
    const AfterFinishedSet next = WhereFinishingLeads(LevelType);
    LevelType = next.levelType;
    GameState = next.toTitle ? STATE_TITLE : STATE_LEVEL_SELECT;
    LevelNumber = 1;
}

void CongratulationsScreen()
{
    // No old level is left on the board behind the congratulations.
    if (GameBoard)
        GameBoard->Clear();
    PlaySound(SOUND_CONGRATS);
    Pulse pulses[3] = {{0.75, -0.03}, {0.8, -0.03}, {0.85, -0.03}};
    // TRANSLATORS: panel line. The panel beside the congratulations: every set of the game type is
    // done. Keep the three line breaks: the lines stand beside the pictures.
    const char *text = Tr("Levels finished!\n\n\nCongratulations !");
    SDL_Surface **finished = FinishedSetPicture();

    // The pictures pulse from the first frame on, and that frame is always
    // seen: a press already waiting only counts once it has been shown.
    ScreenLoop loop(STATE_CONGRATULATIONS, NO_MUSIC);
    loop.fadeIn = false;
    loop.inputAfterFrame = true;
    loop.handle = [](const Input &input) {
        if (IsQuit(input))
            GameState = STATE_QUIT;
        else if (IsBackPress(input))
            GameState = STATE_TITLE;
        else if (!HandleSkinAndVolume(input) && AnyPress(input))
            ContinueToNextSet();
    };
    loop.draw = [&pulses, finished, text](SDL_Surface *frame) {
        for (Pulse &pulse : pulses)
            pulse.Advance();
        DrawPicture(frame, ImgBack, 0, 0);
        DrawZoomedCentred(frame, ImgCongratulations, pulses[0].factor, 120, 86);
        DrawZoomedCentred(frame, ImgYouHaveFinishedThe, pulses[1].factor, 120, 120);
        DrawZoomedCentred(frame, finished ? *finished : nullptr, pulses[2].factor, 120, 154);
        DrawText(frame, SmallFont, text, (int)strlen(text), 243 * Scale, 1 * Scale, 0, TextColor);
    };
    loop.afterFrame = []() { return FRAME_REDRAW; };
    loop.Run();
}
