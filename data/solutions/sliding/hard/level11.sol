slide 7 1
slide 9 7
slide 3 9
slide 6 9
slide 0 5
slide 1 1
slide 8 1
slide 0 3
