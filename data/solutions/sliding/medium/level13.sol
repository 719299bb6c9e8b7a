slide 4 1
slide 1 3
slide 8 6
slide 3 8
slide 4 1
slide 7 8
