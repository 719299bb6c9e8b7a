slide 4 2
slide 2 4
ccw 3 3
ccw 4 4
cw 7 6
