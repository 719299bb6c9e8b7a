/*
 * Hands out one shared Words holding the catalogue's lookups.
 */
#include "app/shown_words.h"

#include "assets/catalogue.h"

const Words &ShownWords()
{
    static const Words words = {Tr, NTr};
    return words;
}
