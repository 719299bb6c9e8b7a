cw 5 3
cw 5 4
cw 3 5
cw 3 5
cw 7 5
cw 7 5
cw 5 7
