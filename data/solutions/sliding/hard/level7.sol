slide 9 8
slide 4 9
slide 9 7
slide 3 1
slide 4 1
slide 6 9
slide 1 2
