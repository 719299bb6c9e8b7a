// All text of the game: short left-aligned lines rendered with SDL_ttf and
// blended onto what the surface already holds.
#include "assets/text.h"

namespace {

const int MAX_LINES = 100;       // lines beyond these are not drawn
const int MAX_LINE_LENGTH = 254; // characters beyond these on one line are not drawn

// True for a line with a byte beyond ASCII that is well-formed UTF-8 (the
// catalogues' words): those are drawn as UTF-8. Every other line is drawn
// as the game always drew its text, byte by byte as Latin-1, so that an
// English line and a name with stray bytes come out exactly as before.
bool DrawnAsUtf8(const std::string &line)
{
    bool beyondAscii = false;
    for (size_t i = 0; i < line.size();) {
        const unsigned char c = (unsigned char)line[i];
        int follow = 0;
        if (c < 0x80) {
            i++;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
        } else {
            return false;
        }
        if (i + follow >= line.size())
            return false;
        for (int k = 1; k <= follow; k++)
            if (((unsigned char)line[i + k] & 0xC0) != 0x80)
                return false;
        beyondAscii = true;
        i += follow + 1;
    }
    return beyondAscii;
}

}  // namespace

bool SizeTextLine(TTF_Font *font, const std::string &line, int *w, int *h)
{
    if (!font)
        return false;
    const int failed = DrawnAsUtf8(line) ? TTF_SizeUTF8(font, line.c_str(), w, h) : TTF_SizeText(font, line.c_str(), w, h);
    return failed == 0;
}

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
    if (DrawnAsUtf8(line))
        return TTF_RenderUTF8_Blended(font, line.c_str(), color);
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
