slide 2 4
slide 2 5
slide 8 6
