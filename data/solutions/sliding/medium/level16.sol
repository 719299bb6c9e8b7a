slide 2 8
slide 3 1
slide 7 1
slide 8 6
slide 2 1
slide 8 4
