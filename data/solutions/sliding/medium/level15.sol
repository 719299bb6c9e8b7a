slide 2 8
slide 8 2
slide 8 4
slide 6 8
slide 8 4
slide 8 7
