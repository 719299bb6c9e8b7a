slide 4 9
slide 9 5
slide 9 7
slide 3 1
slide 9 5
slide 9 6
