#include "screens/screen_loop.h"

namespace {

// Hands every pending input to the screen; true when there was any.
bool HandleAllInput(const ScreenLoop &loop)
{
    bool any = false;
    Input input;
    while (ReadInput(&input)) {
        loop.handle(input);
        any = true;
    }
    return any;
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

void ScreenLoop::Run()
{
    SDL_Surface *work = MakeWorkSurface();
    if (GameState == state) {
        SDL_Surface *frame = FrameSurface(work);
        int fade = FirstFade(*this, work);
        bool changed = true;
        for (;;) {
            KeepMusicPlaying(music);
            if (!inputAfterFrame && HandleAllInput(*this))
                changed = true;
            if (changed || fade != 255) {
                if (update)
                    update();
                draw(frame);
                FadeStep(work, &fade);
            }
            ShowFrame(work);
            changed = inputAfterFrame && HandleAllInput(*this);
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
