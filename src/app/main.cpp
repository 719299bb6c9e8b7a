#include "app/game.h"

// `plumbix --play CODE` opens a level straight in play; `--buttons` says the
// player holds the handheld's buttons or the port's pad (its launcher passes
// it); anything else on the command line is passed over.
int main(int argc, char **argv)
{
    return GameMain(argc, argv);
}
