// The play screen: a cursor over the 10x10 grid, turns and slides by game
// type, the move counter and the text panel. Every frame recomputes the water
// and asks whether the level is solved; a solved level goes on to the
// level-completed screen once its frame has been shown.
#include <stdio.h>

#include "display/display.h"
#include "app/game.h"
#include "app/state.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "platform/buttons.h"
#include "puzzle/board.h"
#include "screens/board_view.h"
#include "screens/level_progress.h"
#include "screens/screen_loop.h"
#include "screens/screens.h"

std::string PlayPanel(int gameType, int levelType, int levelNumber, int moves, int hints)
{
    // The last lines of the panel: how to move the cursor and how to act,
    // in the words of the player's controls.
    static const char *const selectWith[] = {"Joystick", "Arrow Keys", "Mouse"};
    static const char *const press[] = {"Press Button", "Space, Z or X", "Click"};
    if (hints < HINTS_HANDHELD || hints > HINTS_MOUSE)
        hints = HINTS_HANDHELD;
    if (!LevelTypeOf(levelType))
        return std::string();
    const GameTypeFacts *game = GameTypeOf(gameType);
    char text[512];
    snprintf(text, sizeof text,
             "Game Type:\n%s\n\nLevel Type:\n%s\n\nLevel Number:\n%d\n\n%s\n%d\n\n\n\n\n\n"
             "Select with:\n%s\n\n%s\n%s",
             GameTypeName(gameType), LevelTypeName(levelType), levelNumber,
             game ? game->counterLabel : "", moves, selectWith[hints],
             game ? game->actionLabel : "", press[hints]);
    return text;
}

namespace {

// The cell under the player's cursor. It reaches every cell of the grid,
// the arrow cells around the play area included, and each coordinate wraps
// around on its own.
struct Cursor {
    int x = 0;
    int y = 0;

    // On the water source; a board without one starts at the top-left cell,
    // so the cursor never leaves the grid.
    explicit Cursor(const Board &board)
    {
        if (board.sourceX >= 0 && board.sourceX < BOARD_SIZE)
            x = board.sourceX;
        if (board.sourceY >= 0 && board.sourceY < BOARD_SIZE)
            y = board.sourceY;
    }
    void Up() { y = (y + BOARD_SIZE - 1) % BOARD_SIZE; }
    void Down() { y = (y + 1) % BOARD_SIZE; }
    void Left() { x = (x + BOARD_SIZE - 1) % BOARD_SIZE; }
    void Right() { x = (x + 1) % BOARD_SIZE; }
};

void MoveMade(int *moves)
{
    PlaySound(SOUND_ROTATE);
    (*moves)++;
}

// A press of an action button: the turn of the tile under the cursor (in the
// turning games), then the slide of the line whose arrow is under it (in the
// sliding games). Arrow cells are empty, so one press makes one move at most.
void Action(const Cursor &cursor, bool clockwise, int *moves)
{
    Board &board = *GameBoard;
    if (GameTypeTurns(GameType)) {
        bool turned = clockwise ? board.RotateClockwise(cursor.x, cursor.y)
                                : board.RotateCounterClockwise(cursor.x, cursor.y);
        if (turned)
            MoveMade(moves);
    }
    if (GameTypeSlides(GameType)) {
        if (board.Slide(cursor.x, cursor.y))
            MoveMade(moves);
    }
}

// A click on a cell of the grid puts the cursor there and acts as A (left
// button, counter-clockwise) or B (right button, clockwise) would; on a
// slide arrow both push. Clicks beside the grid do nothing.
void HandleClick(const Input &input, Cursor *cursor, int *moves)
{
    if (!PointerIn(input, 0, 0, GRID_PIXELS, GRID_PIXELS))
        return;
    if (!Clicked(input, MOUSE_LEFT) && !Clicked(input, MOUSE_RIGHT))
        return;
    cursor->x = input.x / CELL_PIXELS;
    cursor->y = input.y / CELL_PIXELS;
    Action(*cursor, Clicked(input, MOUSE_RIGHT), moves);
}

// Returns true when the input switched the skin.
bool HandleInput(const Input &input, Cursor *cursor, int *moves, bool *quit)
{
    if (IsQuit(input)) {
        GameState = STATE_QUIT;
        *quit = true;
    } else if (input.kind == INPUT_CLICK) {
        HandleClick(input, cursor, moves);
    } else if (Pressed(input, BUTTON_UP)) {
        cursor->Up();
    } else if (Pressed(input, BUTTON_DOWN)) {
        cursor->Down();
    } else if (Pressed(input, BUTTON_LEFT)) {
        cursor->Left();
    } else if (Pressed(input, BUTTON_RIGHT)) {
        cursor->Right();
    } else if (Pressed(input, BUTTON_A) || Pressed(input, BUTTON_X)) {
        Action(*cursor, false, moves);
    } else if (Pressed(input, BUTTON_B) || Pressed(input, BUTTON_Y)) {
        Action(*cursor, true, moves);
    } else if (IsBackPress(input)) {
        GameState = STATE_LEVEL_SELECT;
    } else if (HandleSkinAndVolume(input)) {
        return true;
    }
    return false;
}

}  // namespace

void PlayScreen()
{
    Board &board = *GameBoard;
    Cursor cursor(board);
    PanelBackground panel;
    int moves = 0;
    bool quit = false;  // the window was closed in this frame
    ScreenLoop loop(STATE_GAME, MUSIC_GAME);
    loop.handle = [&](const Input &input) {
        if (HandleInput(input, &cursor, &moves, &quit))
            panel.Forget();
    };
    loop.update = [&]() {
        // Solved wins over whatever else the frame's inputs asked for; the
        // solved board is still shown once. All of a frame's inputs come
        // first, so the test sees the board after its last move. A window
        // closed in the solving frame keeps what the level-completed
        // screen's press would have opened, and closes.
        if (board.IsSolved()) {
            if (quit)
                RecordSolvedLevel();
            GameState = quit ? STATE_QUIT : STATE_LEVEL_DONE;
        }
    };
    loop.draw = [&](SDL_Surface *frame) {
        // The background and the panel text (which no tile ever covers),
        // the dry tiles, then the water.
        panel.Draw(frame, PlayPanel(GameType, LevelType, LevelNumber, moves, HintsFor(LastInputDevice())));
        board.DrawTiles(frame);
        board.FlowFromSource(frame);
        if (GameTypeSlides(GameType))
            board.DrawArrows(frame, cursor.x, cursor.y);
        DrawPicture(frame, ImgCursor, cursor.x * CELL_PIXELS, cursor.y * CELL_PIXELS);
    };
    loop.Run();
    FadeOutMusic();
}
