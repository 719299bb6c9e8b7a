slide 2 4
slide 8 5
slide 3 2
slide 5 8
