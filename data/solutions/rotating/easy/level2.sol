ccw 3 3
ccw 3 4
cw 5 5
ccw 6 5
cw 3 6
cw 5 6
cw 5 6
