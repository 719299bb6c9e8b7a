slide 6 7
slide 2 6
slide 3 2
