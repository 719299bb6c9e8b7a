slide 2 5
slide 2 5
slide 2 7
slide 2 7
