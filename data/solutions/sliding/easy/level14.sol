slide 5 7
slide 6 7
slide 3 4
