slide 8 6
slide 3 8
slide 7 2
