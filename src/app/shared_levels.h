// Levels that travel: the random level on the board as a code, the daily
// puzzle, and the level the command line asks for (`plumbix --play CODE`).
#pragma once
#include <string>

#include "puzzle/level_code.h"

// The random level on the board: its code (game type -1 while the board
// holds a level from a file), and whether it is the daily puzzle of
// BoardDailyDate. The panels show the code; a daily keeps its record.
extern LevelCode BoardCode;
extern bool BoardIsDaily;
extern DailyDate BoardDailyDate;

// The local date now.
DailyDate Today();

// The board holds a level from a file: no code.
void ForgetBoardCode();
// Puts the level of `code` on the board and makes it the current level: its
// game type, the random set its size belongs to, level number 1. `daily`:
// the day whose daily puzzle it is, or null. False, nothing changed, for a
// code that names no level.
bool PutCodeOnBoard(const LevelCode &code, const DailyDate *daily);
// A new level of the current random set (GameType, LevelType) on the board.
void PutNewRandomLevelOnBoard();
// Today's daily puzzle of the current game type on the board.
void PutTodaysDailyOnBoard();

// The game type whose daily puzzle was solved last (the newest day in the
// records); GAME_ROTATING when there is none.
int LastDailyGameType();

// Reads what `--play` was given (puzzle/level_code.h: ReadPlayRequest),
// with today's date and the game type of the last daily. False, with the
// reason, when it names no level.
bool ReadPlayArgument(const std::string &text, PlayRequest *request, std::string *why);
// Opens the request straight in play (GameState STATE_GAME).
void OpenPlayRequest(const PlayRequest &request);

// The share line of the level on the board solved in `moves` (puzzle/level_code.h);
// empty for a level from a file.
std::string BoardShareLine(int moves);
