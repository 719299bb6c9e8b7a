#include "screens/board_view.h"

#include "display/display.h"
#include "app/settings.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/text.h"
#include "platform/input.h"
#include "platform/pad_mapping.h"
#include "screens/screen_common.h"

// The handheld's row is the design's words; the others name what their
// player has in hand. A touch screen has no keys and no wheel: a tap is a
// left click, a held finger a right click, and the page's own buttons
// (Back, Undo, Restart, Levels) stand in for the keys.
const DeviceHints DEVICE_HINTS[HINTS_COUNT] = {
    {"Left or Right", "Press Button", "Joystick", "Press Button", "", "Arrows, then B", false},
    {"Left or Right", "Return", "Arrow Keys", "Space, Z or X", "Tab: All Levels", "Arrows, Return", false},
    {"Arrows or Wheel", "Click Board", "Mouse", "Click", "All Levels", "Click a Level", true},
    {"Tap Arrows", "Tap Board", "Tap", "Tap or Hold", "Levels Button", "Tap a Level", true},
    {"D-pad", "Press A", "D-pad", "A, B, X or Y", "Up: All Levels", "D-pad, then A", false},
};

const DeviceHints &HintsText(int hints)
{
    if (hints < 0 || hints >= HINTS_COUNT)
        hints = HINTS_HANDHELD;
    return DEVICE_HINTS[hints];
}

int HintsFor(int device)
{
    switch (device) {
    case DEVICE_KEYBOARD: return HINTS_KEYBOARD;
    case DEVICE_MOUSE: return HINTS_MOUSE;
    case DEVICE_TOUCH: return HINTS_TOUCH;
    }
    return StandardPadOpen() ? HINTS_PAD : HINTS_HANDHELD;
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
