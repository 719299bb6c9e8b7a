slide 6 7
slide 5 7
cw 5 5
cw 7 4
ccw 5 3
cw 7 5
cw 7 5
ccw 7 3
