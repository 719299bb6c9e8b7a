// Any bytes as a level code or a --play argument: reading never crashes,
// never reads a code that names no level, and a code it reads writes back as
// text that reads as the very same code and makes a board.
#include <stdlib.h>

#include <string>

#include "puzzle/code_board.h"
#include "puzzle/daily_date.h"
#include "puzzle/game_types.h"
#include "puzzle/level_code.h"
#include "puzzle/play_request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text((const char *)data, size);
    LevelCode code = {-1, 0, 0};
    std::string why;
    if (ReadLevelCode(text, &code, &why)) {
        if (!ValidLevelCode(code) || !why.empty())
            abort();
        LevelCode again = {-1, 0, 0};
        const std::string written = LevelCodeText(code);
        if (!ReadLevelCode(written, &again) || again.gameType != code.gameType || again.side != code.side ||
            again.seed != code.seed || LevelCodeText(again) != written)
            abort();
        MadeLevel made;
        if (!MakeLevelFromCode(code, &made) || made.board.maxX - made.board.minX + 1 != code.side)
            abort();
    } else if (why.empty() || code.gameType != -1) {
        abort();  // a refusal says why, and reads nothing
    }

    const DailyDate today = {2026, 12, 18};
    PlayRequest request = {};
    why.clear();
    if (ReadPlayRequest(text, (int)(size % 5) - 1, today, &request, &why)) {
        if (!ValidLevelCode(request.code) || (request.daily && !ValidDailyDate(request.date)))
            abort();
    } else if (why.empty()) {
        abort();
    }
    DailyDate date = {0, 0, 0};
    if (ReadDailyDate(text, &date) && DailyDateText(date) != text)
        abort();
    return 0;
}
