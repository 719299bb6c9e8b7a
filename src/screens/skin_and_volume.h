// The controls that mean the same on every screen: the skin and the volume,
// each change shown for a moment in a note over the picture.
#pragma once
#include "platform/input.h"

// L / page up: next skin; R / page down: previous skin; VOL+ / keypad plus and
// VOL- / keypad minus: the volume. True when the input was one of these.
bool HandleSkinAndVolume(const Input &input);
// VOL+ / keypad plus and VOL- / keypad minus only.
bool HandleVolume(const Input &input);
