slide 5 8
cw 4 5
cw 5 6
