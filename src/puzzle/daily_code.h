// The daily puzzle: a level code made from the date and the game type, the
// same everywhere, its size growing from Monday to Sunday.
#pragma once
#include "puzzle/daily_date.h"
#include "puzzle/level_code.h"

// The daily puzzle of a game type on a date: the smallest random size on
// Monday, the largest on Saturday and Sunday.
LevelCode DailyLevelCode(int gameType, const DailyDate &date);
