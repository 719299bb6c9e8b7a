#include "app/game.h"

// The game takes no command-line arguments.
int main(int, char **)
{
    return GameMain();
}
