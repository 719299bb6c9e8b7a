slide 9 4
slide 9 4
slide 3 1
slide 5 1
slide 0 5
slide 9 6
slide 0 7
slide 0 8
