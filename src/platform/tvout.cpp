/*
 * Answers with fixed sizes: 720x576 when TvOutAnswer is 1, otherwise 320x240.
 */
#include "platform/tvout.h"

int TvOutAnswer = -1;

int QueryPhysicalScreen(SDL_Rect *rect)
{
    int tv = TvOutAnswer == 1;
    rect->x = 0;
    rect->y = 0;
    rect->w = tv ? 720 : 320;
    rect->h = tv ? 576 : 240;
    return tv;
}
