// The words the game shows, in the player's language: a gettext message
// catalogue (a compiled ".mo" file, made with msgfmt from po/LANG.po) read
// once at start-up. Every shown word goes through Tr (or NTr where a number
// decides the word); English is the words as written in the sources, and a
// word the catalogue lacks stays English.
//
// Sources mark their words for xgettext: Tr("...") and NTr("...", "...", n)
// where they are looked up, N_("...") in tables whose rows are looked up
// later (the table keeps the English word; whoever draws it calls Tr).
#pragma once
#include <string>
#include <unordered_map>

// Marks a word for the template without looking it up.
#define N_(english) (english)

// A catalogue's messages: the English word (for a plural, the singular, a
// zero byte and the plural) and its translation (for a plural, the forms
// separated by zero bytes), with the rule that picks a plural's form.
struct Catalogue {
    std::unordered_map<std::string, std::string> messages;
    std::string pluralRule;  // the header's "plural=" expression; "n != 1" without one
    int pluralForms = 2;     // the header's "nplurals="
};

// Reads a ".mo" file's bytes (either byte order). False, with `catalogue`
// left empty, for anything that is not a whole catalogue: a wrong magic
// number, a table or a string reaching past the end, a revision it does not
// know, or a plural rule it cannot read.
bool ReadCatalogue(const std::string &bytes, Catalogue *catalogue);

// The form a plural rule gives for `n` (0 for an unreadable rule or a form
// beyond `forms`). The rule is the C expression of a Plural-Forms header:
// n, numbers, ( ), ! % * / + - < > <= >= == != && || and ? :.
int PluralForm(const std::string &rule, int forms, unsigned long n);
// True when `rule` is an expression PluralForm reads.
bool PluralRuleReadable(const std::string &rule);

// The word in the language in use: its translation, or `english` itself
// when the catalogue has none (or the language is English). The pointer
// stays good until the language changes.
const char *Tr(const char *english);
// The form of a word that a number decides: English's `singular` for 1 and
// `plural` otherwise, or the catalogue's form for `n`.
const char *NTr(const char *singular, const char *plural, unsigned long n);

// A format the catalogue gave (Tr("Moves: %d")) with its values in place.
std::string Printed(const char *format, ...) __attribute__((format(printf, 1, 2)));

// A language's folder, relative to the working directory like all the
// game's data: "./locale/LANG/", which holds its catalogue and its pictures.
std::string LanguageFolder(const std::string &language);
// Its catalogue: "./locale/LANG/LC_MESSAGES/plumbix.mo".
std::string CataloguePath(const std::string &language);

// Takes the catalogue of `language` ("fr", "pt_BR"); "" and English take no
// catalogue. False, with English in use, when there is no readable catalogue
// for it (or the name is none a catalogue can have: letters, digits, "_"
// and "@" only).
bool UseLanguage(const std::string &language);
// The language in use: "" for English, else as UseLanguage took it.
const std::string &LanguageInUse();
// Takes `catalogue` as the language `language`'s (for tests and tools).
void UseCatalogue(const std::string &language, const Catalogue &catalogue);
