slide 3 7
slide 7 5
