#include "screens/level_progress.h"

#include "app/settings.h"
#include "app/state.h"

void RecordSolvedLevel()
{
    if (LevelType >= LEVEL_TUTORIAL && LevelType <= LEVEL_HARD) {
        if (GameType < 0 || GameType >= GAME_TYPE_COUNT)
            return;
        int &progress = Progress[GameType][LevelType];
        if (progress == LevelNumber) {
            LevelNumber++;
            progress = LevelNumber;
            SaveSettings();
        }
    } else if (LevelType == LEVEL_CUSTOM) {
        LevelNumber++;
    }
}
