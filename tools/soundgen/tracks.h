// The two music tracks. Each lasts a whole number of bars and its last bar
// leads harmonically back into its first, so the game can simply start it
// again when it ends.
#pragma once
#include "synth.h"

namespace soundgen {

Stereo MakeTitleMusic();  // calm, for the menus
Stereo MakeGameMusic();   // relaxed but with a beat, while puzzling

}  // namespace soundgen
