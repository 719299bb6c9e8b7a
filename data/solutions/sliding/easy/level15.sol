slide 5 7
slide 6 7
slide 7 2
