slide 4 2
slide 2 4
ccw 3 4
cw 5 6
