// The yardstick for the game's idle cost: an SDL 1.2 program that does
// nothing but open the game's kind of window and flip it, as fast as SDL lets
// it (with SDL12COMPAT_SYNC_TO_VBLANK=1, once per display refresh). It ends
// when its window is closed.
#include <SDL.h>

int main(int, char **)
{
    if (SDL_Init(SDL_INIT_VIDEO) < 0)
        return 1;
    SDL_Surface *screen = SDL_SetVideoMode(320, 240, 16, SDL_HWSURFACE);
    if (!screen) {
        SDL_Quit();
        return 1;
    }
    SDL_WM_SetCaption("Plumbix empty flip", nullptr);
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                SDL_Quit();
                return 0;
            }
        }
        SDL_Flip(screen);
    }
}
