#include "puzzle/daily_code.h"

#include "puzzle/game_types.h"

namespace {

// 32-bit FNV-1a: the daily's seed from its name, the same on every machine.
uint32_t Fnv1a(const std::string &text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

LevelCode DailyLevelCode(int gameType, const DailyDate &date)
{
    const GameTypeFacts *game = GameTypeOf(gameType);
    if (!game || !ValidDailyDate(date))
        return {-1, 0, 0};
    // Monday to Sunday: each random set's two sizes in turn, the largest twice.
    static const int setOfDay[7] = {0, 0, 1, 1, 2, 2, 2};
    static const int extraOfDay[7] = {0, 1, 0, 1, 0, 1, 1};
    const int day = DayOfWeek(date);
    const int side = game->randomSide[setOfDay[day]] + extraOfDay[day];
    const uint32_t seed = Fnv1a(std::string("daily/") + game->folder + "/" + DailyDateText(date)) % LEVEL_SEED_LIMIT;
    return {gameType, side, seed};
}
