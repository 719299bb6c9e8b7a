/*
 * Turns the player's choice or the environment's variables into a list of names, most wanted
 * first, and settles on the first that has a catalogue. StartLanguage builds the list and hands
 * UseLanguage to ChooseLanguage as its test, so the search itself already switches the language.
 */
#include "assets/language.h"

#include <stdlib.h>

#include "assets/catalogue.h"

namespace {

bool Set(const char *value)
{
    return value && *value;
}

bool IsEnglishName(const std::string &name)
{
    // The underscore keeps out longer codes that merely begin with "en".
    return name == "en" || name.compare(0, 3, "en_") == 0;
}

// "pt_BR.UTF-8@x" -> "pt_BR", "pt"; "fr" -> "fr".
void AddWithFallbacks(std::string name, std::vector<std::string> *wanted)
{
    const size_t cut = name.find_first_of(".@");
    if (cut != std::string::npos)
        name.erase(cut);
    if (name.empty())
        return;
    wanted->push_back(name);
    const size_t territory = name.find('_');
    // A name starting with "_" adds no empty fallback.
    if (territory != std::string::npos && territory > 0)
        wanted->push_back(name.substr(0, territory));
}

}  // namespace

std::vector<std::string> WantedLanguages(const char *language, const char *lcAll, const char *lcMessages,
                                         const char *lang)
{
    std::vector<std::string> wanted;
    const char *locale = Set(lcAll) ? lcAll : Set(lcMessages) ? lcMessages : Set(lang) ? lang : nullptr;
    if (!locale)
        return wanted;
    const std::string localeName = locale;
    if (localeName == "C" || localeName == "POSIX" || localeName.compare(0, 2, "C.") == 0)
        return wanted;
    if (Set(language)) {
        const std::string list = language;
        size_t at = 0;
        // With "de:fr" (size 5) the pieces start at 0 and 3, then `at` becomes 6 and the loop
        // ends. Empty pieces, as in "de::fr", are dropped by AddWithFallbacks.
        while (at <= list.size()) {
            size_t end = list.find(':', at);
            if (end == std::string::npos)
                end = list.size();
            AddWithFallbacks(list.substr(at, end - at), &wanted);
            at = end + 1;
        }
    }
    AddWithFallbacks(localeName, &wanted);
    return wanted;
}

std::string ChooseLanguage(const std::vector<std::string> &wanted,
                           const std::function<bool(const std::string &)> &available)
{
    for (const std::string &name : wanted) {
        // Tested before `available`, so "en:de" stops at English even when only "de" has a
        // catalogue.
        if (IsEnglishName(name))
            return std::string();
        if (available(name))
            return name;
    }
    return std::string();
}

std::string StartLanguage(const std::string &chosen)
{
    std::vector<std::string> wanted;
    if (!chosen.empty())
        AddWithFallbacks(chosen, &wanted);
    else
        wanted = WantedLanguages(getenv("LANGUAGE"), getenv("LC_ALL"), getenv("LC_MESSAGES"), getenv("LANG"));
    // Taking a catalogue is the test of whether there is one.
    const std::string language = ChooseLanguage(wanted, [](const std::string &name) { return UseLanguage(name); });
    // An English name ends the search without a UseLanguage call for it, so English is set here.
    if (language.empty())
        UseLanguage(std::string());
    return LanguageInUse();
}
