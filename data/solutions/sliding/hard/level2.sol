slide 4 1
slide 8 9
slide 9 5
slide 3 9
slide 6 1
slide 6 1
