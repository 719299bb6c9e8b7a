slide 6 2
slide 2 5
slide 8 7
slide 5 2
