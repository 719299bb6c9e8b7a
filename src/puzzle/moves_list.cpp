/*
 * Turns moves into lines of text and back, and plays them on a board. ParseMoveList reads what
 * MoveListText writes, provided the cells lie on the grid. ApplyMove hands a move to the board's
 * own operation, and MovesSolve chains those calls on a copy.
 */
#include "puzzle/moves_list.h"

#include <sstream>

#include "puzzle/game_types.h"

std::string MoveText(const Move &move)
{
    const char *name = move.kind == MOVE_CW ? "cw" : move.kind == MOVE_CCW ? "ccw" : "slide";
    return std::string(name) + " " + std::to_string(move.x) + " " + std::to_string(move.y);
}

std::string MoveListText(const std::vector<Move> &moves)
{
    std::string text;
    for (const Move &m : moves)
        text += MoveText(m) + "\n";
    return text;
}

bool ParseMoveList(const std::string &text, std::vector<Move> *moves, std::string *error)
{
    std::istringstream in(text);
    std::string line;
    int number = 0;
    moves->clear();
    while (std::getline(in, line)) {
        number++;
        std::istringstream words(line);
        std::string name;
        // No first word means a blank line; '#' may follow spaces. Both kinds still count in
        // `number`, so errors name the true line.
        if (!(words >> name) || name[0] == '#')
            continue;
        Move move;
        if (name == "cw")
            move.kind = MOVE_CW;
        else if (name == "ccw")
            move.kind = MOVE_CCW;
        else if (name == "slide")
            move.kind = MOVE_SLIDE;
        else {
            *error = "line " + std::to_string(number) + ": unknown move \"" + name + "\" (cw, ccw or slide)";
            return false;
        }
        std::string rest;
        // The read of a further word has to fail: "cw 3 4" passes, "cw 3" and "cw 3 4 5" do not.
        if (!(words >> move.x >> move.y) || (words >> rest) || move.x < 0 || move.x >= BOARD_SIZE ||
            move.y < 0 || move.y >= BOARD_SIZE) {
            *error = "line " + std::to_string(number) + ": a move is \"" + name + " X Y\" with X and Y 0 to 9";
            return false;
        }
        moves->push_back(move);
    }
    return true;
}

// Locks are not consulted: the board's turns ignore them, and MoveHistory::Turn tests them itself.
bool ApplyMove(Board *board, const Move &move)
{
    switch (move.kind) {
    case MOVE_CW: return board->RotateClockwise(move.x, move.y);
    case MOVE_CCW: return board->RotateCounterClockwise(move.x, move.y);
    case MOVE_SLIDE: return board->Slide(move.x, move.y);
    }
    return false;
}

bool MoveAllowed(int gameType, MoveKind kind)
{
    return kind == MOVE_SLIDE ? GameTypeSlides(gameType) : GameTypeTurns(gameType);
}

bool MovesSolve(const Board &board, const std::vector<Move> &moves)
{
    // One refused move fails the whole list, even if the board would end up solved.
    Board b = board;
    for (const Move &m : moves)
        if (!ApplyMove(&b, m))
            return false;
    return b.IsSolved();
}
