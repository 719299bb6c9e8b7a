// Placeholders until the puzzle operations land: each fails loudly.
#include <stdio.h>
#include <stdlib.h>
#include "puzzle/board.h"

// Stands in for Board operations: a call to one of these members prints its name to stderr and
// ends the process through abort. The return statements after Missing are never reached and only
// satisfy the bool signatures. A program may define a member once, so a stub here cannot be linked
// beside a real definition such as those in moves.cpp.
static void Missing(const char *what) { fprintf(stderr, "not built yet: %s\n", what); abort(); }
bool Board::LoadLevel(int, int, int) { Missing("LoadLevel"); return false; }
bool Board::GenerateMaze(int, int) { Missing("GenerateMaze"); return false; }
void Board::CentrePlayArea() { Missing("CentrePlayArea"); }
void Board::ScrambleRotations() { Missing("ScrambleRotations"); }
void Board::ScrambleSlides() { Missing("ScrambleSlides"); }
void Board::MakeRandomLevel(int, int) { Missing("MakeRandomLevel"); }
bool Board::RotateClockwise(int, int) { Missing("RotateClockwise"); return false; }
bool Board::RotateCounterClockwise(int, int) { Missing("RotateCounterClockwise"); return false; }
bool Board::Slide(int, int) { Missing("Slide"); return false; }
void Board::FlowFrom(SDL_Surface *, int, int) { Missing("FlowFrom"); }
void Board::FlowFromSource(SDL_Surface *) { Missing("FlowFromSource"); }
bool Board::IsSolved() { Missing("IsSolved"); return false; }
void Board::DrawTiles(SDL_Surface *) { Missing("DrawTiles"); }
void Board::DrawArrows(SDL_Surface *, int, int) { Missing("DrawArrows"); }
