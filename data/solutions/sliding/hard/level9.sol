slide 3 1
slide 9 3
slide 3 9
slide 7 1
slide 8 1
slide 9 6
slide 2 1
