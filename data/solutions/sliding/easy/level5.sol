slide 5 3
slide 3 4
slide 3 6
