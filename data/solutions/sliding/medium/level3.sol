slide 1 4
slide 6 2
slide 1 6
slide 6 2
