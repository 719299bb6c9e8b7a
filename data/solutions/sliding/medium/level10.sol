slide 6 8
slide 8 3
slide 8 3
slide 2 5
slide 3 8
