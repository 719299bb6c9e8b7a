// The play screen: a cursor over the 10x10 grid, turns and slides by game
// type, the move counter and the text panel. Every composed frame floods the
// board once, in the solved test, and draws the water that left; a solved level goes on to the
// level-completed screen once its frame has been shown. The line of moves is
// kept for undo, redo and restart, and tiles can be locked; both are
// forgotten when the level is left. A hint (puzzle/hint.h) makes one move of
// the line like the player's own and marks it for a moment.
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "display/display.h"
#include "app/game.h"
#include "app/current_level.h"
#include "app/state.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "assets/text.h"
#include "platform/buttons.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "puzzle/board.h"
#include "puzzle/hint.h"
#include "puzzle/move_history.h"
#include "screens/board_drawing.h"
#include "screens/board_view.h"
#include "assets/panel_words.h"
#include "screens/screen_loop.h"
#include "screens/screens.h"
#include "screens/skin_and_volume.h"

// The panel's clickable words from PLAY_WORDS_LINE on: undo and redo side
// by side, then restart and hint, then back, and a free line before the
// control hints, where a hint's answer shows for a moment.
// TRANSLATORS: panel line. Clicked to take the last move back; "Redo" follows on its line.
#define UNDO_WORD N_("Undo")
// TRANSLATORS: panel line. Clicked to start the level again; "Hint" follows on its line.
#define RESTART_WORD N_("Restart")
#define WORD_GAP "    "
// TRANSLATORS: panel line. Clicked to make a move taken back again, right of "Undo".
#define REDO_WORD N_("Redo")
// TRANSLATORS: panel line. Clicked for a hint, right of "Restart".
#define HINT_WORD N_("Hint")
// TRANSLATORS: panel line. Clicked to leave the level for the selector.
#define BACK_WORD N_("Back")
const int PLAY_WORDS_LINE = 12;
enum { WORD_UNDO, WORD_REDO, WORD_RESTART, WORD_HINT, WORD_BACK, WORD_COUNT };

// TRANSLATORS: hint answer. A hint found no move: a locked tile stands in its way.
const char *const HINT_LOCKED_TEXT = N_("a lock is in the way");
// TRANSLATORS: hint answer. A hint found no move at all.
const char *const NO_HINT_TEXT = N_("No hint");

namespace {

// The width of a line as the panel draws it, in the picture's pixels
// (scaled); 0 without a font.
int LineWidth(const std::string &text)
{
    int w = 0, h = 0;
    if (!SmallFont || !SizeTextLine(SmallFont, text, &w, &h))
        return 0;
    return w;
}

// The clickable words' lines: "Undo    Redo", "Restart    Hint", "Back".
std::string PlayWords()
{
    return std::string(Tr(UNDO_WORD)) + WORD_GAP + Tr(REDO_WORD) + "\n" + Tr(RESTART_WORD) + WORD_GAP + Tr(HINT_WORD) +
           "\n" + Tr(BACK_WORD) + "\n";
}

}  // namespace

// Right under the count, the level's record and par, where it has them: what
// the count is measured against while playing. A par that is only a bound
// beside a record is written short ("Best: 12 Par: at most 19" is wider than
// the panel): "Best: 12 Par<=19", and with numbers too long for that,
// "Best: 120 <=140".
static std::string RecordAndPar(const LevelFacts &level)
{
    std::string marks;
    if (level.record >= 0)
        // TRANSLATORS: panel line. The player's fewest moves on this level.
        marks = Printed(Tr("Best: %d"), level.record);
    if (level.par.moves < 0)
        return marks;
    if (marks.empty())
        return level.par.atMost ? Printed(Tr("Par: at most %d"), level.par.moves)
                                : Printed(Tr("Par: %d"), level.par.moves);
    if (!level.par.atMost)
        // TRANSLATORS: panel line. Both the player's fewest moves and the level's par, on one line.
        return Printed(Tr("Best: %d Par: %d"), level.record, level.par.moves);
    // TRANSLATORS: panel line. The fewest moves and a par known only not to be more ("<=": at most).
    const std::string both = Printed(Tr("Best: %d Par<=%d"), level.record, level.par.moves);
    if (LineWidth(both) > (320 - PANEL_X) * Scale)
        // TRANSLATORS: panel line. As "Best: %d Par<=%d" where the numbers leave no room for "Par".
        return Printed(Tr("Best: %d <=%d"), level.record, level.par.moves);
    return both;
}

std::string PlayPanel(const LevelFacts &level, int moves, int hints, const std::string &time)
{
    // The last lines of the panel: how to move the cursor and how to act,
    // in the words of the player's controls.
    const DeviceHints &words = HintsText(hints);
    if (!LevelTypeOf(level.levelType))
        return std::string();
    const GameTypeFacts *game = GameTypeOf(level.gameType);
    const std::string marks = RecordAndPar(level);
    // With a pointer, the free lines under those hold the words a click
    // takes back, makes again, starts over or leaves the level with.
    const std::string freeLines = words.pointer ? "\n" + PlayWords() : "\n\n\n\n";
    // A random level's code takes the line under its number; the running
    // time the free line before the control hints.
    // TRANSLATORS: panel line. The time the level has been played; %s is a clock ("1:23").
    const std::string timeLine = time.empty() ? std::string() : Printed(Tr("Time: %s"), time.c_str());
    char text[1024];
    snprintf(text, sizeof text, "%s\n%s\n\n%s\n%s\n\n%s\n%s\n%s\n%s\n%d\n%s%s%s\n%s\n%s\n\n%s\n%s",
             Tr("Game Type:"), Tr(GameTypeName(level.gameType)), Tr("Level Type:"), Tr(level.levelTypeName.c_str()),
             Tr("Level Number:"), level.number.c_str(), level.codeLine.c_str(), game ? Tr(game->counterLabel) : "",
             moves, marks.c_str(), freeLines.c_str(), timeLine.c_str(),
             // TRANSLATORS: panel line. Over the line that names what moves the cursor.
             Tr("Select with:"), Tr(words.playMove), game ? Tr(game->actionLabel) : "", Tr(words.playAct));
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

// How long a hint's mark stays on the tile or arrow it moved, and its
// answer on the panel when it moved nothing.
const Uint32 HINT_MARK_MS = 700;
const Uint32 HINT_MESSAGE_MS = 1500;

// Everything play does to the board goes through the line of moves, so that
// the count is always the length of the line that led to the board.
struct Play {
    Board &board = *GameBoard;
    Cursor cursor{*GameBoard};
    MoveHistory history;
    HintGuide guide;
    int hintsUsed = 0;
    // The latest hint's mark (a cell) or its answer (a panel line), until
    // the time each goes; `shown` keeps one more frame to take them away.
    int markX = -1, markY = -1;
    Uint32 markUntil = 0;
    const char *message = "";
    Uint32 messageUntil = 0;
    bool shown = false;
    // Where the pointer was last seen, while it is what the player used
    // last before a key: C then locks the tile under it, not the cursor's.
    bool pointerLast = false;
    int pointerX = -1, pointerY = -1;

    void Follow(const Input &input)
    {
        if (input.kind == INPUT_POINTER_MOVE || input.kind == INPUT_CLICK || input.kind == INPUT_WHEEL) {
            pointerLast = true;
            pointerX = input.x;
            pointerY = input.y;
        } else if ((input.kind == INPUT_PRESS || input.kind == INPUT_OTHER_KEY) && !IsLock(input)) {
            pointerLast = false;
        }
    }
};

// A move, an undo, a redo or a restart that changed the board is heard.
void Heard(bool changed)
{
    if (changed)
        PlaySound(SOUND_ROTATE);
}

// A press of an action button: the turn of the tile under the cursor (in the
// turning games), then the slide of the line whose arrow is under it (in the
// sliding games). Arrow cells are empty, so one press makes one move at most.
// A locked tile does not turn: no sound, no count.
void Action(Play &play, bool clockwise)
{
    if (GameTypeTurns(GameType))
        Heard(play.history.Turn(play.board, play.cursor.x, play.cursor.y, clockwise));
    if (GameTypeSlides(GameType))
        Heard(play.history.Slide(play.board, play.cursor.x, play.cursor.y));
}

// One move toward the solution, made as the player's own moves are (a step
// of the line, a move in the count, the rotate sound), its tile or arrow
// marked for a moment; or, when it moves nothing, why on the panel.
void GiveHint(Play &play)
{
    const Hint hint = play.guide.Next(play.board, play.history.Line());
    bool moved = false;
    if (hint.kind == HINT_MOVE) {
        const Move &m = hint.move;
        moved = m.kind == MOVE_SLIDE ? play.history.Slide(play.board, m.x, m.y)
                                     : play.history.Turn(play.board, m.x, m.y, m.kind == MOVE_CW);
    }
    if (moved) {
        play.hintsUsed++;
        Heard(true);
        play.markX = hint.move.x;
        play.markY = hint.move.y;
        play.markUntil = Ticks() + HINT_MARK_MS;
        play.message = "";
    } else {
        play.message = Tr(hint.kind == HINT_LOCKED ? HINT_LOCKED_TEXT : NO_HINT_TEXT);
        play.messageUntil = Ticks() + HINT_MESSAGE_MS;
    }
    play.shown = true;
}

// The hint's mark and answer go when their time is up (each frame is
// composed afresh while they show).
void ForgetOldHint(Play &play)
{
    const Uint32 now = Ticks();
    if (play.markX >= 0 && (Sint32)(now - play.markUntil) >= 0)
        play.markX = play.markY = -1;
    if (*play.message && (Sint32)(now - play.messageUntil) >= 0)
        play.message = "";
}

// A hint's answer on its line, ending at the picture's right edge.
void DrawHintAnswer(SDL_Surface *frame, const char *text)
{
    if (!*text || !SmallFont)
        return;
    int w = 0, h = 0;
    SizeTextLine(SmallFont, text, &w, &h);
    const int x = std::max(GRID_PIXELS * Scale, 320 * Scale - w);
    const int y = PANEL_Y * Scale + HINT_ANSWER_LINE * TTF_FontLineSkip(SmallFont);
    DrawText(frame, SmallFont, text, (int)strlen(text), x, y, 0, TextColor);
}

// The panel's words with a hint's answer on its line, as the frame shows them.
std::string WithHintAnswer(const std::string &panel, const char *answer)
{
    if (!*answer)
        return panel;
    std::vector<std::string> lines = TextLines(panel.c_str(), (int)panel.size());
    if ((int)lines.size() <= HINT_ANSWER_LINE)
        lines.resize(HINT_ANSWER_LINE + 1);
    lines[HINT_ANSWER_LINE] = answer;
    std::string text;
    for (size_t i = 0; i < lines.size(); i++)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

// Locks are for the tiles that turn; they are no move and make no sound.
// The tile is the pointer's when the pointer was used last and is over the
// grid, else the cursor's.
void Lock(Play &play)
{
    if (!GameTypeTurns(GameType))
        return;
    if (play.pointerLast && play.pointerX >= 0 && play.pointerX < GRID_PIXELS && play.pointerY >= 0 &&
        play.pointerY < GRID_PIXELS)
        play.board.ToggleLock(play.pointerX / CELL_PIXELS, play.pointerY / CELL_PIXELS);
    else
        play.board.ToggleLock(play.cursor.x, play.cursor.y);
}

// The panel word under a click, or -1: the words show, and take clicks,
// only while the mouse is in use.
int WordAt(const Input &input)
{
    if (!SmallFont || !HintsText(HintsFor(LastInputDevice())).pointer || input.x < PANEL_X)
        return -1;
    const int skip = TTF_FontLineSkip(SmallFont);
    if (skip <= 0 || input.y < PANEL_Y)
        return -1;
    const int line = (input.y - PANEL_Y) * Scale / skip - PLAY_WORDS_LINE;
    if (line == 0 || line == 1) {
        // Redo starts after Undo and half the gap, Hint after Restart.
        const char *first = Tr(line == 0 ? UNDO_WORD : RESTART_WORD);
        int width = 0, gap = 0, h = 0;
        SizeTextLine(SmallFont, first, &width, &h);
        SizeTextLine(SmallFont, WORD_GAP, &gap, &h);
        const bool left = (input.x - PANEL_X) * Scale < width + gap / 2;
        if (line == 0)
            return left ? WORD_UNDO : WORD_REDO;
        return left ? WORD_RESTART : WORD_HINT;
    }
    return line == 2 ? WORD_BACK : -1;
}

void Word(Play &play, int word)
{
    switch (word) {
    case WORD_UNDO: Heard(play.history.Undo(play.board)); break;
    case WORD_REDO: Heard(play.history.Redo(play.board)); break;
    case WORD_RESTART: Heard(play.history.Restart(play.board)); break;
    case WORD_HINT: GiveHint(play); break;
    case WORD_BACK: GameState = STATE_LEVEL_SELECT; break;
    }
}

// A click on a cell of the grid puts the cursor there and acts as A (left
// button, counter-clockwise) or B (right button, clockwise) would; on a
// slide arrow both push; the middle button locks or unlocks the tile under
// the pointer. A
// left click on a word of the panel does what it says. Other clicks beside
// the grid do nothing.
void HandleClick(Play &play, const Input &input)
{
    if (Clicked(input, MOUSE_LEFT) && WordAt(input) >= 0) {
        Word(play, WordAt(input));
        return;
    }
    if (!PointerIn(input, 0, 0, GRID_PIXELS, GRID_PIXELS))
        return;
    if (Clicked(input, MOUSE_MIDDLE)) {
        // The tile under the pointer; the cursor stays where the keys left it.
        if (GameTypeTurns(GameType))
            play.board.ToggleLock(input.x / CELL_PIXELS, input.y / CELL_PIXELS);
        return;
    }
    if (!Clicked(input, MOUSE_LEFT) && !Clicked(input, MOUSE_RIGHT))
        return;
    play.cursor.x = input.x / CELL_PIXELS;
    play.cursor.y = input.y / CELL_PIXELS;
    Action(play, Clicked(input, MOUSE_RIGHT));
}

// Returns true when the input switched the skin.
bool HandleInput(Play &play, const Input &input, bool *quit)
{
    Cursor *cursor = &play.cursor;
    play.Follow(input);
    if (IsQuit(input)) {
        GameState = STATE_QUIT;
        *quit = true;
    } else if (input.kind == INPUT_CLICK) {
        HandleClick(play, input);
    } else if (Pressed(input, BUTTON_UP)) {
        cursor->Up();
    } else if (Pressed(input, BUTTON_DOWN)) {
        cursor->Down();
    } else if (Pressed(input, BUTTON_LEFT)) {
        cursor->Left();
    } else if (Pressed(input, BUTTON_RIGHT)) {
        cursor->Right();
    } else if (Pressed(input, BUTTON_A) || Pressed(input, BUTTON_X)) {
        Action(play, false);
    } else if (Pressed(input, BUTTON_B) || Pressed(input, BUTTON_Y)) {
        Action(play, true);
    } else if (IsUndo(input)) {
        Word(play, WORD_UNDO);
    } else if (IsRedo(input)) {
        Word(play, WORD_REDO);
    } else if (IsRestart(input)) {
        Word(play, WORD_RESTART);
    } else if (IsHint(input)) {
        Word(play, WORD_HINT);
    } else if (IsLock(input)) {
        Lock(play);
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
    board.ForgetLocks();
    NoteSolved(-1, 0);  // no count until this level is solved
    Play play;
    play.history.Begin(board);
    // The known way for the hints: a random level's scramble taken back, a
    // level from files its shipped solution (none for a custom level the
    // player wrote; the guide forgets one that no longer solves the level).
    play.guide.Begin(board, GameType, CurrentKnownWay());
    // The level's facts as play found it (they change only as a solve is
    // decided, after play).
    const LevelFacts level = CurrentLevel();
    PanelBackground panel;
    bool quit = false;  // the window was closed in this frame
    bool solved = false;
    // The running time as the panel shows it now ("" without the timer).
    std::string timeShown;
    // The panel's words are composed again only when what they say changes:
    // the count, the device whose words they use or the time.
    struct PanelKey {
        int moves, hints;
        std::string time;
        bool operator==(const PanelKey &o) const { return moves == o.moves && hints == o.hints && time == o.time; }
    };
    PanelKey composedFor = {-1, -1, std::string()};
    std::string text;
    ScreenLoop loop(STATE_GAME, MUSIC_GAME);
    loop.parts = BoardAndPanelParts();
    loop.offersHelp = true;
    // The time in play stands still while the help pages show.
    loop.helpShown = [](bool shown) { HoldSolveTime(shown); };
    loop.handle = [&](const Input &input) {
        if (HandleInput(play, input, &quit))
            panel.Forget();
    };
    loop.update = [&]() {
        // The level's time in play runs from its first frame.
        if (SolveTimeMs() < 0)
            StartSolveTime();
        // Solved wins over whatever else the frame's inputs asked for; the
        // solved board is still shown once. All of a frame's inputs come
        // first, so the test sees the board after its last move. A window
        // closed in the solving frame keeps what the level-completed
        // screen's press would have opened, and closes.
        if (board.IsSolved()) {
            // What the solve earns is decided (and written) once the
            // level-completed screen has sounded the victory; a window
            // closed now still keeps it.
            solved = true;
            NoteSolved(play.history.Moves(), play.hintsUsed, SolveTimeMs());
            if (quit) {
                EarnSolve();
                KeepSolve();
                TakeSolve();
            }
            GameState = quit ? STATE_QUIT : STATE_LEVEL_DONE;
        }
    };
    loop.draw = [&](SDL_Surface *frame) {
        // The background and the panel text (which no tile ever covers),
        // the dry tiles, then the water the solved test has just flooded.
        // A hint's answer takes the running time's line for a moment.
        ForgetOldHint(play);
        timeShown = RunningTimeText();
        const PanelKey key = {play.history.Moves(), HintsFor(LastInputDevice()),
                              *play.message ? std::string() : timeShown};
        if (!(key == composedFor) || text.empty()) {
            text = PlayPanel(level, key.moves, key.hints, key.time);
            composedFor = key;
        }
        panel.Draw(frame, text);
        ShowPanelText(WithHintAnswer(text, play.message).c_str());
        DrawHintAnswer(frame, play.message);
        DrawTiles(frame, board);
        DrawWater(frame, board);
        DrawLocks(frame, board);
        if (GameTypeSlides(GameType))
            DrawArrows(frame, board, play.cursor.x, play.cursor.y);
        DrawPicture(frame, ImgCursor, play.cursor.x * CELL_PIXELS, play.cursor.y * CELL_PIXELS);
        if (play.markX >= 0)
            DrawHintMark(frame, play.markX, play.markY);
    };
    loop.afterFrame = [&]() {
        // While a hint's mark or answer shows, and once more as they go.
        if (play.shown) {
            play.shown = play.markX >= 0 || *play.message;
            return FRAME_REDRAW;
        }
        // The running time changes the picture once a second, and only then.
        if (RunningTimeText() != timeShown)
            return FRAME_REDRAW;
        return FRAME_STILL;
    };
    loop.Run();
    // A level left unsolved: its time is over, its hints still count.
    if (!solved)
        LeaveUnsolved(play.hintsUsed);
    // Locks belong to this visit of the level only.
    board.ForgetLocks();
    FadeOutMusic();
}
