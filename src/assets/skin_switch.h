// Switching the skin while the game runs (L and R, page up and page down):
// a banner names the skin at once, then the whole picture set is reloaded.
#pragma once

void NextSkin();
void PreviousSkin();
