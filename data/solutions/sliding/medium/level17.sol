slide 3 8
slide 5 2
slide 1 3
slide 1 5
slide 2 2
slide 8 5
