slide 2 9
slide 9 5
slide 1 7
slide 9 8
slide 4 9
slide 7 9
