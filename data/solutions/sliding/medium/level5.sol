slide 1 5
slide 6 8
slide 8 7
slide 4 1
slide 1 2
