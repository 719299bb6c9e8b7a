#include "screens/board_view.h"

#include "display/display.h"
#include "app/settings.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/text.h"
#include "platform/input.h"
#include "screens/screen_common.h"

int HintsFor(int device)
{
    switch (device) {
    case DEVICE_KEYBOARD: return HINTS_KEYBOARD;
    case DEVICE_MOUSE: return HINTS_MOUSE;
    }
    return HINTS_HANDHELD;
}

RandomLevelShown ShownRandomLevel(int levelType, int levelNumber, const LevelCode *code, const DailyDate *daily)
{
    RandomLevelShown shown = {false, false, LevelTypeName(levelType), std::to_string(levelNumber), std::string()};
    if (LevelTypeFromFiles(levelType) || !LevelTypeOf(levelType) || !code || !ValidLevelCode(*code))
        return shown;
    shown.code = true;
    shown.codeLine = LevelCodeText(*code);
    if (daily && ValidDailyDate(*daily)) {
        shown.daily = true;
        shown.levelType = "Daily";
        shown.number = DailyDateText(*daily);
    }
    return shown;
}

bool LevelOpen(int gameType, int levelType, int levelNumber)
{
    if (!KeepsProgress(gameType, levelType))
        return true;
    return Progress[gameType][levelType] >= levelNumber;
}

const char *LockText(int gameType, int levelType, int levelNumber)
{
    if (!KeepsProgress(gameType, levelType))
        return "";
    return LevelOpen(gameType, levelType, levelNumber) ? "Unocked" : "Locked";
}

PanelBackground::~PanelBackground()
{
    Forget();
}

void PanelBackground::Forget()
{
    if (kept_)
        SDL_FreeSurface(kept_);
    kept_ = nullptr;
    target_ = nullptr;
    back_ = nullptr;
    text_.clear();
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
    bool same = kept_ && back_ == ImgBack && text_ == text && color_.r == TextColor.r &&
                color_.g == TextColor.g && color_.b == TextColor.b;
    if (!same) {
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
        // The opaque background covers the whole kept picture, old text included.
        DrawDirect(kept_, text);
        back_ = ImgBack;
        color_ = TextColor;
        text_ = text;
    }
    DrawPicture(target, kept_, 0, 0);
}
