slide 6 7
slide 2 5
