slide 4 0
slide 7 0
slide 0 1
slide 1 9
slide 9 7
slide 7 0
slide 9 3
