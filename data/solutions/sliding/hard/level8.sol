slide 3 1
slide 9 4
slide 1 5
slide 9 6
slide 1 8
slide 3 9
slide 4 1
