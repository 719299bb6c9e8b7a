slide 9 2
slide 4 1
slide 9 4
slide 5 1
slide 1 7
slide 4 1
slide 9 2
