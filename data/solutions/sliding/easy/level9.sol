slide 3 2
slide 5 2
slide 7 5
