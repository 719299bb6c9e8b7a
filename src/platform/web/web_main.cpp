// The game in a web page: the same GameMain as on a desktop, started by the
// page (page.js) once the player has clicked its cover, in the run directory
// that the data package fills. Also the two questions the page asks the
// running game.
#include <emscripten.h>
#include <stdio.h>
#include <unistd.h>

#include "app/game.h"
#include "app/settings.h"
#include "app/state.h"

extern "C" void plumbix_game_ended();

int main(int, char **)
{
    if (chdir("/game") != 0) {
        printf("Failed to find the game's files\n");
        return 0;
    }
    GameMain();
    plumbix_game_ended();
    return 0;
}

extern "C" {

// The page is being hidden or closed: a tab is closed without the game
// being asked to end, so what changed since the last save (the volume, the
// skin) is written now. Only between start-up and shutdown: before the
// settings are read there is nothing of the player's to write.
EMSCRIPTEN_KEEPALIVE void plumbix_save_now()
{
    if (GameBoard)
        SaveSettings();
}

// The screen that runs (GameState), for the browser test.
EMSCRIPTEN_KEEPALIVE int plumbix_screen()
{
    return GameState;
}
}
