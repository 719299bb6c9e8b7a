// A po file (or the template) as the check reads it: its messages with
// their extracted comments, flags and translations.
#pragma once
#include <string>
#include <vector>

struct PoMessage {
    std::string comments;  // the "#." lines, joined with spaces
    std::string flags;     // the "#," lines
    std::string references;  // the "#:" lines, joined with spaces
    std::string context;     // msgctxt; empty for none
    std::string id;
    std::string plural;              // msgid_plural; empty for none
    std::vector<std::string> forms;  // msgstr, or msgstr[0], msgstr[1], ...
    bool Fuzzy() const { return flags.find("fuzzy") != std::string::npos; }
};

// The messages of a po file's text, the header (msgid "") left out, and the
// obsolete ("#~") ones too. False with `error` set when a line is none a po
// file has.
bool ReadPo(const std::string &text, std::vector<PoMessage> *messages, std::string *header, std::string *error);
