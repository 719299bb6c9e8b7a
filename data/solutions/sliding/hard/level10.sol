slide 6 9
slide 0 7
slide 7 0
slide 0 5
slide 2 0
slide 3 9
slide 0 5
