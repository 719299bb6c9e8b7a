slide 8 3
slide 2 7
slide 6 2
