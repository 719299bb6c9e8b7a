slide 7 1
slide 1 2
slide 3 8
slide 4 1
slide 8 5
