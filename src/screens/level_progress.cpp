#include "screens/level_progress.h"

#include "app/records.h"
#include "app/settings.h"
#include "app/state.h"

// The progress entry that solving LevelNumber raises, or null when solving it
// earns no progress (a replayed level, a custom or random set).
static int *EarnedProgress()
{
    if (!KeepsProgress(GameType, LevelType))
        return nullptr;
    int &progress = Progress[GameType][LevelType];
    return progress == LevelNumber ? &progress : nullptr;
}

void RecordSolvedLevel()
{
    if (int *progress = EarnedProgress()) {
        LevelNumber++;
        *progress = LevelNumber;
    } else if (LevelType == LEVEL_CUSTOM) {
        LevelNumber++;
    }
}

void KeepSolvedLevel()
{
    if (int *progress = EarnedProgress()) {
        const int now = *progress;
        *progress = LevelNumber + 1;
        WriteSettings();
        *progress = now;
    }
    SaveRecords();
}

int SolvedMoves = -1;
int SolvedRecord = RECORD_NONE;

void RecordSolvedMoves(int moves)
{
    SolvedMoves = moves;
    SolvedRecord = TakeRecord(GameType, LevelType, LevelNumber, moves);
}
