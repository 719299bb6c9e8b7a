slide 8 3
slide 4 7
slide 8 6
