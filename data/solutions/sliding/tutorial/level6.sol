slide 8 7
slide 4 2
slide 2 4
