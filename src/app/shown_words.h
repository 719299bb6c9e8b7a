// The model's words (puzzle/words.h) in the language the game speaks: the
// lookups of the catalogue in use (assets/catalogue.h), for the screens that
// draw what the model words.
#pragma once
#include "puzzle/words.h"

const Words &ShownWords();
