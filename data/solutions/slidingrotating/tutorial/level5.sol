slide 3 7
slide 2 5
ccw 5 5
