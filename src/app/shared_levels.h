// Levels that travel: the random level on the board as a code, the daily
// puzzle, and the level the command line asks for (`plumbix --play CODE`).
#pragma once
#include <string>
#include <vector>

#include "puzzle/daily_date.h"
#include "puzzle/level_code.h"
#include "puzzle/move.h"
#include "puzzle/play_request.h"
#include "puzzle/random_par.h"

// The random level on the board: its code (game type -1 while the board
// holds a level from a file), and whether it is the daily puzzle of
// BoardDailyDate. The panels show the code; a daily keeps its record.
extern LevelCode BoardCode;
extern bool BoardIsDaily;
extern DailyDate BoardDailyDate;
// The scramble of the code's level on the board (puzzle/code_board.h:
// MadeLevel), set whenever a code's level goes on the board: taken back, the
// hints' known way.
extern std::vector<Move> BoardScramble;

// The local date now.
DailyDate Today();

// The board holds a level from a file: no code.
void ForgetBoardCode();
// Puts the level of `code` on the board and makes it the current level: its
// game type, the random set its size belongs to, level number 1. `daily`:
// the day whose daily puzzle it is, or null. False, nothing changed, for a
// code that names no level.
bool PutCodeOnBoard(const LevelCode &code, const DailyDate *daily);
// A new level of the current random set (GameType, LevelType) on the board,
// on a seed of its own from the C library's rand() (seeded from the clock
// at start-up): the seed and the size are its code.
void PutNewRandomLevelOnBoard();
// Today's daily puzzle of the current game type on the board.
void PutTodaysDailyOnBoard();

// The game type whose daily puzzle was solved last (the newest day in the
// records); GAME_ROTATING when there is none.
int LastDailyGameType();

// Reads what `--play` was given (puzzle/play_request.h: ReadPlayRequest),
// with today's date and the game type of the last daily. False, with the
// reason, when it names no level.
bool ReadPlayArgument(const std::string &text, PlayRequest *request, std::string *why);
// Opens the request straight in play (GameState STATE_GAME).
void OpenPlayRequest(const PlayRequest &request);

// The par of BoardCode (puzzle/random_par.h), searched once per code: every
// panel of the level shows it, every frame it draws. Moves -1 for a level
// from a file.
RandomPar BoardPar();
// The par of any code, through BoardPar() (so searched once) for the
// board's own and for the code asked for last.
RandomPar ParOfCode(const LevelCode &code);

// The share line of the level on the board solved in `moves` (puzzle/random_par.h),
// with BoardPar(); empty for a level from a file.
std::string BoardShareLine(int moves);
