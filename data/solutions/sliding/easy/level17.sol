slide 5 7
slide 7 4
slide 5 7
