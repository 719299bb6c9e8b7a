slide 2 3
slide 7 4
slide 2 5
