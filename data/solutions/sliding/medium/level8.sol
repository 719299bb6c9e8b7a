slide 2 1
slide 5 1
slide 1 5
slide 1 7
slide 1 7
