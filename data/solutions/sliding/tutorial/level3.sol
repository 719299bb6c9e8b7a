slide 2 4
slide 2 4
