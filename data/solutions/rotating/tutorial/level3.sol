ccw 4 3
cw 5 3
cw 4 4
cw 4 4
cw 6 4
ccw 6 5
