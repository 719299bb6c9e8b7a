"""Solves a small rotating level and prints the key presses that play the
solution on the play screen: arrow keys move the cursor (which starts on the
water source and wraps at the grid's edges), Return turns the tile under it a
quarter turn clockwise.

Usage: solve_rotating.py LEVEL.lev   (key names on stdout, the turns on stderr)

The search tries every orientation of every tile in reading order, keeping
only those whose tubes meet their left and upper neighbours and never open
against the edge of the play area, and accepts the first complete board whose
rows and columns are linked and whose every tile the water reaches.
"""
import re
import sys

# Openings (up, left, down, right) and the clockwise turn of every tile number.
OPEN = {
    0: (0, 0, 0, 0),
    1: (1, 0, 1, 1), 2: (1, 1, 0, 1), 3: (1, 1, 1, 0), 4: (0, 1, 1, 1),
    5: (1, 0, 1, 0), 6: (0, 1, 0, 1),
    7: (0, 0, 1, 1), 8: (1, 0, 0, 1), 9: (1, 1, 0, 0), 10: (0, 1, 1, 0),
    11: (1, 0, 1, 1), 12: (1, 1, 0, 1), 13: (1, 1, 1, 0), 14: (0, 1, 1, 1),
    15: (1, 0, 1, 0), 16: (0, 1, 0, 1),
    17: (0, 0, 1, 1), 18: (1, 0, 0, 1), 19: (1, 1, 0, 0), 20: (0, 1, 1, 0),
    21: (0, 0, 0, 1), 22: (1, 0, 0, 0), 23: (0, 1, 0, 0), 24: (0, 0, 1, 0),
    25: (1, 1, 1, 1), 26: (1, 1, 1, 1),
}
CW = {1: 4, 2: 1, 3: 2, 4: 3, 5: 6, 6: 5, 7: 10, 8: 7, 9: 8, 10: 9,
      11: 14, 12: 11, 13: 12, 14: 13, 15: 16, 16: 15, 17: 20, 18: 17, 19: 18, 20: 19,
      21: 24, 22: 21, 23: 22, 24: 23, 25: 25, 26: 26}
UP, LEFT, DOWN, RIGHT = range(4)


def read_level(path):
    numbers = [int(n) for n in re.findall(r"-?\d+", open(path).read())][:100]
    if len(numbers) < 100:
        sys.exit("%s: fewer than 100 numbers" % path)
    tiles = {}
    source = None
    for k, v in enumerate(numbers):
        x, y = k % 10, k // 10
        if v not in OPEN:
            sys.exit("%s: tile %d out of range" % (path, v))
        tiles[(x, y)] = v
        if 1 <= v <= 10 or v == 26:
            source = (x, y)  # the last one in reading order counts
    return tiles, source


def orientations(t):
    """The tile numbers reached by 0, 1, 2, ... clockwise turns, without repeats."""
    if t == 0:
        return [0]
    seen = [t]
    while CW[seen[-1]] != t:
        seen.append(CW[seen[-1]])
    return seen


def solve(tiles, source):
    filled = [c for c, t in tiles.items() if t]
    if not filled:
        return {}
    min_x = min(x for x, _ in filled)
    max_x = max(x for x, _ in filled)
    min_y = min(y for _, y in filled)
    max_y = max(y for _, y in filled)
    cells = [(x, y) for y in range(min_y, max_y + 1) for x in range(min_x, max_x + 1)]
    chosen = {}

    def fits(x, y, t):
        o = OPEN[t]
        if x == min_x and o[LEFT]:
            return False
        if y == min_y and o[UP]:
            return False
        if x == max_x and o[RIGHT]:
            return False
        if y == max_y and o[DOWN]:
            return False
        if x > min_x and OPEN[chosen[(x - 1, y)]][RIGHT] != o[LEFT]:
            return False
        if y > min_y and OPEN[chosen[(x, y - 1)]][DOWN] != o[UP]:
            return False
        return True

    def complete():
        for y in range(min_y, max_y):
            if not any(OPEN[chosen[(x, y)]][DOWN] or OPEN[chosen[(x, y + 1)]][UP]
                       for x in range(min_x, max_x + 1)):
                return False
        for x in range(min_x, max_x):
            if not any(OPEN[chosen[(x, y)]][RIGHT] or OPEN[chosen[(x + 1, y)]][LEFT]
                       for y in range(min_y, max_y + 1)):
                return False
        wet, todo = set(), [source]
        while todo:
            x, y = todo.pop()
            if (x, y) in wet or not (min_x <= x <= max_x and min_y <= y <= max_y):
                continue
            wet.add((x, y))
            o = OPEN[chosen[(x, y)]]
            for d, (dx, dy), back in ((LEFT, (-1, 0), RIGHT), (RIGHT, (1, 0), LEFT),
                                      (UP, (0, -1), DOWN), (DOWN, (0, 1), UP)):
                n = (x + dx, y + dy)
                if o[d] and n in chosen and OPEN[chosen[n]][back]:
                    todo.append(n)
        return all(c in wet for c in cells if chosen[c])

    def search(i):
        if i == len(cells):
            return complete()
        x, y = cells[i]
        for turns, t in enumerate(orientations(tiles[(x, y)])):
            if fits(x, y, t):
                chosen[(x, y)] = t
                turns_of[(x, y)] = turns
                if search(i + 1):
                    return True
        chosen.pop((x, y), None)
        return False

    turns_of = {}
    if source is None or not search(0):
        sys.exit("no solution found")
    return {c: n for c, n in turns_of.items() if n}


def steps(start, end):
    """Key presses moving the cursor one axis from start to end, the short way round."""
    forward = (end - start) % 10
    return (forward, 1) if forward <= 5 else (10 - forward, -1)


def main():
    tiles, source = read_level(sys.argv[1])
    turns = solve(tiles, source)
    cx, cy = source
    for (x, y), n in sorted(turns.items(), key=lambda item: (item[0][1], item[0][0])):
        print("%d x cw %d %d" % (n, x, y), file=sys.stderr)
        count, sign = steps(cx, x)
        keys = ["Right" if sign > 0 else "Left"] * count
        count, sign = steps(cy, y)
        keys += ["Down" if sign > 0 else "Up"] * count
        keys += ["Return"] * n
        for key in keys:
            print(key)
        cx, cy = x, y


if __name__ == "__main__":
    main()
