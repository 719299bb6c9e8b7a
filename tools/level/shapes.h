// Level making beyond the game's square mazes: play areas of other shapes
// (rectangles, rings, crosses, notches, scattered holes), random spanning
// trees of tubes over them, and scrambles of a chosen strength. Everything
// draws from its own seeded generator, so a recipe and a seed always give
// the same level.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "level_file.h"
#include "puzzle/moves_list.h"

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed * 0x2545F4914F6CDD1Dull + 0x9E3779B97F4A7C15ull) {}
    uint64_t Next();
    int Below(int n);  // 0..n-1
private:
    uint64_t state_;
};

struct Mask {
    bool on[BOARD_SIZE][BOARD_SIZE] = {};
    int Count() const;
};

// Shapes by name: "rect", "ring", "plus", "L", "U", "H", "diamond",
// "holes" (a rectangle with some cells taken out), laid out in a width x
// height box centred on the grid the way the game centres its mazes. False
// when the name is unknown or the shape does not fit the box.
bool MakeShape(const std::string &shape, int width, int height, Random *random, Mask *mask);

// A random spanning tree over the mask's cells, as the openings of every
// cell (bits: 1 up, 2 left, 4 down, 8 right). Styles: "dfs" (long winding
// corridors, like the game's mazes), "prim" (many short branches) and
// "uniform" (every tree equally likely).
bool SpanningTree(const Mask &mask, const std::string &style, Random *random, int open[BOARD_SIZE][BOARD_SIZE]);

// Tubes for the openings (the first catalogue tile from 11 to 25 with those
// openings) with the source on a cell of two or more openings, picked at
// random; the result is a solved level.
LevelGrid TubesFor(const int open[BOARD_SIZE][BOARD_SIZE], Random *random);

// Scrambles. Each returns the moves that undo it (a solution).
// Turns `share` percent of the turnable tiles (at least one) to another
// orientation; with `anyOrientation`, every one of them gets a random
// orientation instead, its own included, as the game's scramble does.
std::vector<Move> ScrambleTurns(Board *board, int share, bool anyOrientation, Random *random);
// `count` slides, never straight back, never more than half way round a line.
std::vector<Move> ScrambleSlidesBy(Board *board, int count, Random *random);
