slide 2 4
slide 7 6
slide 7 6
