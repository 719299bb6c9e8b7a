slide 5 3
slide 8 6
cw 5 4
ccw 5 5
cw 4 5
cw 4 5
ccw 7 5
