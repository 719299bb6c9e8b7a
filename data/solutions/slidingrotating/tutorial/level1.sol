ccw 4 4
cw 6 6
