// One move of the player's: a quarter turn of the tile at cell (x, y), or
// the slide of the line whose arrow is at cell (x, y). Solutions, the
// solvers, the generator's scramble and the hints all speak in these.
#pragma once

enum MoveKind { MOVE_CW, MOVE_CCW, MOVE_SLIDE };

struct Move {
    MoveKind kind;
    int x, y;
};

inline bool operator==(const Move &a, const Move &b)
{
    return a.kind == b.kind && a.x == b.x && a.y == b.y;
}
inline bool operator!=(const Move &a, const Move &b)
{
    return !(a == b);
}
