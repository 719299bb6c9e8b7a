slide 3 8
slide 7 8
