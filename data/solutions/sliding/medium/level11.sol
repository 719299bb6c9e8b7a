slide 4 1
slide 5 9
slide 1 2
slide 9 4
slide 5 1
