#include "screens/board_view.h"

#include "display/display.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/text.h"
#include "screens/screen_common.h"

FrameParts BoardAndPanelParts()
{
    FrameParts parts;
    parts.panelX = GRID_PIXELS * Scale;
    parts.firstLine = PANEL_Y * Scale;
    parts.lineSkip = SmallFont ? TTF_FontLineSkip(SmallFont) : 0;
    return parts;
}

PanelBackground::~PanelBackground()
{
    Forget();
}

void PanelBackground::DropLines()
{
    for (Line &line : lines_)
        if (line.rendered)
            SDL_FreeSurface(line.rendered);
    lines_.clear();
}

void PanelBackground::Forget()
{
    if (kept_)
        SDL_FreeSurface(kept_);
    kept_ = nullptr;
    target_ = nullptr;
    back_ = nullptr;
    font_ = nullptr;
    text_.clear();
    DropLines();
}

void PanelBackground::DrawDirect(SDL_Surface *target, const std::string &text)
{
    DrawPicture(target, ImgBack, 0, 0);
    DrawText(target, SmallFont, text.c_str(), (int)text.size(), PANEL_X * Scale, PANEL_Y * Scale, 0,
             TextColor);
}

bool PanelBackground::Fits(SDL_Surface *target) const
{
    // Only an opaque background that covers the whole picture hides the
    // previous frame completely.
    return ImgBack && (ImgBack->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) == 0 &&
           ImgBack->w >= target->w && ImgBack->h >= target->h;
}

namespace {

int RenderedHeight(SDL_Surface *rendered)
{
    return rendered ? rendered->h : 0;
}

}  // namespace

void PanelBackground::Update(const std::string &text, bool whole)
{
    const std::vector<std::string> texts = TextLines(text.c_str(), (int)text.size());
    std::vector<Line> lines(texts.size());
    const int x = PANEL_X * Scale, top = PANEL_Y * Scale;
    const int pitch = SmallFont ? TTF_FontLineSkip(SmallFont) : 0;
    // Where the kept picture no longer shows the new text: from the top of
    // each changed line to the lower of its old and new pictures' bottoms.
    std::vector<SDL_Rect> bands;
    const size_t count = texts.size() > lines_.size() ? texts.size() : lines_.size();
    for (size_t i = 0; i < count; i++) {
        Line *old = i < lines_.size() ? &lines_[i] : nullptr;
        if (i < texts.size()) {
            lines[i].text = texts[i];
            if (!whole && old && old->text == texts[i]) {
                lines[i].rendered = old->rendered;
                old->rendered = nullptr;
                continue;
            }
            lines[i].rendered = RenderTextLine(SmallFont, texts[i], TextColor);
            if (!texts[i].empty())
                linesRendered_++;
        }
        const int newHeight = i < texts.size() ? RenderedHeight(lines[i].rendered) : 0;
        const int oldHeight = old ? RenderedHeight(old->rendered) : 0;
        const int height = newHeight > oldHeight ? newHeight : oldHeight;
        const int y = top + (int)i * pitch;
        if (!whole && height > 0 && x < kept_->w && y < kept_->h)
            bands.push_back({(Sint16)x, (Sint16)y, (Uint16)(kept_->w - x), (Uint16)height});
    }
    DropLines();
    lines_.swap(lines);
    if (whole) {
        DrawPicture(kept_, ImgBack, 0, 0);
        for (size_t i = 0; i < lines_.size(); i++)
            BlitTextLine(kept_, lines_[i].rendered, x, top + (int)i * pitch);
        return;
    }
    for (SDL_Rect band : bands) {
        // The background and every line that reaches into the band, in the
        // order the whole text is drawn, with nothing outside the band touched.
        SDL_SetClipRect(kept_, &band);
        DrawPicture(kept_, ImgBack, 0, 0);
        for (size_t i = 0; i < lines_.size(); i++) {
            const int y = top + (int)i * pitch;
            const int height = RenderedHeight(lines_[i].rendered);
            if (height > 0 && y < band.y + band.h && y + height > band.y)
                BlitTextLine(kept_, lines_[i].rendered, x, y);
        }
    }
    SDL_SetClipRect(kept_, nullptr);
}

void PanelBackground::Draw(SDL_Surface *target, const std::string &text)
{
    if (!target)
        return;
    if (!Fits(target)) {
        Forget();
        DrawDirect(target, text);
        return;
    }
    if (kept_ && target_ != target)
        Forget();
    const bool sameLook = kept_ && back_ == ImgBack && font_ == SmallFont && color_.r == TextColor.r &&
                          color_.g == TextColor.g && color_.b == TextColor.b;
    if (!sameLook || text_ != text) {
        if (!kept_) {
            const SDL_PixelFormat *f = target->format;
            kept_ = SDL_CreateRGBSurface(SDL_SWSURFACE, target->w, target->h, f->BitsPerPixel, f->Rmask,
                                         f->Gmask, f->Bmask, f->Amask);
            if (!kept_) {
                DrawDirect(target, text);
                return;
            }
            // A plain copy back onto the frame: no colour key, no blending.
            SDL_SetAlpha(kept_, 0, SDL_ALPHA_OPAQUE);
            target_ = target;
        }
        // A new background, colour or font: the opaque background covers the
        // whole kept picture, old text included, and every line is new.
        Update(text, !sameLook);
        back_ = ImgBack;
        font_ = SmallFont;
        color_ = TextColor;
        text_ = text;
    }
    DrawPicture(target, kept_, 0, 0);
}
