slide 2 6
slide 3 2
ccw 5 4
ccw 3 6
cw 6 6
