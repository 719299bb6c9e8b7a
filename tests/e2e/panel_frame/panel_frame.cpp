// plumbix-e2e-panel-frame FONT BACK.png LINES.txt OUT.bmp: the frame a text
// panel should show, made without the game: the background picture in the
// game's 16-bit picture, and each line of LINES.txt (UTF-8, one panel line a
// line) blended on it in white with SDL_ttf at the panel's place (x 243,
// y 1, the font's line skip apart), the font at 9 points as the game's.
// The end-to-end tests compare a screenshot's panel with it.
#include <stdio.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: plumbix-e2e-panel-frame FONT BACK.png LINES.txt OUT.bmp\n");
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0)
        return 2;
    SDL_Surface *frame = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_Surface *back = IMG_Load(argv[2]);
    TTF_Font *font = TTF_OpenFont(argv[1], 9);
    if (!frame || !back || !font) {
        fprintf(stderr, "plumbix-e2e-panel-frame: %s\n", SDL_GetError());
        return 2;
    }
    SDL_SetAlpha(back, 0, SDL_ALPHA_OPAQUE);
    SDL_BlitSurface(back, nullptr, frame, nullptr);
    std::ifstream lines(argv[3]);
    std::string line;
    const SDL_Color white = {255, 255, 255, 0};
    for (int i = 0; std::getline(lines, line); i++) {
        if (line.empty())
            continue;
        SDL_Surface *text = TTF_RenderUTF8_Blended(font, line.c_str(), white);
        if (!text)
            return 2;
        SDL_Rect at = {243, (Sint16)(1 + i * TTF_FontLineSkip(font)), 0, 0};
        SDL_BlitSurface(text, nullptr, frame, &at);
        SDL_FreeSurface(text);
    }
    const int saved = SDL_SaveBMP(frame, argv[4]);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return saved == 0 ? 0 : 2;
}
