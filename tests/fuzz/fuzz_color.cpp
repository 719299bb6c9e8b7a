// Any bytes as a skin's "color.txt", read by the game's own reader (the one
// LoadImages starts with): well-formed lines give their numbers cut to 8 bits,
// a file that starts with none of the keys leaves the text white, and the
// colour written back as a clean file reads back the same.
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "assets/images.h"
#include "fuzz_common.h"

namespace {

void SetUpOnce()
{
    static bool done = false;
    if (done)
        return;
    EnterScratchFolder();
    strcpy(SkinName, "fuzzed");
    done = true;
}

// Reads one strictly written line, `key`=digits (at most nine, an optional
// minus) and a newline, from `text` at `*at`; false when it is not one.
bool StrictLine(const std::string &text, size_t *at, char key, int *value)
{
    size_t i = *at;
    if (i + 1 >= text.size() || text[i] != key || text[i + 1] != '=')
        return false;
    i += 2;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        i++;
    }
    const size_t digitsFrom = i;
    long number = 0;
    while (i < text.size() && isdigit((unsigned char)text[i]) && i - digitsFrom < 9)
        number = number * 10 + (text[i++] - '0');
    if (i == digitsFrom || i >= text.size() || text[i] != '\n')
        return false;
    *value = (int)(negative ? -number : number);
    *at = i + 1;
    return true;
}

void LoadColor(const uint8_t *data, size_t size)
{
    WriteInput("./skins/fuzzed/color.txt", data, size);
    ReadTextColor();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SetUpOnce();
    LoadColor(data, size);
    const SDL_Color read = TextColor;

    // The lines that are written cleanly from the start of the file must be
    // taken as they are, cut to 8 bits.
    const std::string text((const char *)data, size);
    size_t at = 0;
    int value;
    if (StrictLine(text, &at, 'R', &value)) {
        if (read.r != (Uint8)value)
            abort();
        if (StrictLine(text, &at, 'G', &value)) {
            if (read.g != (Uint8)value)
                abort();
            if (StrictLine(text, &at, 'B', &value) && read.b != (Uint8)value)
                abort();
        }
    }
    // A file that starts with none of the three keys leaves the text white.
    if (size == 0 || (data[0] != 'R' && data[0] != 'G' && data[0] != 'B')) {
        if (read.r != 255 || read.g != 255 || read.b != 255)
            abort();
    }

    // The colour written as a clean file reads back the same.
    char clean[64];
    const int length = snprintf(clean, sizeof clean, "R=%d\nG=%d\nB=%d\n", read.r, read.g, read.b);
    LoadColor((const uint8_t *)clean, (size_t)length);
    if (TextColor.r != read.r || TextColor.g != read.g || TextColor.b != read.b)
        abort();
    return 0;
}
