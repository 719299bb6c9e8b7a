// Random levels: the maze, its centring and the two scrambles, all driven by
// the LevelRandom handed in so that a seed always makes the same level.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "puzzle/game_types.h"
#include "puzzle/board.h"
#include "puzzle/code_board.h"
#include "puzzle/level_code.h"
#include "puzzle/level_random.h"
#include "harness/board_fixtures.h"

using fixtures::SameBoard;
using fixtures::TileMap;

namespace {

// Seeds tried for each size in the solved-tree test: eight sizes make 16000 mazes. The slower or
// narrower tests set their own smaller counts.
const int kSeeds = 2000;

// The value a LevelRandom gives after `calls` calls from `seed`: comparing it with
// the next value after an operation tells how many numbers it used.
int RandAfter(unsigned seed, int calls)
{
    LevelRandom random(seed);
    for (int i = 0; i < calls; i++)
        random.Next();
    // With no calls before it this is the seed's first number, which is how a test shows that
    // nothing was drawn.
    return random.Next();
}

int OpeningCount(const Board &b, int t)
{
    // The tile number is used as an index unchecked, so it must be one of the catalogue's. Each
    // opening is 0 or 1, so their sum is the count.
    const TileType &o = b.tileTypes[t];
    return o.up + o.left + o.down + o.right;
}

// Pairs of neighbouring cells joined by both tubes.
int JointCount(const Board &b)
{
    int joints = 0;
    for (int x = 0; x < BOARD_SIZE; x++) {
        for (int y = 0; y < BOARD_SIZE; y++) {
            const TileType &o = b.tileTypes[b.tiles[x][y]];
            // Looking only right and down meets each pair of neighbours once. The border test
            // comes first so that the cell beyond the grid is never read.
            if (x + 1 < BOARD_SIZE && o.right && b.tileTypes[b.tiles[x + 1][y]].left)
                joints++;
            if (y + 1 < BOARD_SIZE && o.down && b.tileTypes[b.tiles[x][y + 1]].up)
                joints++;
        }
    }
    return joints;
}

// Checks a freshly generated (not yet scrambled) network of s x s tiles
// whose top-left tile is at (left, left).
void ExpectSolvedNetwork(Board &b, int s, int left, unsigned seed)
{
    // A failed ASSERT leaves only this function, so callers must ask HasFatalFailure() before
    // going on to the next seed.
    SCOPED_TRACE(testing::Message() << "size " << s << " seed " << seed);
    ASSERT_EQ(b.minX, left);
    ASSERT_EQ(b.minY, left);
    ASSERT_EQ(b.maxX, left + s - 1);
    ASSERT_EQ(b.maxY, left + s - 1);
    int sources = 0;
    for (int x = 0; x < BOARD_SIZE; x++) {
        for (int y = 0; y < BOARD_SIZE; y++) {
            const int t = b.tiles[x][y];
            const bool inside = x >= left && x < left + s && y >= left && y < left + s;
            // Tiles left over from an earlier level or from before centring would show up here.
            if (!inside) {
                ASSERT_EQ(t, 0) << x << "," << y;
                continue;
            }
            // Each source tile must lie at the recorded source position, and the count below makes
            // sure there is one.
            if (IsSourceTile(t)) {
                sources++;
                ASSERT_EQ(x, b.sourceX);
                ASSERT_EQ(y, b.sourceY);
                ASSERT_GE(OpeningCount(b, t), 2) << "the source is a dead end";
            } else {
                // Besides the source only the plain tiles 11 to 25 may appear; an empty cell, 0,
                // inside the area fails here.
                ASSERT_GE(t, 11) << x << "," << y;
                ASSERT_LE(t, 25) << x << "," << y;
            }
        }
    }
    ASSERT_EQ(sources, 1);
    // Joints alone don't prove a tree: a loop in one place could make up for a gap in another.
    // Together with the check that water reaches all cells they do. A 3 x 3 maze has 9 cells and
    // needs 8 joints.
    ASSERT_EQ(JointCount(b), s * s - 1) << "a spanning tree has one joint less than cells\n" << TileMap(b);
    // Flow must run before the count, since generating a maze leaves the water marks as they were.
    b.Flow();
    ASSERT_EQ(fixtures::WateredCount(b), s * s) << TileMap(b);
    ASSERT_TRUE(b.IsSolved()) << TileMap(b);
}

// The maze as the recipe digs it, written out independently: a depth-first
// walk over cells numbered y * width + x, neighbours tried right, left, up,
// down, with one number of `random` per step forward. Returns the openings of every cell
// as up | left << 1 | down << 2 | right << 3.
std::vector<int> ReferenceMaze(int width, int height, LevelRandom &random)
{
    // The same bits as OpeningBits uses, so that the two results can be compared directly.
    const int UP = 1, LEFT = 2, DOWN = 4, RIGHT = 8;
    std::vector<int> open(width * height, 0);
    std::vector<bool> seen(width * height, false);
    std::vector<int> trail;
    // The column is drawn before the row; swapping the two would start the walk elsewhere for the
    // same seed.
    int cx = random.Next() % width;
    int cy = random.Next() % height;
    seen[cy * width + cx] = true;
    int visited = 1;
    while (visited < width * height) {
        struct Step { int x, y, here, there; } steps[4];
        int n = 0;
        // The order of this list decides which neighbour a number picks. In the top-left corner at
        // the start only right and down are free, so an even number goes right and an odd one
        // down.
        const Step all[4] = {{cx + 1, cy, RIGHT, LEFT}, {cx - 1, cy, LEFT, RIGHT},
                             {cx, cy - 1, UP, DOWN}, {cx, cy + 1, DOWN, UP}};
        for (const Step &s : all)
            if (s.x >= 0 && s.x < width && s.y >= 0 && s.y < height && !seen[s.y * width + s.x])
                steps[n++] = s;
        // At a dead end the walk steps back without drawing a number. The trail can't be empty
        // here: while cells remain unseen, some cell on it still has an unseen neighbour.
        if (n == 0) {
            cx = trail.back() % width;
            cy = trail.back() / width;
            trail.pop_back();
            continue;
        }
        const Step s = steps[random.Next() % n];
        // Both sides of the joint are opened together, so no tube ends at a closed neighbour.
        open[cy * width + cx] |= s.here;
        open[s.y * width + s.x] |= s.there;
        // The cell being left is stored before the move, so that the walk can come back and branch
        // off from it.
        trail.push_back(cy * width + cx);
        cx = s.x;
        cy = s.y;
        seen[cy * width + cx] = true;
        visited++;
    }
    return open;
}

int OpeningBits(const TileType &o)
{
    // Shifts bind tighter than the bitwise or, so no brackets are needed. Tile 1, open up, down
    // and right, gives 1 + 4 + 8 = 13.
    return o.up | o.left << 1 | o.down << 2 | o.right << 3;
}

// The smallest random level of each level type, by game type.
int BaseSize(int game, int level)
{
    // The level must be one of the three random types, as it indexes the table. Any game that
    // slides takes the smaller sizes: with the one that may be added, 8 at most, which leaves a
    // free line around the area on the 10 x 10 grid.
    const int rotating[] = {5, 7, 9};
    const int sliding[] = {3, 5, 7};
    return game == GAME_ROTATING ? rotating[level - LEVEL_RANDOM_EASY] : sliding[level - LEVEL_RANDOM_EASY];
}

// ScrambleRotations written out: one number per turnable tile, row by row.
void ReferenceRotations(Board &b, LevelRandom &random)
{
    // Each pair is a family's first tile number and its size. Tiles 0, 25 and 26 are in none, so
    // they use up no number.
    const int families[][2] = {{1, 4}, {5, 2}, {7, 4}, {11, 4}, {15, 2}, {17, 4}, {21, 4}};
    for (int y = 0; y < BOARD_SIZE; y++)
        for (int x = 0; x < BOARD_SIZE; x++)
            for (const auto &f : families)
                if (b.tiles[x][y] >= f[0] && b.tiles[x][y] < f[0] + f[1]) {
                    // The draw may give the tile it already was: for tile 9 in the family 7 to 10,
                    // the number 6 gives 7 + 6 % 4 = 9.
                    b.tiles[x][y] = f[0] + random.Next() % f[1];
                    break;
                }
}

// ScrambleSlides written out; returns the number of attempts made.
int ReferenceSlides(Board &b, LevelRandom &random)
{
    const int w = b.maxX - b.minX + 1, h = b.maxY - b.minY + 1;
    int attempts = 0, slides = 0;
    // Only slides made are counted, not attempts, so this ends only if some row or column is clear
    // of the source. Areas of 3 x 3 and up have one.
    while (slides < 50) {
        attempts++;
        // 0 is above the area, 1 below, 2 left and 3 right.
        const int d = random.Next() % 4;
        // From above or below the pick is a column, from the sides a row, so the range depends on
        // the direction drawn first.
        const int pick = random.Next() % (d < 2 ? w : h);
        // The slide is named by the cell just outside the area. With columns 3 to 6, direction 3
        // gives x = 7, and the pick chooses the row.
        const int x = d == 2 ? b.minX - 1 : d == 3 ? b.maxX + 1 : b.minX + pick;
        const int y = d == 0 ? b.minY - 1 : d == 1 ? b.maxY + 1 : b.minY + pick;
        // A slide along the source's column or row would move the source, so it is dropped. Its
        // two numbers are spent all the same, which is why attempts are counted apart from slides.
        if (x == b.sourceX || y == b.sourceY)
            continue;
        // The check also makes the move, so it can't be removed as a mere test.
        EXPECT_TRUE(b.Slide(x, y));
        slides++;
    }
    return attempts;
}

}  // namespace

TEST(Generator, EveryMazeIsASolvedTreeOfTubesAroundItsSource)
{
    for (int s = 3; s <= 10; s++) {
        for (unsigned seed = 0; seed < kSeeds; seed++) {
            Board b;
            LevelRandom random(seed);
            ASSERT_TRUE(b.GenerateMaze(s, s, random));
            ExpectSolvedNetwork(b, s, 0, seed);
            // One broken maze ends the test; without this the loops would go on and report
            // thousands more.
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(Generator, TheSourceIsTheFirstTubeOfTwoOrMoreOpeningsFromTheMiddle)
{
    for (int s = 3; s <= 10; s++) {
        for (unsigned seed = 0; seed < 200; seed++) {
            Board b;
            LevelRandom random(seed);
            b.GenerateMaze(s, s, random);
            // Cells are numbered row by row, so for size 4 the middle is 2 * 4 + 2 = 10, column 2
            // of row 2. The search goes only forward from there, never back to earlier cells.
            const int middle = (s / 2) * s + s / 2;
            int expected = -1;
            for (int k = middle; k < s * s && expected < 0; k++)
                if (OpeningCount(b, b.tiles[k % s][k / s]) >= 2)
                    expected = k;
            ASSERT_EQ(b.sourceY * s + b.sourceX, expected) << "size " << s << " seed " << seed;
        }
    }
}

TEST(Generator, TheMazeFollowsTheRandomNumbersStepByStep)
{
    for (int s = 3; s <= 10; s++) {
        for (unsigned seed = 1; seed <= 50; seed++) {
            LevelRandom reference(seed);
            const std::vector<int> open = ReferenceMaze(s, s, reference);
            // Drawn straight after the walk, this number shows where the generator stands.
            const int nextAfterReference = reference.Next();
            Board b;
            LevelRandom random(seed);
            b.GenerateMaze(s, s, random);
            const int nextAfterMaze = random.Next();
            for (int y = 0; y < s; y++)
                for (int x = 0; x < s; x++)
                    ASSERT_EQ(OpeningBits(b.tileTypes[b.tiles[x][y]]), open[y * s + x])
                        << "size " << s << " seed " << seed << " cell " << x << "," << y;
            // Two numbers for the start cell and one per cell dug into.
            ASSERT_EQ(nextAfterMaze, nextAfterReference);
            // For size 3 that is 2 + 8 = 10 numbers. Were the count to change, every seed would
            // give other scrambles after its maze.
            ASSERT_EQ(nextAfterMaze, RandAfter(seed, 2 + s * s - 1));
        }
    }
}

TEST(Generator, GeneratingReplacesTheOldLevelAndKeepsTheWater)
{
    // The old level is wider than the new one and has a stray tile in the far corner, so anything
    // not cleared lies outside the new 3 x 3 area.
    Board b = fixtures::BoardWith(0, 0, {{7, 16, 16, 16, 16, 16, 16, 16, 16, 20}}, 0, 0);
    b.tiles[9][9] = 25;
    b.watered[9][9] = 1;
    LevelRandom random(7);
    b.GenerateMaze(3, 3, random);
    EXPECT_EQ(b.tiles[9][9], 0);
    EXPECT_EQ(b.tiles[5][0], 0);
    // Water marks are left to the next Flow, which starts by clearing them.
    EXPECT_EQ(b.watered[9][9], 1);
    EXPECT_EQ(b.maxX, 2);
    EXPECT_EQ(b.maxY, 2);
}

TEST(Generator, CentringPutsEverySizeInTheMiddle)
{
    // The first column and row by size: 3 goes to 4-6, 4 to 3-6 and 10 stays at 0. The entries for
    // sizes 0 to 2 are never read.
    const int first[] = {0, 0, 0, 4, 3, 3, 2, 2, 1, 1, 0};  // by size
    for (int s = 3; s <= 10; s++) {
        for (unsigned seed = 0; seed < 100; seed++) {
            Board b;
            LevelRandom random(seed);
            b.GenerateMaze(s, s, random);
            // Centring moves the tiles in place, so the layout to compare with has to be copied
            // first.
            const Board before = b;
            b.CentrePlayArea();
            const int d = first[s];
            for (int x = 0; x < s; x++)
                for (int y = 0; y < s; y++)
                    ASSERT_EQ(b.tiles[x + d][y + d], before.tiles[x][y]);
            ASSERT_EQ(b.sourceX, before.sourceX + d);
            ASSERT_EQ(b.sourceY, before.sourceY + d);
            // The whole network is checked again at its new place, since a tile shifted wrongly
            // would break a joint or dry out a cell.
            ExpectSolvedNetwork(b, s, d, seed);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(Generator, CentringHandMadePlayAreas)
{
    // A 2x3 area in the bottom-right moves to columns 4-5, rows 4-6.
    Board b = fixtures::BoardWith(7, 6, {{7, 20}, {15, 15}, {18, 19}}, 7, 6);
    b.CentrePlayArea();
    EXPECT_EQ(b.minX, 4);
    EXPECT_EQ(b.maxX, 5);
    EXPECT_EQ(b.minY, 4);
    EXPECT_EQ(b.maxY, 6);
    EXPECT_EQ(b.tiles[4][4], 7);
    EXPECT_EQ(b.tiles[5][6], 19);
    // The old corner is outside the new area and must have been emptied, not just copied from.
    EXPECT_EQ(b.tiles[7][6], 0);
    EXPECT_EQ(b.sourceX, 4);
    EXPECT_EQ(b.sourceY, 4);

    // One column at the left edge: (0 + 0 - 1) / 2 truncates to 0, so it
    // moves to column 4 (rounding down would give 5); its three rows go to
    // 4-6 like a generated 3x3. A board without source keeps having none.
    Board column = fixtures::BoardWith(0, 0, {{24}, {15}, {22}}, -1, -1);
    column.CentrePlayArea();
    EXPECT_EQ(column.minX, 4);
    EXPECT_EQ(column.maxX, 4);
    EXPECT_EQ(column.minY, 4);
    EXPECT_EQ(column.maxY, 6);
    EXPECT_EQ(column.tiles[4][4], 24);
    EXPECT_EQ(column.tiles[4][6], 22);
    // Shifting the -1 along with the tiles would turn "no source" into a real cell.
    EXPECT_EQ(column.sourceX, -1);
    EXPECT_EQ(column.sourceY, -1);

    Board empty;
    // A new board's bounds are reversed, 10 to -1, so there is nothing to move and the board must
    // stay exactly as it was.
    empty.CentrePlayArea();
    EXPECT_TRUE(SameBoard(empty, Board()));
}

TEST(Generator, RotationScrambleKeepsEveryTileInItsFamily)
{
    Board start;
    // Fills the grid with tile numbers in turn, k % 10 being the column and k / 10 the row, so
    // that the tiles that don't turn are covered too.
    for (int k = 0; k < 100; k++)
        start.tiles[k % 10][k / 10] = k % TILE_KINDS;
    int turnable = 0;
    // 1 to 24 are the tiles that turn and cost a number; the empty cell and the crosses 25 and 26
    // cost none.
    for (int k = 0; k < 100; k++)
        turnable += (k % TILE_KINDS) >= 1 && (k % TILE_KINDS) <= 24;
    // Gives the first number of a tile's family. 0, 25 and 26 each stand for themselves, so the
    // check below also proves that they never change.
    auto family = [](int t) { return t <= 0 ? 0 : t <= 4 ? 1 : t <= 6 ? 5 : t <= 10 ? 7 : t <= 14 ? 11
                                     : t <= 16 ? 15 : t <= 20 ? 17 : t <= 24 ? 21 : t; };
    for (unsigned seed = 0; seed < 300; seed++) {
        Board b = start;
        LevelRandom random(seed);
        b.ScrambleRotations(random);
        // Taken before anything else can draw from this generator, to count the numbers the
        // scramble used.
        const int next = random.Next();
        Board expected = start;
        LevelRandom reference(seed);
        ReferenceRotations(expected, reference);
        ASSERT_TRUE(SameBoard(b, expected)) << "seed " << seed;
        ASSERT_EQ(next, RandAfter(seed, turnable)) << "one number per turnable tile";
        for (int x = 0; x < BOARD_SIZE; x++)
            for (int y = 0; y < BOARD_SIZE; y++)
                ASSERT_EQ(family(b.tiles[x][y]), family(start.tiles[x][y]));
    }
}

TEST(Generator, SlideScrambleMakesFiftySlidesAndNeverMovesTheSource)
{
    // 3 to 8 are the sizes that the sliding game types can get.
    for (int s = 3; s <= 8; s++) {
        for (unsigned seed = 0; seed < 100; seed++) {
            Board b;
            // The maze has a seed of its own, mixed with the size, so the scramble's numbers can
            // be counted from a fresh generator.
            LevelRandom mazeRandom(seed * 31 + s);
            b.GenerateMaze(s, s, mazeRandom);
            b.CentrePlayArea();
            const Board start = b;
            const unsigned scrambleSeed = seed + 1000;
            LevelRandom random(scrambleSeed);
            const std::vector<Move> slid = b.ScrambleSlides(random);
            const int next = random.Next();

            Board expected = start;
            LevelRandom reference(scrambleSeed);
            const int attempts = ReferenceSlides(expected, reference);
            ASSERT_TRUE(SameBoard(b, expected)) << "size " << s << " seed " << seed;
            // Attempts dropped for touching the source are included, so a scramble that redrew
            // only one of the two numbers would fail here.
            ASSERT_EQ(next, RandAfter(scrambleSeed, 2 * attempts)) << "two numbers per attempt";
            // The slides it gives back are the ones it made, in order.
            ASSERT_EQ(slid.size(), 50u);
            // The list has to be complete and in order: made again from the unscrambled board, the
            // slides must end on the same one.
            Board replayed = start;
            for (const Move &m : slid)
                ASSERT_TRUE(replayed.Slide(m.x, m.y));
            ASSERT_TRUE(SameBoard(replayed, b));
            // The recorded position staying put isn't enough; the tile lying there must be the
            // same one too.
            ASSERT_EQ(b.tiles[b.sourceX][b.sourceY], start.tiles[start.sourceX][start.sourceY]);
            ASSERT_EQ(b.sourceX, start.sourceX);
            ASSERT_EQ(b.sourceY, start.sourceY);

            // Slides only move tiles around inside the play area.
            std::vector<int> before, after;
            for (int x = 0; x < BOARD_SIZE; x++)
                for (int y = 0; y < BOARD_SIZE; y++)
                    before.push_back(start.tiles[x][y]), after.push_back(b.tiles[x][y]);
            // Sorting drops the positions, so the comparison tells only whether a tile was lost,
            // doubled or changed.
            std::sort(before.begin(), before.end());
            std::sort(after.begin(), after.end());
            ASSERT_EQ(before, after);
        }
    }
}

TEST(Generator, SlideScrambleGivesUpWhereNothingCanSlide)
{
    // Only the source cell, or no play area at all: no attempt could count.
    Board lone = fixtures::BoardWith(4, 4, {{26}}, 4, 4);
    Board empty;
    for (Board *b : {&lone, &empty}) {
        const Board start = *b;
        LevelRandom random(5);
        EXPECT_TRUE(b->ScrambleSlides(random).empty());
        const int next = random.Next();
        // The scramble has to see beforehand that no slide is possible. On the lone source cell
        // each attempt would cross the source, and trying until fifty slides were made would never
        // end.
        EXPECT_EQ(next, RandAfter(5, 0)) << "no number used";
        EXPECT_TRUE(SameBoard(*b, start));
    }
    // One cell without a source slides in place, fifty times.
    Board single = fixtures::BoardWith(4, 4, {{25}}, -1, -1);
    LevelRandom random(5);
    // A source at -1 blocks no row or column, and a line of one cell puts its tile back where it
    // was, so all fifty slides count.
    EXPECT_EQ(single.ScrambleSlides(random).size(), 50u);
    EXPECT_EQ(single.tiles[4][4], 25);
}

TEST(Generator, RandomLevelsFollowTheRecipe)
{
    for (int game = GAME_ROTATING; game <= GAME_SLIDING_ROTATING; game++) {
        for (int level = LEVEL_RANDOM_EASY; level <= LEVEL_RANDOM_HARD; level++) {
            bool sizes[11] = {};
            for (unsigned seed = 0; seed < 60; seed++) {
                SCOPED_TRACE(testing::Message() << "game " << game << " level " << level << " seed " << seed);
                // Seeds as the game draws them, spread over the whole range.
                srand(seed);
                // The remainder keeps the seed below the limit, since a seed at the limit is
                // refused.
                const uint32_t levelSeed = (uint32_t)rand() % LEVEL_SEED_LIMIT;
                const LevelCode code = RandomLevelCode(game, level, levelSeed);
                MadeLevel made;
                ASSERT_TRUE(MakeLevelFromCode(code, &made));

                // The generator's numbers from the level's seed: the size
                // first, then the maze and the scrambles.
                Board expected;
                LevelRandom random(levelSeed);
                // The size takes the seed's first number, giving the base size or one more.
                // Drawing it later would shift every number the maze gets.
                const int size = BaseSize(game, level) + random.Next() % 2;
                expected.GenerateMaze(size, size, random);
                expected.CentrePlayArea();
                // The rotating game only turns tiles, the sliding game only slides them, and the
                // third does both, turns first. Changing that order would hand the same numbers to
                // the wrong scramble.
                if (game != GAME_SLIDING)
                    expected.ScrambleRotations(random);
                if (game != GAME_ROTATING)
                    expected.ScrambleSlides(random);
                ASSERT_TRUE(SameBoard(made.board, expected));
                ASSERT_EQ(code.gameType, game);
                ASSERT_EQ(code.side, size);
                ASSERT_EQ(code.seed, levelSeed);

                // The recipe from the maze on draws those very numbers.
                LevelRandom recipe(levelSeed);
                // Drops the number that chose the size, since MakeScrambledMaze is given the size
                // and starts drawing with the maze.
                recipe.Next();
                Board scrambled;
                std::vector<Move> scramble;
                scrambled.MakeScrambledMaze(game, size, recipe, &scramble);
                ASSERT_TRUE(SameBoard(scrambled, expected));
                // Equal next numbers show that both ways used up the same amount, which equal
                // boards alone would not.
                ASSERT_EQ(recipe.Next(), random.Next());
                ASSERT_EQ(scramble, made.scramble);

                // The code makes the same level again.
                MadeLevel again;
                ASSERT_TRUE(MakeLevelFromCode(code, &again));
                ASSERT_TRUE(SameBoard(again.board, made.board));

                const int w = made.board.maxX - made.board.minX + 1;
                ASSERT_EQ(w, made.board.maxY - made.board.minY + 1);
                ASSERT_TRUE(w == BaseSize(game, level) || w == BaseSize(game, level) + 1);
                // Indexed by the width itself; the largest is 9 + 1 = 10, hence the 11 entries.
                sizes[w] = true;
                if (game != GAME_ROTATING) {
                    // Room for the slide arrows all round.
                    ASSERT_GE(made.board.minX, 1);
                    ASSERT_LE(made.board.maxX, 8);
                }
            }
            // Guards the size draw: if it always fell the same way, each level above would still
            // pass.
            EXPECT_TRUE(sizes[BaseSize(game, level)] && sizes[BaseSize(game, level) + 1])
                << "both sizes of game " << game << " level " << level;
        }
    }
}

TEST(Generator, SameSeedSameLevelOtherSeedsOtherLevels)
{
    for (int game = GAME_ROTATING; game <= GAME_SLIDING_ROTATING; game++) {
        for (int level = LEVEL_RANDOM_EASY; level <= LEVEL_RANDOM_HARD; level++) {
            MadeLevel first, again, other;
            ASSERT_TRUE(MakeLevelFromCode(RandomLevelCode(game, level, 1234), &first));
            ASSERT_TRUE(MakeLevelFromCode(RandomLevelCode(game, level, 1234), &again));
            ASSERT_TRUE(MakeLevelFromCode(RandomLevelCode(game, level, 4321), &other));
            EXPECT_TRUE(SameBoard(first.board, again.board)) << "game " << game << " level " << level;
            EXPECT_EQ(first.scramble, again.scramble) << "game " << game << " level " << level;
            // Only the boards are compared, as two different seeds need not differ in every part.
            EXPECT_FALSE(SameBoard(first.board, other.board)) << "game " << game << " level " << level;
        }
    }
}

TEST(Generator, OtherLevelTypesMakeNothing)
{
    for (int level : {(int)LEVEL_TUTORIAL, (int)LEVEL_CUSTOM, 8, -1}) {
        const LevelCode code = RandomLevelCode(GAME_ROTATING, level, 9);
        // A game type of -1 marks a code that stands for no level.
        EXPECT_EQ(code.gameType, -1) << level;
        MadeLevel made;
        // The level is filled beforehand, so a refusal that cleared or half wrote it would be
        // noticed.
        made.board = fixtures::BoardWith(3, 3, {{7, 20}, {18, 19}}, 3, 3);
        made.scramble = {{MOVE_CW, 3, 3}};
        const Board start = made.board;
        EXPECT_FALSE(MakeLevelFromCode(code, &made));
        EXPECT_TRUE(SameBoard(made.board, start));
        EXPECT_EQ(made.scramble.size(), 1u);
    }
    // Nor do an unknown game type and a seed past the limit.
    EXPECT_EQ(RandomLevelCode(GAME_TYPE_COUNT, LEVEL_RANDOM_EASY, 9).gameType, -1);
    // The limit itself is already refused; the last seed taken is one below it.
    EXPECT_EQ(RandomLevelCode(GAME_SLIDING, LEVEL_RANDOM_EASY, LEVEL_SEED_LIMIT).gameType, -1);
    EXPECT_EQ(RandomLevelCode(GAME_SLIDING, LEVEL_RANDOM_EASY, LEVEL_SEED_LIMIT - 1).gameType, GAME_SLIDING);
}
