slide 3 8
slide 1 3
slide 8 5
slide 7 2
slide 8 3
