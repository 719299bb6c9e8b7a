slide 8 7
slide 6 8
slide 2 4
