// Switching the skin while the game runs (L and R, page up and page down):
// a banner names the skin at once, then the whole picture set is reloaded.
#pragma once

// True when the skin changed: without any skin folder there is nothing to
// switch to, and nothing happens.
bool NextSkin();
bool PreviousSkin();
