slide 2 3
slide 2 6
slide 2 7
