// Which language the game speaks: the one the player chose (the desktop's
// desktop.dat "Language=" entry, or `--language` from the web page and the
// port's launcher), else the one the environment asks for as gettext reads
// it, else English. A language without a catalogue is English, silently.
#pragma once
#include <functional>
#include <string>
#include <vector>

// The environment's languages, most wanted first, as gettext takes them:
// LC_ALL, else LC_MESSAGES, else LANG names the locale; a locale of "C" or
// "POSIX" (or none) is English whatever LANGUAGE says; otherwise LANGUAGE's
// colon-separated list comes first, then the locale. Each name is given
// with its fallbacks: "pt_BR.UTF-8@x" as "pt_BR", then "pt". Null or empty
// values count as unset.
std::vector<std::string> WantedLanguages(const char *language, const char *lcAll, const char *lcMessages,
                                         const char *lang);

// The first of `wanted` that `available` has; "" (English) when an English
// name comes first or none is available.
std::string ChooseLanguage(const std::vector<std::string> &wanted,
                           const std::function<bool(const std::string &)> &available);

// Chooses the language at start-up and takes its catalogue: `chosen` when
// it is not empty (a name with no catalogue gives English), else the
// environment's. Returns the language in use ("" for English).
std::string StartLanguage(const std::string &chosen);
