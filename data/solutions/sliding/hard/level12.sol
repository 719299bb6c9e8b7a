slide 9 2
slide 0 4
slide 9 8
slide 3 9
slide 4 0
slide 4 0
slide 5 9
slide 7 9
