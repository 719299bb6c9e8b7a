slide 7 6
slide 3 7
slide 2 5
