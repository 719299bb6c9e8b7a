slide 3 1
slide 8 1
slide 9 5
slide 1 6
slide 1 6
slide 7 8
slide 8 8
