slide 6 0
slide 0 4
slide 9 8
slide 4 9
slide 0 2
slide 7 9
slide 0 2
slide 6 9
