slide 7 3
cw 4 4
cw 6 5
cw 6 5
cw 6 6
cw 6 6
