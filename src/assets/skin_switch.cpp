// Switching the skin while the game runs: a banner is shown at once, then the
// whole picture set is reloaded for the new skin.
#include <stdio.h>
#include <string.h>

#include <SDL_gfxPrimitives.h>

#include "display/display.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/skin_switch.h"
#include "assets/text.h"

namespace {

// TRANSLATORS: banner. In the big font over the top of the picture while a skin loads;
// the skin's name follows on the next line.
const char *const BANNER_TITLE = N_("Please Wait Loading Skin:");
// The banner text is kept within 512 characters; a longer skin name is cut.
const int BANNER_NAME_ROOM = 400;

void ShowBanner(const char *text)
{
    if (!Buffer)
        return;
    const int s = Scale;
    boxRGBA(Buffer, 0, 0, (Sint16)(319 * s), (Sint16)(48 * s), 255, 255, 255, 200);
    boxRGBA(Buffer, (Sint16)s, (Sint16)s, (Sint16)(318 * s), (Sint16)(47 * s), 0, 0, 0, 200);
    const SDL_Color white = {255, 255, 255, 0};
    DrawText(Buffer, BigFont, text, (int)strlen(text), 5 * s, 0, 0, white);
    if (OutputBuffer && Screen)
        PresentFrame();
}

void UseSkin(int index)
{
    // Anything outside the list means the default skin.
    if (index < 0 || index >= SkinCount)
        index = -1;
    SkinIndex = index;
    char banner[512];
    if (SkinIndex == -1) {
        SkinName[0] = 0;
        // TRANSLATORS: banner. The game's own look, under "Please Wait Loading Skin:".
        snprintf(banner, sizeof banner, "%s\n%s", Tr(BANNER_TITLE), Tr("Default Skin"));
    } else {
        snprintf(SkinName, sizeof SkinName, "%s", SkinList[SkinIndex]);
        snprintf(banner, sizeof banner, "%s\n%.*s", Tr(BANNER_TITLE), BANNER_NAME_ROOM, SkinName);
    }
    ShowBanner(banner);
    // A picture that cannot be loaded stays null; the game goes on without it.
    LoadImages();
}

}  // namespace

bool NextSkin()
{
    if (SkinCount == 0)
        return false;
    int index = SkinIndex + 1;
    if (index >= SkinCount)
        index = -1;
    UseSkin(index);
    return true;
}

bool PreviousSkin()
{
    if (SkinCount == 0)
        return false;
    int index = SkinIndex - 1;
    if (index < -1)
        index = SkinCount - 1;
    UseSkin(index);
    return true;
}
