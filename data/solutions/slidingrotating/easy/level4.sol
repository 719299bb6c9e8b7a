slide 7 4
ccw 5 5
cw 6 5
ccw 4 6
