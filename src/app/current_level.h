// The level in play, owned in one place: which level is on the board and
// where it came from (a set's file, a random set's level with its code, a
// code from a link or the command line, the daily puzzle of a day), the way
// known to solve it, and everything the panels and the map say about it
// (record, par, open or locked, solved, code line, share line). Solving a
// level goes through here once: what the solve earns is decided here,
// handed to the screens as a value to show, saved and applied here.
//
// The screens read it and show it; none of them writes the progress, the
// records or the board's level itself. The menus still choose the set
// (GameType, LevelType) and the selector's level (LevelNumber) through
// app/state.h: this module puts that choice on the board.
#pragma once
#include <string>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/daily_date.h"
#include "puzzle/daily_streak.h"
#include "puzzle/level_code.h"
#include "puzzle/move.h"
#include "puzzle/play_request.h"
#include "puzzle/random_par.h"

// Where a level came from.
enum LevelSource {
    LEVEL_FROM_FILE = 0,    // a level file of a hand-made or custom set
    LEVEL_FROM_RANDOM = 1,  // a new level of a random set, made with its code
    LEVEL_FROM_CODE = 2,    // a code given by a link or the command line
    LEVEL_FROM_DAILY = 3,   // the daily puzzle of a day
};

// Everything the panels and the map show about one level: one value, worked
// out once, for every screen.
struct LevelFacts {
    int gameType = 0;
    int levelType = 0;
    int levelNumber = 1;
    int source = LEVEL_FROM_FILE;  // LEVEL_FROM_*
    LevelCode code = {-1, 0, 0};   // game type -1: a level from a file
    bool daily = false;
    DailyDate date = {0, 0, 0};    // the daily's day

    std::string levelTypeName;  // the set's name, or "Daily"
    std::string number;         // the level number, or the daily's day
    std::string codeLine;       // the code's text; empty for a level from a file
    bool open = true;           // may be played
    const char *lockLine = "";  // "", "Locked" or "Unocked" (the design's spelling)
    bool solved = false;
    int record = -1;            // the player's fewest moves; -1: none
    RandomPar par = {-1, false};  // the fewest moves known to solve it; moves -1: none
    std::string parText;        // "19", "at most 19"; empty without a par
};

// The facts of level `levelNumber` of a set, as it is now on the disk and in
// the player's progress and records (a random set's level without its code).
LevelFacts SetLevelFacts(int gameType, int levelType, int levelNumber);
// The facts of a code's level: a random set's (levelType), and the daily of
// `daily` when that is not null.
LevelFacts CodeLevelFacts(int gameType, int levelType, const LevelCode &code, const DailyDate *daily = nullptr);
// The level on the board now: the chosen GameType, LevelType and LevelNumber
// with what the board holds of them. Worked out again only when any of it,
// the records or the progress changed.
const LevelFacts &CurrentLevel();

// What entering the selector finds in the chosen set.
enum OpenedLevel {
    OPENED_LEVEL = 0,     // the level is on the board
    OPENED_NO_LEVELS = 1, // the set has no first level
    OPENED_SET_DONE = 2,  // the player solved the set's last level (progress stepped back to it)
};
// Puts the chosen level (GameType, LevelType, LevelNumber) on the board: a
// random set's level is a new one each time.
int OpenChosenLevel();
// Level `levelNumber` of the chosen set from its file, which becomes
// LevelNumber; false, nothing changed, when there is no such level.
bool OpenSetLevel(int levelNumber);
// True when level `levelNumber` of a set from files has a file that holds a
// level (the board is left as it is).
bool SetHasLevel(int gameType, int levelType, int levelNumber);
// A new level of the chosen random set.
void OpenNewRandomLevel();
// Today's daily puzzle of GameType, the chosen set unchanged (the daily's
// size may be another random set's: a step after it makes the chosen set's
// levels again).
void OpenTodaysDaily();
// The level of `code` on the board as the current level (its game type and
// the random set of its size chosen, level number 1); `daily`: the day whose
// daily puzzle it is, or null. False, nothing changed, for a code that names no level.
bool OpenCodeLevel(const LevelCode &code, const DailyDate *daily);
// The board holds no level of ours: as at start-up.
void ForgetCurrentLevel();

// The local date now.
DailyDate Today();
// What `--play` was given (puzzle/play_request.h), with today's date and the
// game type of the last daily solved. False, with the reason, when it names no level.
bool ReadPlayArgument(const std::string &text, PlayRequest *request, std::string *why);
// Opens the request straight in play (GameState STATE_GAME).
void OpenPlayRequest(const PlayRequest &request);

// The way known to solve the current level from its start: its shipped
// solution, or its scramble taken back; empty when none is known.
std::vector<Move> CurrentKnownWay();

// The line a player sends a friend for the current level solved in `moves`
// (below 0: not solved yet) and `ms` (below 0: not timed); empty for a
// level from a file.
std::string CurrentShareLine(int moves, int ms = -1);

// The daily streak as the records and the local date have it now
// (puzzle/daily_streak.h).
DailyStreak CurrentDailyStreak();

// The map of a set: every level of it as it is on the disk, flooded, with
// its facts. Levels past MAP_MOST_LEVELS are not looked for: a custom folder
// could hold any number of files, and the map reads each of them as it opens.
struct MapLevel {
    Board board;
    LevelFacts facts;
};
const int MAP_MOST_LEVELS = 200;
std::vector<MapLevel> ReadSetMap(int gameType, int levelType);

// What solving the current level earns, decided once (EarnSolve) and shown
// by the level-completed screen.
struct SolveEarned {
    int moves = -1;   // the count it was solved in; -1 before a solve
    int hints = 0;    // the hints it took (an undone one too: it was still seen)
    int ms = -1;      // the time it was solved in (SolveTimeMs, below); -1: not timed
    int recordOutcome = 0;  // RECORD_* of puzzle/record_rules.h
    int timeOutcome = 0;    // ... of the level's best time
    bool newBest = false;   // the count beat the record there was
    int record = -1;        // the level's record after the solve; -1: none
    int nextLevel = 1;      // the level the selector shows next
    int progress = 0;       // the set's progress entry afterwards
    bool saveProgress = false;
    std::string shareLine;  // for a level with a code; empty otherwise
    // A daily's: the daily streak with this solve counted. {0, 0} for the
    // other levels.
    DailyStreak streak = {0, 0};
};
// Play saw the current level solved in `moves` with `hints` (an undone hint
// too: it was still seen) in `ms` (SolveTimeMs; -1: not timed); moves -1:
// not solved yet (play's start, which also sets the solve time back). The
// count is what EarnSolve decides on.
void NoteSolved(int moves, int hints, int ms = -1);
// The current level's time in play: from play's first frame (StartSolveTime)
// to the solving move, held while the help pages show over the level
// (HoldSolveTime), on the clock that stands still while the window is
// hidden or the web page is in the background (platform/clock.h:
// ShownTicks). SolveTimeMs is -1 before the level's first frame in play.
void StartSolveTime();
void HoldSolveTime(bool held);
int SolveTimeMs();
// The play panel's running time ("1:23") while the player asked for the
// timer (platform/fullscreen.h: TimerWanted) and the current level is in
// play; empty otherwise.
std::string RunningTimeText();
// Play left the current level unsolved (back to the selector, the window
// closed) after `hints` hints: its time in play is over, and its hints
// count among the set's hints taken (app/records.h: TakeHints; written
// with the next record).
void LeaveUnsolved(int hints);
// Decides what the count noted earns, and takes it as the level's record in
// the running game when it is the first or beats it (a solve with hints is
// no record: the count is not all the player's), and the time noted as its
// best time by the same rule; hints taken count among the set's: the
// level-completed screen as it opens, for its panel. Writes nothing and
// changes neither the level nor the progress.
const SolveEarned &EarnSolve();
// The latest solve: the count noted, and what it earned once decided.
const SolveEarned &LatestSolve();
// Writes settings.dat as TakeSolve will leave it, without changing anything
// in the running game, and records.dat with the record EarnSolve took: once
// the level-completed screen's first frame is shown (the saves wait for the
// storage, which on a handheld's card can take many frames, and the letters
// must not wait), or as the game ends first, always before TakeSolve. So a
// process killed or a tab closed before the press keeps the level earned.
void KeepSolve();
// Applies what EarnSolve decided: LevelNumber moves on where the solve earned
// that, and the set's progress with it. Writes nothing; takes nothing twice.
void TakeSolve();
