slide 8 4
slide 2 8
slide 8 2
slide 4 1
slide 4 1
slide 5 1
