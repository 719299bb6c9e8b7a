#include "app/game.h"

// `plumbix --play CODE` opens a level straight in play; anything else on the
// command line is passed over.
int main(int argc, char **argv)
{
    return GameMain(argc, argv);
}
