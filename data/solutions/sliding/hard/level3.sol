slide 1 9
slide 6 9
slide 9 5
slide 9 5
slide 0 6
slide 6 0
