#include "screens/change_note.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "display/display.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "assets/text.h"
#include "platform/clock.h"
#include "screens/screen_common.h"

namespace {

int note = NOTE_NONE;
Uint32 noteStart = 0;

// The note's strip across the top of the picture, in unscaled pixels.
const int NOTE_X = 80, NOTE_Y = 4, NOTE_W = 160, NOTE_H = 20;


}  // namespace

void ShowChangeNote(int kind)
{
    note = kind;
    noteStart = Ticks();
}

int ChangeNoteShowing()
{
    if (note != NOTE_NONE && Ticks() - noteStart >= NOTE_MS)
        return NOTE_NONE;
    return note;
}

bool TakeChangeNoteEnd()
{
    if (note == NOTE_NONE || ChangeNoteShowing() != NOTE_NONE)
        return false;
    note = NOTE_NONE;
    return true;
}

void ForgetChangeNote()
{
    note = NOTE_NONE;
}

void DrawChangeNote(SDL_Surface *frame)
{
    const int kind = ChangeNoteShowing();
    if (!frame || kind == NOTE_NONE)
        return;
    // White-edged black strip, readable over any skin.
    FillBox(frame, NOTE_X, NOTE_Y, NOTE_W, NOTE_H, 255, 255, 255);
    FillBox(frame, NOTE_X + 1, NOTE_Y + 1, NOTE_W - 2, NOTE_H - 2, 0, 0, 0);
    const SDL_Color white = {255, 255, 255, 0};
    std::string text;
    if (kind == NOTE_VOLUME) {
        // The bar: its length is the volume, 0..128 over the strip's room
        // (a settings file may hold any number: the mixer takes it as 0 or
        // 128 beyond them, and so does the bar).
        // TRANSLATORS: note label. Before the volume's bar in the note at the top: 44 pixels of room.
        text = Tr("Volume");
        const int room = NOTE_W - 56;
        const int level = Volume < 0 ? 0 : Volume > 128 ? 128 : Volume;
        FillBox(frame, NOTE_X + 50, NOTE_Y + 6, room, 8, 80, 80, 80);
        FillBox(frame, NOTE_X + 50, NOTE_Y + 6, room * level / 128, 8, 60, 160, 250);
    } else {
        // TRANSLATORS: note. The skin just chosen, in the note at the top; %s is its name.
        text = SkinName[0] ? Printed(Tr("Skin: %s"), SkinName)
                           // TRANSLATORS: note. The game's own look was chosen.
                           : std::string(Tr("Skin: Default"));
    }
    if (SmallFont)
        DrawText(frame, SmallFont, text.c_str(), (int)text.size(), (NOTE_X + 5) * Scale, (NOTE_Y + 4) * Scale, 0,
                 white);
}
