slide 9 2
slide 9 3
slide 9 3
slide 9 3
slide 1 4
slide 6 8
