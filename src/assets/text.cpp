// All text of the game: short left-aligned lines rendered with SDL_ttf and
// blended onto what the surface already holds.
#include "assets/text.h"

namespace {

const int MAX_LINES = 100;       // lines beyond these are not drawn
const int MAX_LINE_LENGTH = 254; // characters beyond these on one line are not drawn

}  // namespace

std::vector<std::string> TextLines(const char *text, int length)
{
    std::vector<std::string> lines;
    if (!text || length <= 0)
        return lines;
    std::string line;
    // The text ends at `length` characters or at its terminating zero, whichever comes first.
    for (int i = 0;; i++) {
        const bool end = i >= length || text[i] == '\0';
        if (end || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (end || (int)lines.size() >= MAX_LINES)
                return lines;
        } else if ((int)line.size() < MAX_LINE_LENGTH) {
            line += text[i];
        }
    }
}

SDL_Surface *RenderTextLine(TTF_Font *font, const std::string &line, SDL_Color color)
{
    if (!font || line.empty())
        return nullptr;  // an empty line only takes its place
    return TTF_RenderText_Blended(font, line.c_str(), color);
}

void BlitTextLine(SDL_Surface *surface, SDL_Surface *rendered, int x, int y)
{
    if (!surface || !rendered)
        return;
    SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(rendered, nullptr, surface, &at);
}

void DrawText(SDL_Surface *surface, TTF_Font *font, const char *text, int length, int x, int y, int extraSpacing,
              SDL_Color color)
{
    if (!surface || !font || !text || length <= 0)
        return;
    const int pitch = TTF_FontLineSkip(font) + extraSpacing;
    const std::vector<std::string> lines = TextLines(text, length);
    for (size_t i = 0; i < lines.size(); i++) {
        SDL_Surface *rendered = RenderTextLine(font, lines[i], color);
        BlitTextLine(surface, rendered, x, y + (int)i * pitch);
        if (rendered)
            SDL_FreeSurface(rendered);
    }
}
