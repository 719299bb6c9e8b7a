slide 7 8
slide 2 3
slide 2 3
slide 8 7
