slide 8 4
slide 5 2
slide 7 7
