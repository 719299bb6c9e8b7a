// The six sound effects of the game, before their levels are set.
#pragma once
#include "synth.h"

namespace soundgen {

Stereo MakeSelect();    // a choice confirmed: two rising bell notes
Stereo MakeWinner();    // a level solved: a bright arpeggio settling on a chord
Stereo MakeMenu();      // the selection moves: a very short blip
Stereo MakeCongrats();  // a whole set finished: a brass fanfare
Stereo MakeRotate();    // a tile turned or a row slid: a water drop with a click
Stereo MakeError();     // refused: two low buzzes

}  // namespace soundgen
