ccw 4 3
ccw 3 4
cw 5 4
cw 6 4
cw 6 4
cw 4 5
