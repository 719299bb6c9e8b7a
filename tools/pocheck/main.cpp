// plumbix-po-check FONT TEMPLATE LANG.po...
//
// Checks each language's po file against the template (po/plumbix.pot) and
// prints one line for each fault, naming its language and message:
//   - a message of the template the po file lacks, leaves untranslated or
//     marks fuzzy ("missing");
//   - a translation whose printf directives (%d, %s, ...) are not the
//     English's in number, order and kind ("directives differ");
//   - a translated line wider than the room its place gives ("too wide"),
//     or a text of several lines with more lines than the English.
// Ends with status 1 when it printed any, 0 when every language is whole.
//
// Where a message goes on the screen is in its extracted comment, the
// words after "TRANSLATORS:" up to the first full stop, as the sources
// write them (a message drawn in several places names each): a place of
// PLACES below gives the font's size and the room in the picture's pixels
// (320x240), or its own room ("column head 32 px"); the room is the English
// line's own width where that is wider.
// A message that names no place has exactly the English's room. A line is
// measured with its directives filled in the same way for both languages
// (%d as "888", %s as "88:88"), with TTF_SizeUTF8 of the shipped font.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "po_file.h"

namespace {

struct Place {
    const char *name;
    int points;  // the font's size: SmallFont 9, BigFont 16 (src/display/display.h)
    int room;    // pixels; 0: no more than the English line
};

// The places the game draws its words in (src/screens, src/assets):
const Place PLACES[] = {
    {"panel line", 9, 77},    // the text panel right of the board, from x 243 (PANEL_X) to 320
    {"hint answer", 9, 80},   // a hint's answer, which may reach left into the gap beside the board (x 240)
    {"note", 9, 150},         // the note strip at the top (x 80, 160 wide, text from 5 in)
    {"note label", 9, 44},    // the note's word before the volume's bar (which starts 50 in)
    {"page line", 9, 308},    // the statistics page and the map's last line, from x 8 to 316
    {"map line", 9, 276},     // the map of the set's title line, from x 2 to the word "Statistics" at 280
    {"map cell", 9, 44},      // a level's mark on the map after its number (a 64-pixel cell, from 4 in)
    {"help page", 9, 308},    // the help page the game writes, from x 8
    {"corner word", 9, 38},   // the word "Statistics" in a corner (the map's 40-pixel area, from 2 in)
    {"column head", 9, 0},    // a statistics column's head: its room given with it ("column head 32 px")
    {"banner", 16, 314},      // the big font's banner while a skin loads, from x 5 to 319
};

std::string ReadWhole(const std::string &path, bool *ok)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    *ok = (bool)in || in.eof();
    return text.str();
}

// The places a message's comments name; none when they name none.
std::vector<Place> PlacesOf(const std::string &comments)
{
    std::vector<Place> places;
    size_t at = 0;
    while ((at = comments.find("TRANSLATORS:", at)) != std::string::npos) {
        at += 12;
        size_t end = comments.find('.', at);
        if (end == std::string::npos)
            end = comments.size();
        std::string name = comments.substr(at, end - at);
        name.erase(0, name.find_first_not_of(' '));
        for (const Place &place : PLACES) {
            const size_t length = strlen(place.name);
            if (name.compare(0, length, place.name) != 0)
                continue;
            // "column head 32 px": the place with a room of its own.
            const std::string rest = name.substr(length);
            int room = place.room;
            if (!rest.empty()) {
                char px[4] = "";
                if (sscanf(rest.c_str(), " %d %3s", &room, px) != 2 || strcmp(px, "px") != 0)
                    continue;
            }
            places.push_back({place.name, place.points, room});
        }
    }
    return places;
}

// The printf directives of a text, in order: each as its flags, width,
// precision, length and conversion ("%d", "%.*s", "%lld"); "%%" is none.
std::vector<std::string> Directives(const std::string &text)
{
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '%')
            continue;
        size_t j = i + 1;
        if (j < text.size() && text[j] == '%') {
            i = j;
            continue;
        }
        while (j < text.size() && strchr("0123456789$#-+ '.*hlLqjzt", text[j]))
            j++;
        if (j < text.size())
            j++;
        found.push_back(text.substr(i, j - i));
        i = j - 1;
    }
    return found;
}

std::string Joined(const std::vector<std::string> &parts)
{
    if (parts.empty())
        return "none";
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

// The text with each directive filled in as the measure fills it.
std::string Filled(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i++;
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && strchr("0123456789$#-+ '.*hlLqjzt", text[j]))
            j++;
        const char conversion = j < text.size() ? text[j] : 'd';
        out += conversion == 's' ? "88:88" : conversion == 'c' ? "8" : "888";
        i = j;
    }
    return out;
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (true) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            return lines;
        at = end + 1;
    }
}

// A message as one line of the report: quoted, its line breaks as "\n".
std::string Quoted(const std::string &text)
{
    std::string out = "\"";
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

int PluralForms(const std::string &header)
{
    const size_t at = header.find("nplurals=");
    return at == std::string::npos ? 2 : atoi(header.c_str() + at + 9);
}

class Measure {
public:
    explicit Measure(const std::string &path) : path_(path) {}
    ~Measure()
    {
        for (auto &font : fonts_)
            if (font.second)
                TTF_CloseFont(font.second);
    }
    // The width in pixels; -1 when the font cannot measure it.
    int Width(const std::string &line, int points)
    {
        TTF_Font *&font = fonts_[points];
        if (!font)
            font = TTF_OpenFont(path_.c_str(), points);
        int w = 0, h = 0;
        if (!font)
            return -1;
        if (line.empty())
            return 0;
        return TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0 ? w : -1;
    }
    bool Usable() { return Width("A", 9) >= 0; }

private:
    std::string path_;
    std::map<int, TTF_Font *> fonts_;
};

// The faults of one translated text (a message's form) against its English.
// True for a message the game draws with its own font: one a source of the
// game's (src/, the web page's scripts apart) names.
bool DrawnByTheGame(const PoMessage &english)
{
    if (english.context == "picture")
        return false;
    size_t at = 0;
    const std::string &refs = english.references;
    while (at < refs.size()) {
        size_t end = refs.find(' ', at);
        if (end == std::string::npos)
            end = refs.size();
        const std::string ref = refs.substr(at, end - at);
        if (ref.compare(0, 4, "src/") == 0 && ref.compare(0, 13, "src/platform/") != 0)
            return true;
        if (ref.compare(0, 13, "src/platform/") == 0 && ref.compare(0, 17, "src/platform/web/") != 0)
            return true;
        at = end + 1;
    }
    return false;
}

int CheckText(const std::string &language, const PoMessage &english, const std::string &englishText,
              const std::string &translated, Measure &measure)
{
    int faults = 0;
    const std::vector<std::string> want = Directives(englishText), got = Directives(translated);
    if (want != got) {
        printf("%s: directives differ: %s has %s, the English %s\n", language.c_str(), Quoted(translated).c_str(),
               Joined(got).c_str(), Joined(want).c_str());
        faults++;
    }
    const std::vector<std::string> englishLines = Lines(englishText), lines = Lines(translated);
    if (lines.size() > englishLines.size()) {
        printf("%s: too many lines: %s has %d lines, room for %d\n", language.c_str(), Quoted(english.id).c_str(),
               (int)lines.size(), (int)englishLines.size());
        faults++;
    }
    // Only the game's text is measured here: the pictures' words (the
    // context "picture") the asset tool measures as it draws them, and the
    // web page's, the software centres' and the menu entry's words are not
    // drawn with the game's font.
    if (!DrawnByTheGame(english))
        return faults;
    std::vector<Place> places = PlacesOf(english.comments);
    if (places.empty())
        places.push_back({"same as English", 9, 0});
    for (const Place &placed : places) {
        const Place *place = &placed;
        int englishWidth = 0;
        for (const std::string &line : englishLines)
            englishWidth = std::max(englishWidth, measure.Width(Filled(line), place->points));
        const int room = std::max(place->room, englishWidth);
        for (const std::string &line : lines) {
            const int width = measure.Width(Filled(line), place->points);
            if (width < 0) {
                printf("%s: cannot be measured: %s line %s\n", language.c_str(), Quoted(english.id).c_str(),
                       Quoted(line).c_str());
                faults++;
            } else if (width > room) {
                printf("%s: too wide: %s line %s is %d px, room %d px (%s)\n", language.c_str(),
                       Quoted(english.id).c_str(), Quoted(line).c_str(), width, room, place->name);
                faults++;
            }
        }
    }
    return faults;
}

int CheckLanguage(const std::string &path, const std::vector<PoMessage> &templ, Measure &measure)
{
    std::string language = path.substr(path.find_last_of('/') + 1);
    if (language.size() > 3 && language.compare(language.size() - 3, 3, ".po") == 0)
        language.resize(language.size() - 3);
    bool ok = false;
    const std::string text = ReadWhole(path, &ok);
    std::vector<PoMessage> messages;
    std::string header, error;
    if (!ok || !ReadPo(text, &messages, &header, &error)) {
        printf("%s: cannot read %s: %s\n", language.c_str(), path.c_str(), ok ? error.c_str() : "no such file");
        return 1;
    }
    const int forms = PluralForms(header);
    int faults = 0;
    for (const PoMessage &english : templ) {
        const PoMessage *found = nullptr;
        for (const PoMessage &message : messages)
            if (message.id == english.id && message.plural == english.plural && message.context == english.context)
                found = &message;
        const int wanted = english.plural.empty() ? 1 : forms;
        bool whole = found && !found->Fuzzy() && (int)found->forms.size() >= wanted;
        for (int i = 0; whole && i < wanted; i++)
            whole = !found->forms[i].empty();
        if (!whole) {
            printf("%s: missing: %s\n", language.c_str(), Quoted(english.id).c_str());
            faults++;
            continue;
        }
        for (int i = 0; i < wanted; i++) {
            // Each form against the English form that stands for most of its numbers.
            const std::string &englishText = english.plural.empty() || i == 0 ? english.id : english.plural;
            faults += CheckText(language, english, englishText, found->forms[i], measure);
        }
    }
    return faults;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: plumbix-po-check FONT TEMPLATE LANG.po...\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        fprintf(stderr, "plumbix-po-check: SDL_ttf: %s\n", TTF_GetError());
        return 2;
    }
    int status = 0;
    {
        Measure measure(argv[1]);
        bool ok = false;
        const std::string text = ReadWhole(argv[2], &ok);
        std::vector<PoMessage> templ;
        std::string error;
        if (!measure.Usable()) {
            fprintf(stderr, "plumbix-po-check: cannot open the font %s\n", argv[1]);
            status = 2;
        } else if (!ok || !ReadPo(text, &templ, nullptr, &error) || templ.empty()) {
            fprintf(stderr, "plumbix-po-check: cannot read the template %s%s%s\n", argv[2], error.empty() ? "" : ": ",
                    error.c_str());
            status = 2;
        } else {
            int faults = 0;
            for (int i = 3; i < argc; i++)
                faults += CheckLanguage(argv[i], templ, measure);
            status = faults ? 1 : 0;
        }
    }
    TTF_Quit();
    return status;
}
