slide 5 8
slide 6 2
cw 4 3
cw 4 4
cw 6 6
cw 6 6
cw 4 7
cw 7 7
