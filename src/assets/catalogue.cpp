// A gettext catalogue read by the game itself rather than through the C
// library's gettext: the same file then works on every machine the game
// runs on (the web page and the handhelds' older systems included), and a
// player's language does not depend on which locales the system has
// generated.
#include "assets/catalogue.h"

#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "platform/durable_save.h"

namespace {

// Far more than all the game's words in any language: a bigger file is not ours.
const long CATALOGUE_MAX = 1 << 20;

const uint32_t MO_MAGIC = 0x950412de;
const uint32_t MO_MAGIC_SWAPPED = 0xde120495;

Catalogue inUse;
std::string languageInUse;

// ---- the plural rule: a C expression over n ----------------------------

// Recursive descent over the expression, lowest precedence first. `ok`
// falls to false at the first thing that is not part of the grammar.
struct PluralParser {
    const char *at;
    unsigned long n;
    bool ok;
    int depth;

    void Blanks()
    {
        while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')
            at++;
    }
    bool Take(const char *token)
    {
        Blanks();
        const size_t length = strlen(token);
        if (strncmp(at, token, length) != 0)
            return false;
        // "<" is not the start of "<=", nor "!" of "!=".
        if (length == 1 && (token[0] == '<' || token[0] == '>' || token[0] == '!' || token[0] == '=') &&
            at[1] == '=')
            return false;
        at += length;
        return true;
    }
    unsigned long Fail()
    {
        ok = false;
        return 0;
    }

    unsigned long Conditional()
    {
        if (++depth > 64)
            return Fail();
        const unsigned long test = Or();
        unsigned long value = test;
        if (Take("?")) {
            const unsigned long yes = Conditional();
            if (!Take(":"))
                return Fail();
            const unsigned long no = Conditional();
            value = test ? yes : no;
        }
        depth--;
        return value;
    }
    unsigned long Or()
    {
        unsigned long value = And();
        while (ok && Take("||")) {
            const unsigned long right = And();
            value = value || right;
        }
        return value;
    }
    unsigned long And()
    {
        unsigned long value = Equality();
        while (ok && Take("&&")) {
            const unsigned long right = Equality();
            value = value && right;
        }
        return value;
    }
    unsigned long Equality()
    {
        unsigned long value = Relation();
        for (;;) {
            if (Take("==")) {
                value = value == Relation();
            } else if (Take("!=")) {
                value = value != Relation();
            } else {
                return value;
            }
        }
    }
    unsigned long Relation()
    {
        unsigned long value = Sum();
        for (;;) {
            if (Take("<=")) {
                value = value <= Sum();
            } else if (Take(">=")) {
                value = value >= Sum();
            } else if (Take("<")) {
                value = value < Sum();
            } else if (Take(">")) {
                value = value > Sum();
            } else {
                return value;
            }
        }
    }
    unsigned long Sum()
    {
        unsigned long value = Product();
        for (;;) {
            if (Take("+")) {
                value = value + Product();
            } else if (Take("-")) {
                value = value - Product();
            } else {
                return value;
            }
        }
    }
    unsigned long Product()
    {
        unsigned long value = Unary();
        for (;;) {
            if (Take("*")) {
                value = value * Unary();
            } else if (Take("/") || Take("%")) {
                const bool modulo = at[-1] == '%';
                const unsigned long right = Unary();
                if (right == 0)
                    return Fail();
                value = modulo ? value % right : value / right;
            } else {
                return value;
            }
        }
    }
    unsigned long Unary()
    {
        if (Take("!"))
            return !Unary();
        Blanks();
        if (*at == 'n') {
            at++;
            return n;
        }
        if (*at >= '0' && *at <= '9') {
            unsigned long value = 0;
            while (*at >= '0' && *at <= '9') {
                value = value * 10 + (unsigned long)(*at - '0');
                if (value > 1000000000UL)
                    return Fail();
                at++;
            }
            return value;
        }
        if (Take("(")) {
            const unsigned long value = Conditional();
            if (!Take(")"))
                return Fail();
            return value;
        }
        return Fail();
    }
};

bool Evaluate(const std::string &rule, unsigned long n, unsigned long *value)
{
    PluralParser parser = {rule.c_str(), n, true, 0};
    *value = parser.Conditional();
    parser.Blanks();
    if (*parser.at == ';')
        parser.at++;
    parser.Blanks();
    return parser.ok && *parser.at == '\0';
}

// ---- the header --------------------------------------------------------

// The value of `field` ("nplurals", "plural") in a Plural-Forms line: up to
// its ";" (or the line's end).
bool HeaderField(const std::string &line, const char *field, std::string *value)
{
    const std::string want = std::string(field) + "=";
    size_t at = 0;
    while ((at = line.find(want, at)) != std::string::npos) {
        // "plural=" is not the end of "nplurals=".
        if (at == 0 || line[at - 1] == ' ' || line[at - 1] == ';' || line[at - 1] == ':') {
            const size_t start = at + want.size();
            size_t end = line.find(';', start);
            if (end == std::string::npos)
                end = line.size();
            *value = line.substr(start, end - start);
            return true;
        }
        at += want.size();
    }
    return false;
}

bool ReadPluralHeader(const std::string &header, Catalogue *catalogue)
{
    size_t at = 0;
    while (at < header.size()) {
        size_t end = header.find('\n', at);
        if (end == std::string::npos)
            end = header.size();
        const std::string line = header.substr(at, end - at);
        if (line.compare(0, 13, "Plural-Forms:") == 0) {
            std::string forms, rule;
            if (!HeaderField(line, "nplurals", &forms) || !HeaderField(line, "plural", &rule))
                return false;
            const int count = atoi(forms.c_str());
            if (count < 1 || count > 6 || !PluralRuleReadable(rule))
                return false;
            catalogue->pluralForms = count;
            catalogue->pluralRule = rule;
        }
        at = end + 1;
    }
    return true;
}

uint32_t Word(const std::string &bytes, size_t at, bool swapped)
{
    const unsigned char *p = (const unsigned char *)bytes.data() + at;
    if (swapped)
        return (uint32_t)p[3] | (uint32_t)p[2] << 8 | (uint32_t)p[1] << 16 | (uint32_t)p[0] << 24;
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

// The string of entry `index` of the table at `table`; false when it
// reaches past the file or its terminating zero is missing.
bool TableString(const std::string &bytes, uint32_t table, uint32_t index, bool swapped, std::string *text)
{
    const uint64_t entry = (uint64_t)table + (uint64_t)index * 8;
    if (entry + 8 > bytes.size())
        return false;
    const uint32_t length = Word(bytes, (size_t)entry, swapped);
    const uint32_t offset = Word(bytes, (size_t)entry + 4, swapped);
    if ((uint64_t)offset + length + 1 > bytes.size() || bytes[(size_t)offset + length] != '\0')
        return false;
    text->assign(bytes, offset, length);
    return true;
}

const std::string *Lookup(const std::string &key)
{
    auto found = inUse.messages.find(key);
    if (found == inUse.messages.end() || found->second.empty())
        return nullptr;
    return &found->second;
}

}  // namespace

bool PluralRuleReadable(const std::string &rule)
{
    unsigned long value;
    // A rule that divides by zero for some small n is no rule either.
    for (unsigned long n = 0; n < 200; n++)
        if (!Evaluate(rule, n, &value))
            return false;
    return true;
}

int PluralForm(const std::string &rule, int forms, unsigned long n)
{
    unsigned long value = 0;
    if (!Evaluate(rule, n, &value) || value >= (unsigned long)forms)
        return 0;
    return (int)value;
}

bool ReadCatalogue(const std::string &bytes, Catalogue *catalogue)
{
    *catalogue = Catalogue();
    catalogue->pluralRule = "n != 1";
    if (bytes.size() < 28)
        return false;
    const uint32_t magic = Word(bytes, 0, false);
    if (magic != MO_MAGIC && magic != MO_MAGIC_SWAPPED)
        return false;
    const bool swapped = magic == MO_MAGIC_SWAPPED;
    // Major revisions 0 and 1 share the tables read here.
    const uint32_t revision = Word(bytes, 4, swapped);
    if ((revision >> 16) > 1)
        return false;
    const uint32_t count = Word(bytes, 8, swapped);
    const uint32_t originals = Word(bytes, 12, swapped);
    const uint32_t translations = Word(bytes, 16, swapped);
    if ((uint64_t)count * 8 > bytes.size())
        return false;
    Catalogue read;
    read.pluralRule = "n != 1";
    for (uint32_t i = 0; i < count; i++) {
        std::string english, translated;
        if (!TableString(bytes, originals, i, swapped, &english) ||
            !TableString(bytes, translations, i, swapped, &translated))
            return false;
        if (english.empty()) {
            if (!ReadPluralHeader(translated, &read))
                return false;
            continue;
        }
        // A context ("ctx\004word") is not used by the game's words.
        read.messages[english] = translated;
    }
    *catalogue = read;
    return true;
}

std::string Printed(const char *format, ...)
{
    // Most lines fit the first try; a help page's text is measured first.
    char text[512];
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    const int n = vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string printed;
    if (n >= 0 && n < (int)sizeof text) {
        printed = text;
    } else if (n >= 0) {
        std::vector<char> longer((size_t)n + 1);
        vsnprintf(longer.data(), longer.size(), format, again);
        printed.assign(longer.data(), (size_t)n);
    }
    va_end(again);
    return printed;
}

const char *Tr(const char *english)
{
    if (!english || inUse.messages.empty())
        return english;
    const std::string *translated = Lookup(english);
    return translated ? translated->c_str() : english;
}

const char *NTr(const char *singular, const char *plural, unsigned long n)
{
    const char *english = n == 1 ? singular : plural;
    if (!singular || !plural || inUse.messages.empty())
        return english;
    const std::string *forms = Lookup(std::string(singular) + '\0' + plural);
    if (!forms)
        return english;
    // The forms are zero-separated; a missing form falls back to English.
    int form = PluralForm(inUse.pluralRule, inUse.pluralForms, n);
    const char *at = forms->c_str();
    const char *end = at + forms->size();
    while (form > 0 && at < end) {
        at += strlen(at) + 1;
        form--;
    }
    return at < end && *at ? at : english;
}

std::string LanguageFolder(const std::string &language)
{
    return "./locale/" + language + "/";
}

std::string CataloguePath(const std::string &language)
{
    return LanguageFolder(language) + "LC_MESSAGES/plumbix.mo";
}

// English by any of its names takes no catalogue.
static bool IsEnglish(const std::string &language)
{
    return language.empty() || language == "en" || language.compare(0, 3, "en_") == 0 || language == "C" ||
           language == "POSIX";
}

// A language is a name such as "fr" or "pt_BR": letters, digits, "_" and
// "@" only, so that it can never lead the path out of "./locale".
static bool LanguageNameSafe(const std::string &language)
{
    if (language.empty() || language.size() > 32)
        return false;
    for (char c : language)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '@'))
            return false;
    return true;
}

bool UseLanguage(const std::string &language)
{
    inUse = Catalogue();
    languageInUse.clear();
    if (IsEnglish(language))
        return true;
    if (!LanguageNameSafe(language))
        return false;
    std::string bytes;
    bool cutShort = false;
    if (!ReadFileBounded(CataloguePath(language).c_str(), CATALOGUE_MAX, &bytes, &cutShort) || cutShort)
        return false;
    Catalogue read;
    if (!ReadCatalogue(bytes, &read))
        return false;
    UseCatalogue(language, read);
    return true;
}

const std::string &LanguageInUse()
{
    return languageInUse;
}

void UseCatalogue(const std::string &language, const Catalogue &catalogue)
{
    inUse = catalogue;
    languageInUse = IsEnglish(language) ? std::string() : language;
    if (languageInUse.empty())
        inUse = Catalogue();
}
