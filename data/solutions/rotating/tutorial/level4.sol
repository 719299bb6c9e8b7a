ccw 4 3
ccw 4 4
cw 6 4
cw 6 4
cw 6 5
