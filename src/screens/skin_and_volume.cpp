#include "screens/skin_and_volume.h"

#include "assets/skin_switch.h"
#include "assets/sound.h"
#include "platform/buttons.h"
#include "screens/change_note.h"

bool HandleVolume(const Input &input)
{
    if (Pressed(input, BUTTON_VOL_UP)) {
        VolumeUp();
        ShowChangeNote(NOTE_VOLUME);
        return true;
    }
    if (Pressed(input, BUTTON_VOL_DOWN)) {
        VolumeDown();
        ShowChangeNote(NOTE_VOLUME);
        return true;
    }
    return false;
}

bool HandleSkinAndVolume(const Input &input)
{
    // Without a skin folder there is no skin to change to: no note either.
    if (Pressed(input, BUTTON_L)) {
        if (NextSkin())
            ShowChangeNote(NOTE_SKIN);
        return true;
    }
    if (Pressed(input, BUTTON_R)) {
        if (PreviousSkin())
            ShowChangeNote(NOTE_SKIN);
        return true;
    }
    return HandleVolume(input);
}
