slide 1 6
slide 3 8
slide 1 2
slide 8 3
slide 6 8
