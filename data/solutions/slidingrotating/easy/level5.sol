slide 6 7
cw 6 3
cw 6 3
ccw 3 6
cw 5 6
