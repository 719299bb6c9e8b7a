slide 2 5
cw 4 4
cw 4 4
