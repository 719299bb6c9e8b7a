slide 1 0
slide 5 9
slide 5 9
slide 6 0
slide 9 4
slide 8 9
slide 9 5
slide 0 8
