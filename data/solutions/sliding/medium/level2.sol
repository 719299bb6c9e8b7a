slide 8 6
slide 3 2
slide 6 2
slide 8 6
