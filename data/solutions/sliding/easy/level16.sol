slide 3 7
slide 4 3
slide 5 3
