// The words the model makes (a time in words, a count of days, the
// statistics' heads) in the language of whoever shows them. The model has
// no catalogue: a screen hands in its lookups (app/shown_words.h), and what
// the game prints on standard output keeps the English words as written
// here. Its table words are marked with N_ for the template and looked up
// where they are drawn; words.Tr and words.NTr calls are marked by their
// names, as the catalogue's own Tr and NTr are.
#pragma once
#include <string>

// Marks a word for the template without looking it up (as assets/catalogue.h).
#define N_(english) (english)

struct Words {
    // The word in the shown language (English: the word itself).
    const char *(*Tr)(const char *english);
    // The form a number decides (English: `singular` for 1, else `plural`).
    const char *(*NTr)(const char *singular, const char *plural, unsigned long n);
};
// The words as written in the sources.
extern const Words ENGLISH_WORDS;

// `format` (one %d, as a catalogue gives it) with `n` in its place.
std::string WithNumber(const char *format, long long n);
