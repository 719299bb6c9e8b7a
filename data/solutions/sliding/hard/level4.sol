slide 9 2
slide 5 0
slide 0 6
slide 2 0
slide 4 0
slide 9 2
slide 9 8
