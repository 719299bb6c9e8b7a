// All text of the game: short left-aligned lines rendered with SDL_ttf and
// blended onto what the surface already holds.
#include "assets/text.h"

namespace {

const int MAX_LINES = 100;       // lines beyond these are not drawn
const int MAX_LINE_LENGTH = 254; // characters beyond these on one line are not drawn

void DrawLine(SDL_Surface *surface, TTF_Font *font, const char *line, int x, int y, SDL_Color color)
{
    if (!line[0])
        return;  // an empty line only takes its place
    SDL_Surface *rendered = TTF_RenderText_Blended(font, line, color);
    if (!rendered)
        return;
    SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(rendered, nullptr, surface, &at);
    SDL_FreeSurface(rendered);
}

}  // namespace

void DrawText(SDL_Surface *surface, TTF_Font *font, const char *text, int length, int x, int y, int extraSpacing,
              SDL_Color color)
{
    if (!surface || !font || !text || length <= 0)
        return;
    const int pitch = TTF_FontLineSkip(font) + extraSpacing;
    char line[MAX_LINE_LENGTH + 1];
    int used = 0;
    int lineNumber = 0;
    // The text ends at `length` characters or at its terminating zero, whichever comes first.
    for (int i = 0;; i++) {
        const bool end = i >= length || text[i] == '\0';
        if (end || text[i] == '\n') {
            line[used] = 0;
            DrawLine(surface, font, line, x, y + lineNumber * pitch, color);
            used = 0;
            lineNumber++;
            if (end || lineNumber >= MAX_LINES)
                return;
        } else if (used < MAX_LINE_LENGTH) {
            line[used++] = text[i];
        }
    }
}
