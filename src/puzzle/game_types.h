// What a game type and a level type are: one table each, read by the game,
// the level tool and the tests.
#pragma once

enum {
    GAME_ROTATING = 0,
    GAME_SLIDING = 1,
    GAME_SLIDING_ROTATING = 2,
};
const int GAME_TYPE_COUNT = 3;

enum {
    LEVEL_TUTORIAL = 0,
    LEVEL_EASY = 1,
    LEVEL_MEDIUM = 2,
    LEVEL_HARD = 3,
    LEVEL_CUSTOM = 4,
    LEVEL_RANDOM_EASY = 5,
    LEVEL_RANDOM_MEDIUM = 6,
    LEVEL_RANDOM_HARD = 7,
};
const int LEVEL_TYPE_COUNT = 8;
// Tutorial, easy, medium and hard keep a progress entry (the first four rows
// of the level types, keepsProgress); custom and random never lock.
const int PROGRESS_LEVEL_TYPES = 4;

struct GameTypeFacts {
    const char *folder;        // its level folder, "./levels/<folder>/", and the level tool's name
    const char *shownName;     // as the panels show it
    bool turns;                // a tile turns under the cursor
    bool slides;               // a row or column slides from its arrow
    const char *counterLabel;  // the play panel's move counter
    const char *actionLabel;   // the play panel's line above "Press Button"
    // Smallest side of a random easy, medium and hard level; each is that or
    // one more. Sliding levels are smaller so that the arrows fit around them.
    int randomSide[3];
    char codeLetter;        // the first letter of its random levels' codes (puzzle/level_code.h)
    const char *dailyName;  // its daily puzzle on the command line: "daily-<dailyName>"
};

// Null for a number that is no game type.
const GameTypeFacts *GameTypeOf(int gameType);

// The panels' name; empty for an unknown game type.
const char *GameTypeName(int gameType);
bool GameTypeTurns(int gameType);   // false for an unknown game type
bool GameTypeSlides(int gameType);  // false for an unknown game type
// Its level folder name (the level tool's name for it); "?" for an unknown game type.
const char *GameTypeFolder(int gameType);
// The game type whose level folder is `folder`, or -1.
int GameTypeByFolder(const char *folder);

struct LevelTypeFacts {
    const char *folder;     // "./levels/<game type>/<folder>/"; null for the random sets
    const char *shownName;  // as the panels show it
    bool keepsProgress;     // levels open one by one as the set is solved (a Progress entry)
    int randomSize;      // 0, 1, 2 for random easy, medium, hard; -1 for the sets from files
    // A solved level moves the selector on to the next one whether or not
    // it raised any progress (custom); the sets with progress move on when
    // it rises, random sets never.
    bool stepsOnWhenSolved;
    // The set the congratulations lead to once this one is finished, at its
    // first level; -1: back to the title (with easy as the set offered).
    int nextSet;
    // The picture that names this set on the congratulations (a file of
    // the picture set); null for the random sets, which never end.
    const char *finishedPicture;
    // Its levels can be edited: a record line names the level file it was
    // made on (by hash) and holds only while the file is unchanged.
    bool recordsByFile;
};

// Null for a number that is no level type.
const LevelTypeFacts *LevelTypeOf(int levelType);
// True for the sets read from level files.
bool LevelTypeFromFiles(int levelType);
// The panels' name; empty for an unknown level type.
const char *LevelTypeName(int levelType);
// True when the set has a Progress entry: its levels open one by one. False
// for custom and random sets, and for numbers that are no game or level type.
bool KeepsProgress(int gameType, int levelType);
