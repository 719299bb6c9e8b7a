slide 2 6
slide 4 2
cw 5 3
cw 5 5
cw 5 5
cw 5 7
