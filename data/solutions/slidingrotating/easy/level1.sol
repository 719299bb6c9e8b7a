slide 5 7
cw 3 5
cw 6 5
