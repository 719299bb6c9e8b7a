// plumbix-page-check PAGE_FOLDER: the web page's script and buttons against
// the game they drive. index.html's buttons beside the picture must be the
// controls table's page buttons, by their labels; page.js's PAD_KEYS must
// send the key each stands for there; and every `var STATE_... = N;` of
// page.js must be that state of src/app/state.h. Prints one line for each
// mismatch and ends with status 1; the web build runs it before it puts the
// page into the site, and ctest runs it in the native build.
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <SDL.h>

#include "app/state.h"
#include "platform/controls.h"

namespace {

// The names of the game's screens as page.js spells them.
const struct {
    const char *name;
    int value;
} STATES[] = {
    {"STATE_QUIT", STATE_QUIT},
    {"STATE_INTRO", STATE_INTRO},
    {"STATE_GAME", STATE_GAME},
    {"STATE_TITLE", STATE_TITLE},
    {"STATE_LEVEL_DONE", STATE_LEVEL_DONE},
    {"STATE_LEVEL_SELECT", STATE_LEVEL_SELECT},
    {"STATE_CONGRATULATIONS", STATE_CONGRATULATIONS},
    {"STATE_CREDITS", STATE_CREDITS},
    {"STATE_LEVEL_TYPE_MENU", STATE_LEVEL_TYPE_MENU},
    {"STATE_GAME_TYPE_MENU", STATE_GAME_TYPE_MENU},
    {"STATE_NO_LEVELS", STATE_NO_LEVELS},
    {"STATE_LEVEL_OVERVIEW", STATE_LEVEL_OVERVIEW},
    {"STATE_STATISTICS", STATE_STATISTICS},
};
static_assert(sizeof STATES / sizeof STATES[0] == STATE_COUNT, "every state of app/state.h");

int failures = 0;

void Mismatch(const std::string &line)
{
    printf("%s\n", line.c_str());
    failures++;
}

bool ReadFile(const std::string &path, std::string *text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    *text = all.str();
    return true;
}

// The browser's key code (KeyboardEvent.keyCode) of the key the game
// reads as `key`: what the page hands the game's SDL layer for it. -1 for
// a key no page button would send.
int BrowserKeyCode(int key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    default: return -1;
    }
}

// "G (71)": the key as the table names it, and its browser code.
std::string KeyText(int key)
{
    const Control *alone = FindControl(CONTROL_KEY, key, KMOD_NONE);
    return std::string(alone ? alone->name : "a key with no name") + " (" + std::to_string(BrowserKeyCode(key)) + ")";
}

// page.js's `var PAD_KEYS = {back: 27, 'give-hint': 71, ...};`: button id
// to key code. False when the script has none.
bool PadKeys(const std::string &script, std::map<std::string, int> *keys)
{
    std::smatch found;
    if (!std::regex_search(script, found, std::regex(R"re(var\s+PAD_KEYS\s*=\s*\{([^}]*)\})re")))
        return false;
    const std::string body = found[1];
    const std::regex entry(R"re((?:'([^']*)'|"([^"]*)"|([A-Za-z_$][\w$]*))\s*:\s*(\d+))re");
    for (std::sregex_iterator it(body.begin(), body.end(), entry), end; it != end; ++it) {
        const std::smatch &m = *it;
        const std::string id = m[1].matched ? m[1].str() : m[2].matched ? m[2].str() : m[3].str();
        (*keys)[id] = atoi(m[4].str().c_str());
    }
    return true;
}

// index.html's `<button id="undo" ...>Undo</button>`: id to label.
std::map<std::string, std::string> ButtonLabels(const std::string &page)
{
    std::map<std::string, std::string> labels;
    const std::regex button(R"re(<button\s[^>]*\bid="([^"]+)"[^>]*>\s*([^<]*?)\s*</button>)re");
    for (std::sregex_iterator it(page.begin(), page.end(), button), end; it != end; ++it)
        labels[(*it)[1]] = (*it)[2];
    return labels;
}

void CheckPageButtons(const std::map<std::string, int> &keys, const std::map<std::string, std::string> &labels)
{
    // Each of the table's page buttons: on the page, sending its key.
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const Control &control = CONTROLS[i];
        if (control.kind != CONTROL_PAGE)
            continue;
        std::string id;
        for (const auto &label : labels) {
            if (label.second == control.name)
                id = label.first;
        }
        const std::string what = std::string(control.name) + " sends " + KeyText(control.code);
        if (id.empty()) {
            Mismatch("index.html: no button labelled \"" + std::string(control.name) + "\"; the controls table's " +
                     what);
            continue;
        }
        const auto sent = keys.find(id);
        if (sent == keys.end())
            Mismatch("page.js: PAD_KEYS has no key for " + id + "; the controls table's " + what);
        else if (sent->second != BrowserKeyCode(control.code))
            Mismatch("page.js: PAD_KEYS sends " + std::to_string(sent->second) + " for " + id +
                     "; the controls table's " + what);
    }
    // Each key the script sends: a button the table has.
    for (const auto &sent : keys) {
        const auto label = labels.find(sent.first);
        const Control *control = nullptr;
        for (int i = 0; label != labels.end() && i < CONTROL_COUNT; i++) {
            if (CONTROLS[i].kind == CONTROL_PAGE && label->second == CONTROLS[i].name)
                control = &CONTROLS[i];
        }
        if (!control)
            Mismatch("page.js: PAD_KEYS sends " + std::to_string(sent.second) + " for " + sent.first +
                     ", a button the controls table does not have");
    }
}

void CheckStates(const std::string &script)
{
    const std::regex state(R"re(var\s+(STATE_\w+)\s*=\s*(-?\d+)\s*;)re");
    int seen = 0;
    for (std::sregex_iterator it(script.begin(), script.end(), state), end; it != end; ++it) {
        const std::string name = (*it)[1];
        const int value = atoi((*it)[2].str().c_str());
        seen++;
        bool known = false;
        for (const auto &s : STATES) {
            if (name != s.name)
                continue;
            known = true;
            if (value != s.value)
                Mismatch("page.js: " + name + " = " + std::to_string(value) + ", but src/app/state.h has " + name +
                         " = " + std::to_string(s.value));
        }
        if (!known)
            Mismatch("page.js: " + name + " is no state of src/app/state.h");
    }
    if (seen == 0)
        Mismatch("page.js: no var STATE_... = N; of the game's screens");
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: plumbix-page-check PAGE_FOLDER (the folder of page.js and index.html)\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::string script, page;
    if (!ReadFile(folder + "/page.js", &script) || !ReadFile(folder + "/index.html", &page)) {
        printf("page check: cannot read page.js and index.html in %s\n", folder.c_str());
        return 1;
    }
    std::map<std::string, int> keys;
    if (!PadKeys(script, &keys))
        Mismatch("page.js: no var PAD_KEYS = {...}; of the page's buttons");
    else
        CheckPageButtons(keys, ButtonLabels(page));
    CheckStates(script);
    if (failures > 0) {
        printf("page check: %d mismatch(es) between %s and the game's controls table and states\n", failures,
               folder.c_str());
        return 1;
    }
    printf("page check: the page's %zu buttons and its states match the game\n", keys.size());
    return 0;
}
