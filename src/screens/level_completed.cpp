// The level-completed screen: the solved board with its water, and the words
// "Level Completed" in fourteen letter pictures (in a language, its own
// letters and places: LanguageLetters) that drop in from above, bob on a
// sine wave until the player presses a button and then fall off the
// bottom. The first press opens the next level of the set.
#include <math.h>
#include <stdio.h>

#include <algorithm>

#include "display/display.h"
#include "app/game.h"
#include "app/current_level.h"
#include "app/state.h"
#include "app/shown_words.h"
#include "assets/catalogue.h"
#include "assets/images.h"
#include "assets/sound.h"
#include "assets/text.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/input.h"
#include "puzzle/board.h"
#include "puzzle/solve_time.h"
#include "screens/board_drawing.h"
#include "screens/board_view.h"
#include "screens/screen_loop.h"
#include "screens/screens.h"
#include "screens/skin_and_volume.h"

namespace {

// The lines a panel holds: the 21st is the last the picture shows whole.
const int PANEL_LINES = 21;

int LineCount(const std::string &text)
{
    return 1 + (int)std::count(text.begin(), text.end(), '\n');
}

// The line the player shares, one part a panel line: it is too wide for
// one. Its time is cut between its units ("1 minute", "23 seconds").
std::string ShareLines(const std::string &shareLine, bool timed)
{
    std::string lines = shareLine;
    size_t at;
    while ((at = lines.find(", ")) != std::string::npos)
        lines.replace(at, 2, "\n");
    const size_t daily = lines.find(" daily ");
    if (daily != std::string::npos)
        lines[daily + 6] = '\n';
    const size_t paren = lines.rfind(" (par ");
    if (paren != std::string::npos)
        lines[paren] = '\n';
    if (timed) {
        for (size_t i = lines.rfind('\n') + 1; i + 1 < lines.size(); i++)
            if (lines[i] == ' ' && lines[i + 1] >= '0' && lines[i + 1] <= '9')
                lines[i] = '\n';
    }
    return lines;
}

// The same lines in the language in use: the share line itself travels in
// English (the web page's Share), its parts on the panel are the player's.
std::string TranslatedShareLines(const LevelFacts &level, const SolveEarned &solve)
{
    // TRANSLATORS: panel line. Over a daily puzzle's date on the level-completed panel.
    std::string lines = std::string(Tr("Plumbix daily")) + "\n" + level.number + "\n" + Tr(GameTypeName(level.gameType));
    if (solve.moves >= 0)
        // TRANSLATORS: panel line. The moves a daily puzzle was solved in.
        lines += "\n" + Printed(NTr("%d move", "%d moves", (unsigned long)solve.moves), solve.moves);
    if (level.par.moves >= 0)
        lines += "\n" + (level.par.atMost
                             // TRANSLATORS: panel line. A daily's par known only not to be more, under its moves.
                             ? Printed(Tr("(par at most %d)"), level.par.moves)
                             // TRANSLATORS: panel line. A daily's par, under the moves it was solved in.
                             : Printed(Tr("(par %d)"), level.par.moves));
    if (solve.moves >= 0 && solve.ms >= 0)
        lines += "\n" + SpokenTimeText(solve.ms, ShownWords(), "\n");
    return lines;
}

}  // namespace

std::string LevelCompletedPanel(const LevelFacts &level, const SolveEarned &solve)
{
    if (!LevelTypeOf(level.levelType))
        return std::string();
    char text[512];
    snprintf(text, sizeof text, "%s\n%s\n\n%s\n%s\n\n%s\n%s\n%s\n%s", Tr("Game Type:"),
             Tr(GameTypeName(level.gameType)), Tr("Level Type:"), Tr(level.levelTypeName.c_str()), Tr("Level Number:"),
             level.number.c_str(), level.codeLine.c_str(),
             // TRANSLATORS: panel line. Under the level's number once it is solved.
             Tr("Level Completed"));
    std::string panel = text;
    if (solve.moves < 0)
        return panel;
    // TRANSLATORS: panel line. The count beat the player's record.
    const std::string newBest = solve.newBest ? std::string("\n\n") + Tr("New best") : "";
    if (level.daily && !solve.shareLine.empty()) {
        panel += "\n\n" + (LanguageInUse().empty() ? ShareLines(solve.shareLine, solve.ms >= 0)
                                                   : TranslatedShareLines(level, solve));
        if (solve.record >= 0)
            panel += "\n" + Printed(Tr("Best: %d"), solve.record);
        // The daily streak on the lines left, the longest where there is
        // room (the blank line before "New best" goes first).
        if (solve.streak.current > 0) {
            const unsigned long current = (unsigned long)solve.streak.current;
            const unsigned long longest = (unsigned long)solve.streak.longest;
            // TRANSLATORS: panel line. The days in a row a daily puzzle was solved, up to today.
            const std::string currentLine = "\n" + Printed(NTr("Streak: %d day", "Streak: %d days", current),
                                                          solve.streak.current);
            // TRANSLATORS: panel line. The longest such run of days ever.
            const std::string longestLine = "\n" + Printed(NTr("Longest: %d day", "Longest: %d days", longest),
                                                          solve.streak.longest);
            std::string shownBest = newBest;
            if (LineCount(panel + currentLine + longestLine + shownBest) > PANEL_LINES && solve.newBest)
                shownBest = std::string("\n") + Tr("New best");
            panel += currentLine;
            if (LineCount(panel + longestLine + shownBest) <= PANEL_LINES)
                panel += longestLine;
            return panel + shownBest;
        }
    } else {
        // TRANSLATORS: panel line. The moves the level was solved in.
        panel += "\n\n" + Printed(Tr("Moves: %d"), solve.moves);
        if (solve.ms >= 0)
            // TRANSLATORS: panel line. The time the level was solved in; %s is a clock ("1:23").
            panel += "\n" + Printed(Tr("Time: %s"), ClockTimeText(solve.ms).c_str());
        if (solve.hints > 0)
            // TRANSLATORS: panel line. The hints taken on the level.
            panel += "\n" + Printed(Tr("Hints: %d"), solve.hints);
        if (solve.record >= 0)
            panel += "\n" + Printed(Tr("Best: %d"), solve.record);
        if (level.par.moves >= 0 && !level.parText.empty())
            panel += "\n" + (level.par.atMost ? Printed(Tr("Par: at most %d"), level.par.moves)
                                              : Printed(Tr("Par: %d"), level.par.moves));
    }
    return panel + newBest;
}

namespace {

// The letters rest at row 100 and start 20 pixels above the picture; after
// the press they fall 5 pixels a frame until they have left it.
const int LETTERS_START = -20;
const int LETTERS_REST = 100;
const int LETTERS_GONE = 260;
const int LETTERS_STEP = 5;
const int SHORT_LETTER_DROP = 10;
const Uint32 FRAME_DELAY_MS = 65;
// A press this soon after the level was solved is the end of the solving
// click or key (a double click, a key bouncing), not an answer to the
// screen: it is not taken.
const Uint32 DEAF_MS = 500;

// The wave counter of the first letter and of the others wrap at these.
const int FIRST_PHASE_LIMIT = 5026;
const int PHASE_LIMIT = 2513;

struct Letter {
    SDL_Surface **picture;  // the picture global, which a skin switch replaces
    int x;
    bool tall;
};

const Letter LETTERS[] = {
    {&ImgL1, 4, true},    {&ImgE, 22, false},  {&ImgV, 38, false},  {&ImgE, 54, false},
    {&ImgL2, 70, true},   {&ImgC, 88, true},   {&ImgO, 109, false}, {&ImgM, 127, false},
    {&ImgP, 151, false},  {&ImgL2, 169, true}, {&ImgE, 178, false}, {&ImgT, 194, true},
    {&ImgE, 205, false},  {&ImgD, 221, true},
};
const int LETTER_COUNT = sizeof LETTERS / sizeof LETTERS[0];

// Row of one rippling letter: 100 + 5 sin p, truncated toward zero.
int RippleRow(int phase)
{
    double p = phase;
    return (int)((10.0 * p * sin(p)) * (1.0 / (2.0 * p)) + 100.0);
}

// Draws the letters and carries the wave counter on. The counter steps
// once for each of the fourteen English letters' places every frame, in a
// language too: a language's letter bobs as the English letter at its
// place does (a title of more letters steps once more for each).
void DrawLetters(SDL_Surface *frame, int *phase, int position, bool acknowledged)
{
    const std::vector<TitleLetter> &language = LanguageLetters();
    const int count = language.empty() ? LETTER_COUNT : (int)language.size();
    int p = *phase;
    for (int i = 0; i < std::max(count, LETTER_COUNT); i++) {
        p++;
        if (p > (i == 0 ? FIRST_PHASE_LIMIT : PHASE_LIMIT))
            p = 1;
        if (i >= count)
            continue;
        int row = position;
        if (position == LETTERS_REST && !acknowledged)
            row = RippleRow(p);
        const bool tall = language.empty() ? LETTERS[i].tall : language[i].tall;
        if (!tall)
            row += SHORT_LETTER_DROP;
        if (language.empty())
            DrawPicture(frame, *LETTERS[i].picture, LETTERS[i].x, row);
        else
            DrawPicture(frame, language[i].picture, language[i].x, row);
    }
    *phase = p;
}

}  // namespace

void LevelCompletedScreen()
{
    const Uint32 opened = Ticks();
    PlaySound(SOUND_WINNER);
    // The record is decided here, in the running game, for the panel; the
    // saves wait for the storage (on a handheld's card, for many frames) and
    // so follow the first frame: the letters start at once.
    EarnSolve();
    const std::string panelText = LevelCompletedPanel(CurrentLevel(), LatestSolve());
    bool kept = false;
    auto keep = [&kept]() {
        if (!kept) {
            kept = true;
            KeepSolve();
        }
    };
    bool acknowledged = false;
    int phase = 0;
    int position = LETTERS_START;
    // The saves come before the press changes the running game: they write
    // what the press is about to open.
    auto acknowledge = [&acknowledged, &keep]() {
        if (!acknowledged) {
            keep();
            acknowledged = true;
            TakeSolve();
        }
    };

    // No fade here: the letters move from the first frame on, one step
    // every frame.
    ScreenLoop loop(STATE_LEVEL_DONE, NO_MUSIC);
    loop.parts = BoardAndPanelParts();
    loop.fadeIn = false;
    loop.handle = [&acknowledge, opened](const Input &input) {
        if (IsQuit(input)) {
            // Closing the window before the press still keeps what the
            // press would have opened.
            acknowledge();
            GameState = STATE_QUIT;
        } else if (HandleSkinAndVolume(input)) {
            // L, R and the volume buttons never count as the player's answer.
        } else if (AnyPress(input) && Ticks() - opened >= DEAF_MS) {
            acknowledge();
        }
    };
    // Each frame stays 65 ms, counted from its composing: the wait for its
    // turn at 60 frames a second (PresentFrame) is part of those 65 ms, not
    // added to them.
    Uint32 composedAt = 0;
    // The solved board stands still here: its water is flooded once.
    GameBoard->Flow();
    loop.draw = [&](SDL_Surface *frame) {
        composedAt = Ticks();
        DrawPicture(frame, ImgBack, 0, 0);
        ShowPanelText(panelText.c_str());
        DrawText(frame, SmallFont, panelText.c_str(), (int)panelText.size(), PANEL_X * Scale, PANEL_Y * Scale, 0,
                 TextColor);
        DrawTiles(frame, *GameBoard);
        DrawWater(frame, *GameBoard);
        DrawLetters(frame, &phase, position, acknowledged);
    };
    loop.afterFrame = [&]() {
        keep();
        const Uint32 spent = Ticks() - composedAt;
        if (spent < FRAME_DELAY_MS)
            Delay(FRAME_DELAY_MS - spent);
        if (position != LETTERS_REST || acknowledged) {
            position += LETTERS_STEP;
            if (position >= LETTERS_GONE)
                GameState = STATE_LEVEL_SELECT;
        }
        return FRAME_REDRAW;
    };
    loop.Run();
    // A screen that ended in its first frame (the window closed) saves now.
    keep();
}
