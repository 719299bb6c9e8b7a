slide 3 2
slide 2 4
cw 4 3
cw 3 5
cw 3 5
ccw 5 3
cw 4 5
cw 4 5
