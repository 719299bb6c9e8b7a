cw 4 4
cw 4 4
ccw 5 4
