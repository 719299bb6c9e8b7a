slide 7 6
slide 4 7
slide 2 5
