slide 3 1
slide 6 1
slide 1 4
slide 1 5
