/*
 * Turns the text of a po file into messages in one pass over its lines. Keyword lines choose which
 * string of the current message is being filled, and Unquote appends each quoted piece to it, so a
 * string may span several lines. A message is stored only once something after it shows that it is
 * complete: a comment, a new msgctxt or msgid, or the end of the text. On failure, the messages
 * completed before the bad line stay in the output.
 */
#include "po_file.h"

namespace {

// The text of a quoted po string, its escapes undone; false when the line
// holds no whole quoted string.
bool Unquote(const std::string &line, size_t from, std::string *out)
{
    // Appends to `out` only once the closing quote is found, so a failed call leaves it unchanged.
    // Whatever follows that quote is ignored.
    const size_t open = line.find('"', from);
    if (open == std::string::npos)
        return false;
    std::string text;
    for (size_t i = open + 1; i < line.size(); i++) {
        const char c = line[i];
        if (c == '"') {
            *out += text;
            return true;
        }
        if (c != '\\' || i + 1 >= line.size()) {
            text += c;
            continue;
        }
        // Stepping over the escaped character keeps \" from ending the string: "a\"b" gives a"b.
        // Any escape other than n, t and r yields the character itself.
        const char e = line[++i];
        text += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
    }
    return false;
}

}  // namespace

bool ReadPo(const std::string &text, std::vector<PoMessage> *messages, std::string *header, std::string *error)
{
    messages->clear();
    PoMessage current;
    std::string *target = nullptr;  // the string a continuation line adds to
    bool started = false;
    auto finish = [&]() {
        if (started) {
            // An empty id can only be judged here, since a long msgid also opens with "" and gets
            // its text from the lines below.
            if (current.id.empty()) {
                if (header && !current.forms.empty())
                    *header = current.forms[0];
            } else {
                messages->push_back(current);
            }
        }
        current = PoMessage();
        // The reset above destroys the strings `target` may point into.
        target = nullptr;
        started = false;
    };
    size_t at = 0;
    int number = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        number++;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Skipped lines leave `target` alone, so a string can continue after them.
        if (line.empty() || line.compare(0, 2, "#~") == 0 || line.compare(0, 2, "#|") == 0) {
            continue;
        }
        if (line.compare(0, 2, "#.") == 0 || line.compare(0, 2, "#,") == 0 || line[0] == '#') {
            // A comment starts the next message once a message has its strings.
            if (started && !current.forms.empty())
                finish();
            if (line.compare(0, 2, "#.") == 0)
                current.comments += (current.comments.empty() ? "" : " ") + line.substr(2);
            else if (line.compare(0, 2, "#:") == 0)
                current.references += (current.references.empty() ? "" : " ") + line.substr(3);
            else if (line.compare(0, 2, "#,") == 0)
                current.flags += line.substr(2);
            continue;
        }
        if (line[0] == '"') {
            if (!target || !Unquote(line, 0, target)) {
                *error = "line " + std::to_string(number) + ": a string belongs to nothing";
                return false;
            }
            continue;
        }
        if (line.compare(0, 13, "msgid_plural ") == 0) {
            target = &current.plural;
        } else if (line.compare(0, 6, "msgid ") == 0) {
            // After a msgctxt there are no forms yet, so the context and any comments read earlier
            // stay with this message.
            if (started && !current.forms.empty())
                finish();
            started = true;
            current.id.clear();
            target = &current.id;
        } else if (line.compare(0, 7, "msgstr ") == 0 || line.compare(0, 7, "msgstr[") == 0) {
            // Adding a form may move the earlier ones, so `target` is taken afresh each time.
            // Forms are kept in file order; the number in msgstr[n] is not read.
            current.forms.emplace_back();
            target = &current.forms.back();
        } else if (line.compare(0, 8, "msgctxt ") == 0) {
            if (started && !current.forms.empty())
                finish();
            started = true;
            current.context.clear();
            target = &current.context;
        } else {
            *error = "line " + std::to_string(number) + ": not a po line: " + line;
            return false;
        }
        if (!Unquote(line, line.find(' '), target)) {
            *error = "line " + std::to_string(number) + ": no quoted string";
            return false;
        }
    }
    // No line follows the last message to complete it.
    finish();
    return true;
}
