slide 2 8
slide 3 1
slide 6 8
slide 1 2
slide 1 3
slide 8 5
