slide 0 1
slide 0 3
slide 9 6
slide 1 9
slide 9 1
slide 9 4
slide 0 6
slide 1 9
