#include "puzzle/random_par.h"

#include "puzzle/board.h"
#include "puzzle/code_board.h"
#include "puzzle/game_types.h"
#include "puzzle/hint.h"
#include "puzzle/level_random.h"
#include "puzzle/rotating_solver.h"
#include "puzzle/sliding_solver.h"
#include "puzzle/solve_time.h"

namespace {

// The scramble undone: every slide taken back, then every tile turned the
// short way round to where the solved network had it. Another solution may
// be shorter, so this is only "at most".
RandomPar ScrambleUndone(const LevelCode &code)
{
    Board solved;
    LevelRandom random(code.seed);
    random.Next();
    solved.GenerateMaze(code.side, code.side, random);
    solved.CentrePlayArea();
    Board turned = solved;
    int moves = 0;
    if (GameTypeTurns(code.gameType)) {
        turned.ScrambleRotations(random);
        for (int x = 0; x < BOARD_SIZE; x++) {
            for (int y = 0; y < BOARD_SIZE; y++) {
                const TileFacts &tile = TileOf(turned.tiles[x][y]);
                int steps = 0;
                for (int t = turned.tiles[x][y]; t != solved.tiles[x][y] && steps < 4; t = TileOf(t).clockwise)
                    steps++;
                moves += steps < tile.familySize - steps ? steps : tile.familySize - steps;
            }
        }
    }
    if (GameTypeSlides(code.gameType))
        moves += SCRAMBLE_SLIDES;
    return {moves, true};
}

// The solvers' shortest way from the level's start, within the hints'
// budgets (a panel asks for it as the level opens; it must not hold up a
// frame): exact when the search ran to its end, otherwise the shorter of
// what it found and `bound`, still "at most".
RandomPar Searched(const LevelCode &code, RandomPar bound)
{
    MadeLevel made;
    MakeLevelFromCode(code, &made);
    const Board &start = made.board;
    if (!GameTypeSlides(code.gameType)) {
        const RotatingSearch search = SolveRotations(start, 1, HINT_TURNING_NODES, true);
        if (search.complete && !search.found.empty())
            return {search.found[0].turns, false};
        return bound;
    }
    const int longest = bound.moves < HINT_SEARCH_MOVES ? bound.moves : HINT_SEARCH_MOVES;
    const SlideSearch search = GameTypeTurns(code.gameType)
                                   ? SolveSlidingRotating(start, longest, HINT_SLIDING_NODES)
                                   : SolveSliding(start, longest, HINT_SLIDING_NODES);
    if (!search.found || (int)search.moves.size() > bound.moves)
        return bound;
    return {(int)search.moves.size(), !search.shortest};
}

}  // namespace

RandomPar RandomLevelPar(const LevelCode &code)
{
    if (!ValidLevelCode(code))
        return {-1, false};
    return Searched(code, ScrambleUndone(code));
}

std::string RandomParText(const RandomPar &par)
{
    if (par.moves < 0)
        return std::string();
    return (par.atMost ? "at most " : "") + std::to_string(par.moves);
}

std::string ShareLine(const LevelCode &code, const DailyDate *daily, int moves, const RandomPar &par,
                      long long ms)
{
    if (!ValidLevelCode(code))
        return std::string();
    std::string line = "Plumbix";
    if (daily && ValidDailyDate(*daily))
        line += " daily " + DailyDateText(*daily);
    line += std::string(", ") + GameTypeName(code.gameType);
    if (moves >= 0)
        line += ", " + std::to_string(moves) + (moves == 1 ? " move" : " moves");
    if (par.moves >= 0)
        line += " (par " + RandomParText(par) + ")";
    if (moves >= 0 && ms >= 0)
        line += ", " + SpokenTimeText(ms);
    return line;
}
